// The chart as a picture file.
#pragma once
#include <string>

namespace kit {

class TdxChartControl;

// The bytes of a Windows bitmap file (24 bits per pixel) of the chart painted by PaintTo at its
// current Width x Height. Throws core::Exception when the bitmap cannot be made (an empty chart
// size, no memory for it).
std::string ChartBitmapFile(TdxChartControl &chart);

}  // namespace kit
