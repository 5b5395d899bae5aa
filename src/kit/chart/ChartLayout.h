// The geometry of a chart: where each diagram, its frame, legend, axes, bars, lines, pies and labels
// go for a given client size. Computed once per paint; painting only reads it, and tests read it to
// know where to look for pixels.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "kit/Gdi.h"

namespace kit {

class TdxChartControl;
class TdxChartCustomDiagram;

// The colour of series i of an XY diagram and of point i of a pie. The first kChartPaletteSize
// colours are told apart easily side by side and in a legend; after them they come round again.
COLORREF ChartPaletteColor(int index);
constexpr int kChartPaletteSize = 24;
// The colour of slice index of a pie of count slices: the palette in order, so that no two slices
// share a colour while the pie has no more slices than the palette has colours. Where the last slice
// would meet the first in its colour, it takes another, so that neighbouring slices never share one.
COLORREF ChartSliceColor(int index, int count);

constexpr COLORREF kChartBackground = RGB(255, 255, 255);
constexpr COLORREF kChartFrame = RGB(171, 171, 171);
constexpr COLORREF kChartGridline = RGB(225, 225, 225);
constexpr COLORREF kChartAxis = RGB(140, 140, 140);
constexpr COLORREF kChartText = RGB(60, 60, 60);

// The fonts a chart paints with.
struct ChartFonts {
  UniqueFont Axis;      // tick and argument labels
  UniqueFont Vertical;  // argument labels turned by 90 degrees
  UniqueFont Legend;
  UniqueFont Caption;   // diagram and pie captions
  int PixelsPerInch = 96;
  // A value-label font (point size, bold), made on first use and kept.
  HFONT Label(int points, bool bold);

 private:
  struct LabelFont {
    int points;
    bool bold;
    UniqueFont font;
  };
  std::vector<LabelFont> labels_;
};

// The fonts for painting on dc (its pixels per inch).
ChartFonts MakeChartFonts(HDC dc);

struct TextBox {
  std::wstring Text;
  RECT Rect{};
  HFONT Font = nullptr;
  bool Vertical = false;    // drawn bottom to top, Rect is the turned text's box
  bool WordBreak = false;   // in lines broken between words, as measured for Rect's width
  bool AlignRight = false;  // each line against Rect's right edge
  COLORREF Color = kChartText;
};

struct LegendEntry {
  COLORREF Color = 0;
  RECT Swatch{};
  TextBox Label;
  TextBox Value;  // a slice's value after its label, as its value label shows it; empty otherwise
};

struct BarBox {
  int Series = 0, Point = 0;
  COLORREF Color = 0;
  RECT Rect{};
};

struct LinePath {
  int Series = 0;
  COLORREF Color = 0;
  std::vector<POINT> Points;
};

struct PieSlice {
  int Point = 0;
  COLORREF Color = 0;
  double SweepDegrees = 0;  // clockwise, from where the slice before it ends (twelve o'clock for the first)
  std::vector<POINT> Outline;                 // the filled polygon
  POINT LeaderFrom{}, LeaderElbow{}, LeaderTo{};  // the label's leader line (when it has a label)
  bool Labelled = false;  // its value label is shown (there was room for it)
};

struct PieBox {
  int Series = 0;
  POINT Center{};
  int Radius = 0;
  int InnerRadius = 0;  // a doughnut's hole, 0 for a pie
  TextBox Caption;
  std::vector<PieSlice> Slices;
};

struct DiagramLayout {
  const TdxChartCustomDiagram *Diagram = nullptr;
  RECT Bounds{};   // the diagram's share of the client area
  RECT Frame{};    // the drawn frame
  TextBox Caption;
  bool Empty = true;  // no point to show: only the frame is painted
  std::vector<LegendEntry> Legend;
  TextBox LegendOverflow;  // the legend's last line when not all entries fit: how many are not shown

  // XY diagrams.
  RECT Plot{};
  std::vector<int> GridlineY;
  std::vector<TextBox> ValueTicks;
  std::vector<TextBox> Arguments;  // the argument labels shown (thinned when crowded)
  std::vector<int> ArgumentX;      // the centre of every argument's slot
  int ZeroY = 0;
  std::vector<BarBox> Bars;
  std::vector<LinePath> Lines;

  // Simple diagrams.
  std::vector<PieBox> Pies;

  // The value labels shown, in the order of their series and points. Labels for which there is no
  // room without covering another label, a bar, a marker or a slice are left out, and so are those
  // their series' rhythm passes over (every second one, or all, where its labels would touch).
  std::vector<TextBox> ValueLabels;
};

struct ChartLayout {
  std::vector<DiagramLayout> Diagrams;
};

// Lays the chart's diagrams out in a client area of width x height, measuring texts on dc.
ChartLayout LayoutChart(const TdxChartControl &chart, HDC dc, ChartFonts &fonts, int width, int height);

}  // namespace kit
