#include "kit/chart/ChartPaint.h"

#include "kit/Gdi.h"
#include "kit/chart/ChartControl.h"
#include "kit/chart/ChartLayout.h"

namespace kit {

namespace {

void Fill(HDC dc, const RECT &r, COLORREF color) {
  UniqueBrush brush(CreateSolidBrush(color));
  FillRect(dc, &r, brush.get());
}

void FrameRectangle(HDC dc, const RECT &r, COLORREF color) {
  UniqueBrush brush(CreateSolidBrush(color));
  FrameRect(dc, &r, brush.get());
}

void HorizontalLine(HDC dc, int x1, int x2, int y, HPEN pen) {
  SelectObjectScope sel(dc, pen);
  MoveToEx(dc, x1, y, nullptr);
  LineTo(dc, x2, y);
}

void Text(HDC dc, const TextBox &box, COLORREF color) {
  if (box.Text.empty()) return;
  SelectObjectScope sel(dc, box.Font);
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  if (box.Vertical) {
    // Turned by 90 degrees: the text runs upwards from the bottom of its box.
    RECT r = box.Rect;
    ExtTextOutW(dc, r.left, r.bottom, ETO_CLIPPED, &r, box.Text.c_str(), static_cast<UINT>(box.Text.size()), nullptr);
    return;
  }
  RECT r = box.Rect;
  const UINT lines = box.WordBreak ? DT_WORDBREAK : DT_SINGLELINE;
  DrawTextW(dc, box.Text.c_str(), static_cast<int>(box.Text.size()), &r,
            lines | DT_NOPREFIX | DT_TOP | (box.AlignRight ? DT_RIGHT : DT_LEFT));
}

void Polygon(HDC dc, const std::vector<POINT> &points, COLORREF fill, COLORREF edge) {
  if (points.size() < 3) return;
  UniqueBrush brush(CreateSolidBrush(fill));
  UniquePen pen(CreatePen(PS_SOLID, 1, edge));
  SelectObjectScope selBrush(dc, brush.get());
  SelectObjectScope selPen(dc, pen.get());
  ::Polygon(dc, points.data(), static_cast<int>(points.size()));
}

void PaintXY(HDC dc, const DiagramLayout &d) {
  UniquePen grid(CreatePen(PS_SOLID, 1, kChartGridline));
  for (int y : d.GridlineY) HorizontalLine(dc, d.Plot.left, d.Plot.right, y, grid.get());
  for (const TextBox &t : d.ValueTicks) Text(dc, t, kChartText);
  UniquePen axis(CreatePen(PS_SOLID, 1, kChartAxis));
  {
    SelectObjectScope sel(dc, axis.get());
    MoveToEx(dc, d.Plot.left, d.Plot.top, nullptr);
    LineTo(dc, d.Plot.left, d.Plot.bottom);
  }
  HorizontalLine(dc, d.Plot.left, d.Plot.right, d.ZeroY, axis.get());
  for (const TextBox &t : d.Arguments) Text(dc, t, kChartText);
  for (const BarBox &b : d.Bars) Fill(dc, b.Rect, b.Color);
  for (const LinePath &line : d.Lines) {
    UniquePen pen(CreatePen(PS_SOLID, 2, line.Color));
    SelectObjectScope sel(dc, pen.get());
    if (line.Points.size() > 1) Polyline(dc, line.Points.data(), static_cast<int>(line.Points.size()));
    for (const POINT &p : line.Points) Fill(dc, RECT{p.x - 3, p.y - 3, p.x + 4, p.y + 4}, line.Color);
  }
}

void PaintPies(HDC dc, const DiagramLayout &d) {
  UniquePen leader(CreatePen(PS_SOLID, 1, kChartAxis));
  for (const PieBox &pie : d.Pies) {
    Text(dc, pie.Caption, kChartText);
    for (const PieSlice &s : pie.Slices) {
      Polygon(dc, s.Outline, s.Color, kChartBackground);
      if (s.Labelled) {
        SelectObjectScope sel(dc, leader.get());
        const POINT leader[3] = {s.LeaderFrom, s.LeaderElbow, s.LeaderTo};
        Polyline(dc, leader, 3);
      }
    }
  }
}

void PaintDiagram(HDC dc, const DiagramLayout &d) {
  Text(dc, d.Caption, kChartText);
  FrameRectangle(dc, d.Frame, kChartFrame);
  if (d.Empty) return;
  SaveDCScope saved(dc);
  IntersectClipRect(dc, d.Bounds.left, d.Bounds.top, d.Bounds.right, d.Bounds.bottom);
  if (d.Diagram->Kind() == TdxChartDiagramKind::XY)
    PaintXY(dc, d);
  else
    PaintPies(dc, d);
  // A value label hides what passes under it (a line, another slice's leader line).
  for (const TextBox &t : d.ValueLabels) {
    Fill(dc, t.Rect, kChartBackground);
    Text(dc, t, t.Color);
  }
  for (const LegendEntry &e : d.Legend) {
    Fill(dc, e.Swatch, e.Color);
    Text(dc, e.Label, kChartText);
    Text(dc, e.Value, kChartText);
  }
  Text(dc, d.LegendOverflow, kChartText);
}

}  // namespace

void PaintChart(const TdxChartControl &chart, HDC dc, int width, int height) {
  SaveDCScope saved(dc);
  IntersectClipRect(dc, 0, 0, width, height);
  Fill(dc, RECT{0, 0, width, height}, kChartBackground);
  ChartFonts fonts = MakeChartFonts(dc);
  ChartLayout layout = LayoutChart(chart, dc, fonts, width, height);
  for (const DiagramLayout &d : layout.Diagrams) PaintDiagram(dc, d);
}

}  // namespace kit
