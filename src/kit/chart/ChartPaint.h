// Painting a chart with GDI from its layout.
#pragma once
#include <windows.h>

namespace kit {

class TdxChartControl;

// Paints the whole client area (width x height) of the chart at (0, 0) of dc.
void PaintChart(const TdxChartControl &chart, HDC dc, int width, int height);

}  // namespace kit
