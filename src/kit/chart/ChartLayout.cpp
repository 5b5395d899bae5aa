#include "kit/chart/ChartLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/data/NumberFormat.h"
#include "kit/Localizer.h"
#include "kit/chart/ChartControl.h"
#include "kit/chart/LabelPlacement.h"
#include "kit/chart/LabelText.h"

namespace kit {

namespace {

constexpr int kMargin = 8;
constexpr int kSwatch = 10;
constexpr double kPi = 3.14159265358979323846;

HFONT MakeFont(int points, bool bold, int ppi, int escapement = 0) {
  return CreateFontW(-MulDiv(points, ppi, 72), 0, escapement, escapement, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                     DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                     L"Segoe UI");
}

SIZE Measure(HDC dc, HFONT font, const std::wstring &text) {
  SelectObjectScope sel(dc, font);
  SIZE size{0, 0};
  if (text.empty()) {
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    size.cy = tm.tmHeight;
    return size;
  }
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

// The text cut with "..." so that it is at most maxWidth wide.
std::wstring Fit(HDC dc, HFONT font, const std::wstring &text, int maxWidth) {
  if (Measure(dc, font, text).cx <= maxWidth) return text;
  // The longest head of the text that fits with the ellipsis (heads only grow wider).
  size_t lo = 0, hi = text.size();
  while (lo < hi) {
    const size_t mid = (lo + hi + 1) / 2;
    if (Measure(dc, font, text.substr(0, mid) + L"...").cx <= maxWidth)
      lo = mid;
    else
      hi = mid - 1;
  }
  if (lo == 0) return std::wstring();
  return text.substr(0, lo) + L"...";
}

// Values beyond this size are not drawn: the axis range must stay a finite number.
bool Drawable(double v) { return std::isfinite(v) && std::abs(v) < 1e300; }

// Pies show positive values only.
bool IsSlice(double v) { return v > 0 && Drawable(v); }

int Width(const RECT &r) { return r.right - r.left; }
int Height(const RECT &r) { return r.bottom - r.top; }

TextBox Box(HDC dc, HFONT font, const std::wstring &text, int centerX, int top) {
  SIZE s = Measure(dc, font, text);
  TextBox b;
  b.Text = text;
  b.Font = font;
  b.Rect = RECT{centerX - s.cx / 2, top, centerX - s.cx / 2 + s.cx, top + s.cy};
  return b;
}

bool HasPoints(const TdxChartCustomDiagram &d) {
  for (int i = 0; i < d.SeriesCount(); ++i)
    if (d.Series(i)->Points.Count() > 0) return true;
  return false;
}

// Legend entries: the series of an XY diagram, the points of a simple diagram (positive values).
// A point of a series with value labels also shows its value, as its label does: the label of a
// small slice may have been left out for want of room.
struct LegendItem {
  std::wstring text;
  COLORREF color;
  std::wstring value;
};

std::vector<LegendItem> LegendItems(const TdxChartCustomDiagram &d) {
  const core::NumberSeparators separators = UserNumberSeparators();
  std::vector<LegendItem> items;
  for (int s = 0; s < d.SeriesCount(); ++s) {
    const TdxChartSeries &series = *d.Series(s);
    if (d.Kind() == TdxChartDiagramKind::XY) {
      items.push_back({series.Caption(), ChartPaletteColor(s), std::wstring()});
      continue;
    }
    const TdxChartValueLabels &labels = series.View.ValueLabels;
    std::vector<int> slices;
    for (int p = 0; p < series.Points.Count(); ++p)
      if (IsSlice(series.Points.Values(p))) slices.push_back(p);
    const int count = static_cast<int>(slices.size());
    for (int j = 0; j < count; ++j) {
      const int p = slices[static_cast<size_t>(j)];
      const double v = series.Points.Values(p);
      items.push_back({series.Points.Arguments(p), ChartSliceColor(j, count),
                       labels.Visible ? ValueLabelValueText(labels.TextFormat, v, separators) : std::wstring()});
    }
  }
  return items;
}

// The last line of a legend with more entries than fit: how many are not shown.
std::wstring LegendOverflowText(size_t hidden) {
  std::wstring text = Localize(L"sChartLegendHidden", L"Not shown: %d");
  const size_t at = text.find(L"%d");
  if (at != std::wstring::npos) text.replace(at, 2, std::to_wstring(hidden));
  return text;
}

// Places the legend at the right of area and takes its width off area. Values stand in a column of
// their own, whole, after the labels (which are cut to fit a third of the area). When not all entries
// fit, the last line says how many are left out.
void PlaceLegend(DiagramLayout &out, HDC dc, ChartFonts &fonts, RECT &area) {
  std::vector<LegendItem> items = LegendItems(*out.Diagram);
  if (items.empty()) return;
  HFONT font = fonts.Legend.get();
  const int lineHeight = Measure(dc, font, L"Ag").cy;
  const int rowHeight = lineHeight + 4;
  const int fit = std::max(1, (Height(area) - 2 * kMargin) / rowHeight);
  const int total = static_cast<int>(items.size());
  const int rows = std::min(total, fit);
  const int entries = rows < total ? rows - 1 : rows;
  items.resize(static_cast<size_t>(entries));
  const std::wstring overflow = rows < total ? LegendOverflowText(static_cast<size_t>(total - entries)) : std::wstring();

  int valueWidth = 0;
  for (const LegendItem &item : items) valueWidth = std::max<int>(valueWidth, Measure(dc, font, item.value).cx);
  const int valueColumn = valueWidth > 0 ? valueWidth + 2 * kMargin : 0;
  const int maxText = std::max(40, Width(area) / 3 - kSwatch - 3 * kMargin - valueColumn);
  int textWidth = 0;
  for (LegendItem &item : items) {
    item.text = Fit(dc, font, item.text, maxText);
    textWidth = std::max<int>(textWidth, Measure(dc, font, item.text).cx);
  }
  const int overflowWidth = overflow.empty() ? 0 : Measure(dc, font, overflow).cx;
  const int width = std::max(kSwatch + 6 + textWidth + valueColumn, overflowWidth) + 2 * kMargin;
  const int height = rows * rowHeight + 2 * kMargin - 4;
  RECT r{area.right - width, area.top + (Height(area) - height) / 2, area.right, 0};
  r.top = std::max(r.top, area.top);
  r.bottom = r.top + height;
  for (int i = 0; i < entries; ++i) {
    const LegendItem &item = items[static_cast<size_t>(i)];
    LegendEntry e;
    e.Color = item.color;
    const int y = r.top + kMargin + i * rowHeight;
    e.Swatch = RECT{r.left + kMargin, y + (lineHeight - kSwatch) / 2, r.left + kMargin + kSwatch,
                    y + (lineHeight - kSwatch) / 2 + kSwatch};
    e.Label.Text = item.text;
    e.Label.Font = font;
    e.Label.Rect = RECT{e.Swatch.right + 6, y, e.Swatch.right + 6 + Measure(dc, font, item.text).cx, y + lineHeight};
    if (!item.value.empty()) {
      const int w = Measure(dc, font, item.value).cx;
      e.Value.Text = item.value;
      e.Value.Font = font;
      e.Value.Rect = RECT{r.right - kMargin - w, y, r.right - kMargin, y + lineHeight};
    }
    out.Legend.push_back(std::move(e));
  }
  if (!overflow.empty()) {
    const int y = r.top + kMargin + entries * rowHeight;
    out.LegendOverflow.Text = overflow;
    out.LegendOverflow.Font = font;
    out.LegendOverflow.Rect = RECT{r.left + kMargin, y, r.left + kMargin + overflowWidth, y + lineHeight};
  }
  area.right = r.left - kMargin;
}

// A tick step of 1, 2 or 5 times a power of ten giving about five steps over the range.
double NiceStep(double range) {
  const double raw = range / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / power;
  const double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10;
  return nice * power;
}

std::wstring TickFormat(double step) {
  if (step >= 1) return L"#,##0";
  const int decimals = std::min(10, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
  return L"#,##0." + std::wstring(static_cast<size_t>(decimals), L'0');
}

// The arguments of an XY diagram in order of first appearance over all series, each with its slot,
// and the range of the values (holding 0).
struct XYArguments {
  std::vector<std::wstring> names;
  std::map<std::wstring, int> slotOf;
  double lo = 0, hi = 0;
};

XYArguments CollectArguments(const TdxChartCustomDiagram &d) {
  XYArguments a;
  for (int s = 0; s < d.SeriesCount(); ++s) {
    const TdxChartSeriesPoints &points = d.Series(s)->Points;
    for (int p = 0; p < points.Count(); ++p) {
      if (a.slotOf.emplace(points.Arguments(p), static_cast<int>(a.names.size())).second)
        a.names.push_back(points.Arguments(p));
      const double v = points.Values(p);
      if (Drawable(v)) {
        a.lo = std::min(a.lo, v);
        a.hi = std::max(a.hi, v);
      }
    }
  }
  return a;
}

// The value axis: the range widened to whole steps, and its ticks with their texts.
struct ValueAxis {
  double lo = 0, hi = 1;
  std::vector<std::pair<double, std::wstring>> ticks;
  int tickWidth = 0;  // of the widest tick text
};

ValueAxis MakeValueAxis(double lo, double hi, HDC dc, HFONT font) {
  if (hi == lo) hi = lo + 1;
  const double step = NiceStep(hi - lo);
  ValueAxis axis;
  axis.lo = std::floor(lo / step + 1e-9) * step;
  axis.hi = std::ceil(hi / step - 1e-9) * step;
  const std::wstring format = TickFormat(step);
  const core::NumberSeparators separators = UserNumberSeparators();
  for (int k = 0; axis.lo + k * step <= axis.hi + step * 1e-6; ++k) {
    const double v = axis.lo + k * step;
    axis.ticks.emplace_back(v, core::FormatNumber(std::abs(v) < step * 1e-9 ? 0 : v, format, separators));
    axis.tickWidth = std::max<int>(axis.tickWidth, Measure(dc, font, axis.ticks.back().second).cx);
  }
  return axis;
}

// The room above the plot for the value labels of the highest points.
int LabelRoom(const TdxChartCustomDiagram &d, HDC dc, ChartFonts &fonts, int textHeight) {
  int room = textHeight / 2;
  for (int s = 0; s < d.SeriesCount(); ++s) {
    const TdxChartValueLabels &labels = d.Series(s)->View.ValueLabels;
    if (labels.Visible) room = std::max<int>(room, Measure(dc, fonts.Label(labels.Font.Size, labels.Font.Bold), L"Ag").cy + 4);
  }
  return room;
}

// The height of a value in the plot.
struct ValueScale {
  double lo, hi;
  RECT plot;
  int Y(double v) const {
    const double f = (v - lo) / (hi - lo);
    return plot.bottom - static_cast<int>(std::lround(f * Height(plot)));
  }
};

void PlaceValueTicks(DiagramLayout &out, HDC dc, HFONT axis, const ValueAxis &values, const ValueScale &scale) {
  for (const auto &[v, text] : values.ticks) {
    const int y = scale.Y(v);
    out.GridlineY.push_back(y);
    SIZE s = Measure(dc, axis, text);
    TextBox b;
    b.Text = text;
    b.Font = axis;
    b.Rect = RECT{out.Plot.left - 6 - s.cx, y - s.cy / 2, out.Plot.left - 6, y - s.cy / 2 + s.cy};
    out.ValueTicks.push_back(b);
  }
}

// The argument labels under the plot, in a band of the given height: level, or turned upright and
// every k-th one only when even upright ones would overlap.
void PlaceArguments(DiagramLayout &out, HDC dc, ChartFonts &fonts, const std::vector<std::wstring> &arguments,
                    bool vertical, int band) {
  const RECT &plot = out.Plot;
  HFONT axis = fonts.Axis.get();
  const int textHeight = Measure(dc, axis, L"Ag").cy;
  const double slot = static_cast<double>(Width(plot)) / std::max<int>(1, static_cast<int>(arguments.size()));
  const int every = vertical ? std::max(1, static_cast<int>(std::ceil((textHeight + 2) / slot))) : 1;
  for (int i = 0; i < static_cast<int>(arguments.size()); ++i) {
    const int cx = plot.left + static_cast<int>(std::lround((i + 0.5) * slot));
    out.ArgumentX.push_back(cx);
    if (i % every != 0) continue;
    if (!vertical) {
      out.Arguments.push_back(Box(dc, axis, arguments[static_cast<size_t>(i)], cx, plot.bottom + 4));
      continue;
    }
    TextBox b;
    b.Text = Fit(dc, fonts.Vertical.get(), arguments[static_cast<size_t>(i)], band - 6);
    b.Font = fonts.Vertical.get();
    b.Vertical = true;
    const int w = Measure(dc, fonts.Vertical.get(), b.Text).cx;
    b.Rect = RECT{cx - textHeight / 2, plot.bottom + 4, cx - textHeight / 2 + textHeight, plot.bottom + 4 + w};
    out.Arguments.push_back(b);
  }
}

// The value labels of an XY diagram waiting for their places, with what they must not cover.
struct PointLabels {
  std::vector<TextBox> labels;
  std::vector<PointLabelRequest> requests;
  std::vector<std::vector<size_t>> series;  // the labels of each series, in the order of its points
  std::vector<RECT> marks;                  // bars and line markers: no label covers them
};

// The bars and lines of the series: bars side by side within 70% of each slot, lines through the
// slot centres. Gathers the value labels they ask for.
PointLabels PlaceSeries(DiagramLayout &out, HDC dc, ChartFonts &fonts, const XYArguments &arguments,
                        const ValueScale &scale) {
  const TdxChartCustomDiagram &d = *out.Diagram;
  const core::NumberSeparators separators = UserNumberSeparators();
  std::vector<int> barSeries;
  for (int s = 0; s < d.SeriesCount(); ++s)
    if (d.Series(s)->ViewClass() == TdxChartXYSeriesBarView) barSeries.push_back(s);
  const double slot = static_cast<double>(Width(out.Plot)) / std::max<int>(1, static_cast<int>(arguments.names.size()));
  const double group = slot * 0.7;
  const double barWidth = barSeries.empty() ? 0 : group / static_cast<double>(barSeries.size());
  PointLabels pending;
  pending.series.resize(static_cast<size_t>(d.SeriesCount()));
  for (int s = 0; s < d.SeriesCount(); ++s) {
    const TdxChartSeries &series = *d.Series(s);
    const COLORREF color = ChartPaletteColor(s);
    const bool bar = series.ViewClass() == TdxChartXYSeriesBarView;
    const int barIndex = static_cast<int>(std::find(barSeries.begin(), barSeries.end(), s) - barSeries.begin());
    const TdxChartValueLabels &valueLabels = series.View.ValueLabels;
    HFONT labelFont = valueLabels.Visible ? fonts.Label(valueLabels.Font.Size, valueLabels.Font.Bold) : nullptr;
    // Labels in a darker shade of their series' colour tell whose value they show where they meet.
    const COLORREF labelColor = RGB(GetRValue(color) * 3 / 5, GetGValue(color) * 3 / 5, GetBValue(color) * 3 / 5);
    LinePath line{s, color, {}};
    for (int p = 0; p < series.Points.Count(); ++p) {
      const double v = series.Points.Values(p);
      if (!Drawable(v)) continue;
      const int slotIndex = arguments.slotOf.at(series.Points.Arguments(p));
      const int cx = out.ArgumentX[static_cast<size_t>(slotIndex)];
      const int y = scale.Y(v);
      RECT anchor;
      if (bar) {
        const int left = cx - static_cast<int>(std::lround(group / 2)) + static_cast<int>(std::lround(barIndex * barWidth));
        const int right = std::max(left + 1, cx - static_cast<int>(std::lround(group / 2)) +
                                                 static_cast<int>(std::lround((barIndex + 1) * barWidth)) - 1);
        RECT r{left, std::min(y, out.ZeroY), right, std::max(y, out.ZeroY)};
        out.Bars.push_back({s, p, color, r});
        anchor = r;
      } else {
        line.Points.push_back(POINT{cx, y});
        anchor = RECT{cx - 4, y - 4, cx + 4, y + 4};
      }
      pending.marks.push_back(anchor);
      if (!labelFont) continue;
      TextBox b;
      b.Text = ValueLabelText(valueLabels.TextFormat, series.Points.Arguments(p), v, separators);
      b.Font = labelFont;
      b.Color = labelColor;
      pending.series[static_cast<size_t>(s)].push_back(pending.labels.size());
      pending.labels.push_back(b);
      pending.requests.push_back({Measure(dc, labelFont, b.Text), anchor, v < 0, bar, std::abs(v)});
    }
    if (!bar) out.Lines.push_back(std::move(line));
  }
  return pending;
}

// Each value label centred on its bar or point, where it has room; a series whose labels would keep
// one another out shows every second one, or none (PlacePointLabels).
void PlaceXYLabels(DiagramLayout &out, PointLabels &pending, const RECT &frame) {
  LabelObstacles obstacles;
  obstacles.Boxes = pending.marks;
  for (const LinePath &line : out.Lines) obstacles.Lines.push_back(line.Points);
  const RECT region{out.Plot.left, frame.top + 1, frame.right - 1, out.Plot.bottom};
  const std::vector<RECT> places = PlacePointLabels(pending.requests, pending.series, region, obstacles);
  for (size_t i = 0; i < pending.labels.size(); ++i) {
    if (IsRectEmpty(&places[i])) continue;
    pending.labels[i].Rect = places[i];
    out.ValueLabels.push_back(std::move(pending.labels[i]));
  }
}

void LayoutXY(DiagramLayout &out, HDC dc, ChartFonts &fonts, const RECT &frame) {
  const TdxChartCustomDiagram &d = *out.Diagram;
  const XYArguments arguments = CollectArguments(d);
  HFONT axis = fonts.Axis.get();
  const ValueAxis values = MakeValueAxis(arguments.lo, arguments.hi, dc, axis);

  const int textHeight = Measure(dc, axis, L"Ag").cy;
  RECT plot{frame.left + kMargin + values.tickWidth + 6, frame.top + kMargin + LabelRoom(d, dc, fonts, textHeight),
            frame.right - kMargin, frame.bottom - kMargin};
  // Argument labels stand level when they fit their slot, else turned upright.
  const int n = std::max<int>(1, static_cast<int>(arguments.names.size()));
  const double slot = static_cast<double>(Width(plot)) / n;
  int widest = 0;
  for (const std::wstring &a : arguments.names) widest = std::max<int>(widest, Measure(dc, axis, a).cx);
  const bool vertical = widest + 6 > slot;
  const int band = vertical ? std::min(widest, Height(frame) / 3) + 6 : textHeight + 6;
  plot.bottom -= band;
  if (Width(plot) < 10 || Height(plot) < 10) return;  // no room: frame only
  out.Empty = false;
  out.Plot = plot;

  const ValueScale scale{values.lo, values.hi, plot};
  out.ZeroY = scale.Y(std::clamp(0.0, values.lo, values.hi));
  PlaceValueTicks(out, dc, axis, values, scale);
  PlaceArguments(out, dc, fonts, arguments.names, vertical, band);
  PointLabels pending = PlaceSeries(out, dc, fonts, arguments, scale);
  PlaceXYLabels(out, pending, frame);
}

POINT OnCircle(POINT c, double radius, double degreesFromTop) {
  const double a = degreesFromTop * kPi / 180;
  return POINT{c.x + static_cast<int>(std::lround(radius * std::sin(a))),
               c.y - static_cast<int>(std::lround(radius * std::cos(a)))};
}

// The size of a text broken into lines between words so that no line is wider than maxWidth (a
// word that is wider still stands whole on its line).
SIZE MeasureWrapped(HDC dc, HFONT font, const std::wstring &text, int maxWidth) {
  SelectObjectScope sel(dc, font);
  RECT r{0, 0, std::max(1, maxWidth), 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// The pie's radius and its labels' places. The labels are broken into lines no wider than a third,
// a quarter, a fifth or a sixth of the body: the width that shows the most labels beside a pie of at
// least a quarter of the body's size wins (the larger pie when as many). When none leaves such a pie,
// the pie takes the whole body and shows no labels (the legend still shows every value).
struct PieLabels {
  int radius = 0;
  std::vector<SliceLabelPlace> places;
};

PieLabels LayPieLabelsOut(HDC dc, HFONT font, const std::vector<std::wstring> &texts,
                          std::vector<SliceLabelRequest> requests, const RECT &body, POINT centre) {
  const int w = Width(body), h = Height(body);
  PieLabels best;
  best.radius = std::max(4, std::min(w, h) / 2 - 4);
  if (!font || texts.empty()) return best;
  const int smallest = std::max(16, std::min(w, h) / 5);
  // Only the labels of the largest slices of each side can find room there, no more than lines of text
  // fit the body's height: the others are not even measured (a pie may have thousands of slices).
  const int lineHeight = std::max<int>(1, Measure(dc, font, L"Ag").cy);
  const size_t most = static_cast<size_t>(h / lineHeight) + 1;
  std::vector<char> candidate(requests.size(), 0);
  for (const bool right : {false, true}) {
    std::vector<size_t> side;
    for (size_t i = 0; i < requests.size(); ++i)
      if (SliceOnRightHalf(requests[i].MiddleDegrees) == right) side.push_back(i);
    std::stable_sort(side.begin(), side.end(), [&](size_t a, size_t b) { return requests[a].Value > requests[b].Value; });
    for (size_t k = 0; k < side.size() && k < most; ++k) candidate[side[k]] = 1;
  }
  size_t bestShown = 0;
  for (int parts = 3; parts <= 6; ++parts) {
    const int cap = std::max(60, w / parts);
    int widest = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
      requests[i].Size = candidate[i] ? MeasureWrapped(dc, font, texts[i], cap) : SIZE{0, 0};
      widest = std::max<int>(widest, requests[i].Size.cx);
    }
    const int radius = std::min(w / 2 - widest - kPieLeader - 4, h / 2 - 4);
    if (radius < smallest) continue;
    std::vector<SliceLabelPlace> places = PlaceSliceLabels(centre, radius, body, requests, lineHeight);
    const size_t shown = static_cast<size_t>(
        std::count_if(places.begin(), places.end(), [](const SliceLabelPlace &p) { return p.Shown; }));
    if (shown > bestShown) {
      bestShown = shown;
      best.radius = radius;
      best.places = std::move(places);
    }
  }
  return best;
}

// The slices of a series: its positive values, in point order, and their total.
std::vector<int> SlicePoints(const TdxChartSeries &series, double &total) {
  total = 0;
  std::vector<int> points;
  for (int p = 0; p < series.Points.Count(); ++p)
    if (IsSlice(series.Points.Values(p))) {
      points.push_back(p);
      total += series.Points.Values(p);
    }
  if (!(total > 0) || !Drawable(total)) points.clear();
  return points;
}

// One pie with its value labels.
struct LaidPie {
  PieBox pie;
  std::vector<TextBox> labels;
};

// The slices' outlines of a pie (clockwise from twelve o'clock), each slice with its label where the
// label found a place.
void AddSlices(LaidPie &out, const TdxChartSeries &series, const std::vector<int> &points, double total,
               const PieLabels &laid, const std::vector<std::wstring> &texts, HFONT labelFont) {
  PieBox &pie = out.pie;
  double start = 0;
  for (size_t j = 0; j < points.size(); ++j) {
    const double v = series.Points.Values(points[j]);
    PieSlice slice;
    slice.Point = points[j];
    slice.Color = ChartSliceColor(static_cast<int>(j), static_cast<int>(points.size()));
    slice.SweepDegrees = v / total * 360;
    const int steps = std::max(2, static_cast<int>(std::ceil(slice.SweepDegrees / 2)));
    for (int m = 0; m <= steps; ++m)
      slice.Outline.push_back(OnCircle(pie.Center, pie.Radius, start + slice.SweepDegrees * m / steps));
    if (pie.InnerRadius > 0) {
      for (int m = steps; m >= 0; --m)
        slice.Outline.push_back(OnCircle(pie.Center, pie.InnerRadius, start + slice.SweepDegrees * m / steps));
    } else if (slice.SweepDegrees < 359.999) {
      slice.Outline.push_back(pie.Center);
    }
    if (j < laid.places.size() && laid.places[j].Shown) {
      const SliceLabelPlace &place = laid.places[j];
      slice.Labelled = true;
      slice.LeaderFrom = place.LeaderFrom;
      slice.LeaderElbow = place.LeaderElbow;
      slice.LeaderTo = place.LeaderTo;
      TextBox b;
      b.Text = texts[j];
      b.Font = labelFont;
      b.Rect = place.Rect;
      b.WordBreak = true;
      b.AlignRight = !place.Right;
      out.labels.push_back(std::move(b));
    }
    pie.Slices.push_back(std::move(slice));
    start += v / total * 360;
  }
}

// The pie of a series in its cell: the caption at the top, the pie and its labels below it. Labels
// never leave the cell, and keep half their gap from its sides, so that the labels of neighbouring
// cells keep the whole gap between them.
LaidPie LayoutPie(HDC dc, ChartFonts &fonts, const TdxChartSeries &series, const RECT &cell) {
  LaidPie out;
  PieBox &pie = out.pie;
  pie.Series = series.Index();
  HFONT caption = fonts.Caption.get();
  pie.Caption = Box(dc, caption, Fit(dc, caption, series.Caption(), Width(cell) - 4), (cell.left + cell.right) / 2, cell.top);
  const TdxChartValueLabels &labels = series.View.ValueLabels;
  HFONT labelFont = labels.Visible ? fonts.Label(labels.Font.Size, labels.Font.Bold) : nullptr;
  const LONG inset = labelFont ? std::max(2, (LabelGap(Measure(dc, labelFont, L"Ag").cy) + 1) / 2) : 2;
  const RECT body{cell.left + inset, cell.top + Measure(dc, caption, L"Ag").cy + 4, cell.right - inset,
                  cell.bottom - (labelFont ? inset : 0)};

  double total = 0;
  const std::vector<int> points = SlicePoints(series, total);
  const core::NumberSeparators separators = UserNumberSeparators();
  std::vector<std::wstring> texts;
  std::vector<SliceLabelRequest> requests;
  double start = 0;
  for (int p : points) {
    const double v = series.Points.Values(p);
    requests.push_back({start + v / total * 180, v, SIZE{0, 0}});
    start += v / total * 360;
    if (labelFont) texts.push_back(ValueLabelText(labels.TextFormat, series.Points.Arguments(p), v, separators));
  }
  pie.Center = POINT{(body.left + body.right) / 2, (body.top + body.bottom) / 2};
  const PieLabels laid = LayPieLabelsOut(dc, labelFont, texts, requests, body, pie.Center);
  pie.Radius = laid.radius;
  pie.InnerRadius = series.ViewClass() == TdxChartSimpleSeriesDoughnutView ? laid.radius / 2 : 0;
  AddSlices(out, series, points, total, laid, texts, labelFont);
  return out;
}

// The pies of the series that have points, in a grid of cells filled row by row. Of the grids of 1 to
// k columns, the one whose pies show the most value labels wins, and of those the one that gives the
// largest cells: several pies get their labels as one pie does.
void LayoutSimple(DiagramLayout &out, HDC dc, ChartFonts &fonts, const RECT &frame) {
  const TdxChartCustomDiagram &d = *out.Diagram;
  std::vector<const TdxChartSeries *> shown;
  for (int s = 0; s < d.SeriesCount(); ++s)
    if (d.Series(s)->Points.Count() > 0) shown.push_back(d.Series(s));
  const int k = static_cast<int>(shown.size());
  RECT area = frame;
  InflateRect(&area, -kMargin, -kMargin);
  if (k == 0 || Width(area) < 20 || Height(area) < 20) return;
  out.Empty = false;

  std::vector<LaidPie> best;
  size_t bestLabels = 0;
  double bestCell = -1;
  for (int cols = 1; cols <= k; ++cols) {
    const int rows = (k + cols - 1) / cols;
    const int cellW = Width(area) / cols, cellH = Height(area) / rows;
    const double cellSize = std::min(static_cast<double>(Width(area)) / cols, static_cast<double>(Height(area)) / rows);
    std::vector<LaidPie> pies;
    size_t labels = 0;
    for (int i = 0; i < k; ++i) {
      const LONG left = area.left + (i % cols) * cellW, top = area.top + (i / cols) * cellH;
      pies.push_back(LayoutPie(dc, fonts, *shown[static_cast<size_t>(i)], RECT{left, top, left + cellW, top + cellH}));
      labels += pies.back().labels.size();
    }
    if (labels > bestLabels || (labels == bestLabels && cellSize > bestCell)) {
      best = std::move(pies);
      bestLabels = labels;
      bestCell = cellSize;
    }
  }
  for (LaidPie &laid : best) {
    out.Pies.push_back(std::move(laid.pie));
    for (TextBox &label : laid.labels) out.ValueLabels.push_back(std::move(label));
  }
}

}  // namespace

COLORREF ChartPaletteColor(int index) {
  // Nine well-known distinct colours, then fifteen more, each chosen as far (in CIELAB) from those
  // before it as a colour of middle lightness and moderate strength can be; no grey, which would pass
  // for text or lines. Any two of them differ by a colour distance of more than 26.
  static const COLORREF palette[kChartPaletteSize] = {
      RGB(31, 119, 180),  RGB(255, 127, 14),  RGB(44, 160, 44),   RGB(214, 39, 40),  RGB(148, 103, 189),
      RGB(140, 86, 75),   RGB(227, 119, 194), RGB(188, 189, 34),  RGB(23, 190, 207), RGB(75, 90, 15),
      RGB(165, 210, 150), RGB(240, 180, 120), RGB(165, 0, 75),    RGB(30, 105, 90),  RGB(150, 90, 0),
      RGB(255, 135, 135), RGB(210, 180, 225), RGB(0, 225, 165),   RGB(105, 150, 255), RGB(0, 120, 60),
      RGB(135, 60, 105),  RGB(120, 195, 255), RGB(150, 135, 90),  RGB(150, 135, 30)};
  return palette[((index % kChartPaletteSize) + kChartPaletteSize) % kChartPaletteSize];
}

COLORREF ChartSliceColor(int index, int count) {
  const bool meetsFirst = count > kChartPaletteSize && index == count - 1 && index % kChartPaletteSize == 0;
  return ChartPaletteColor(meetsFirst ? 1 : index);  // between the palette's last colour and its first
}

HFONT ChartFonts::Label(int points, bool bold) {
  for (LabelFont &f : labels_)
    if (f.points == points && f.bold == bold) return f.font.get();
  labels_.push_back({points, bold, UniqueFont(MakeFont(std::clamp(points, 1, 200), bold, PixelsPerInch))});
  return labels_.back().font.get();
}

ChartFonts MakeChartFonts(HDC dc) {
  ChartFonts f;
  const int ppi = GetDeviceCaps(dc, LOGPIXELSY);
  f.PixelsPerInch = ppi > 0 ? ppi : 96;
  f.Axis.reset(MakeFont(8, false, f.PixelsPerInch));
  f.Vertical.reset(MakeFont(8, false, f.PixelsPerInch, 900));
  f.Legend.reset(MakeFont(9, false, f.PixelsPerInch));
  f.Caption.reset(MakeFont(10, false, f.PixelsPerInch));
  return f;
}

ChartLayout LayoutChart(const TdxChartControl &chart, HDC dc, ChartFonts &fonts, int width, int height) {
  ChartLayout layout;
  const int n = chart.DiagramCount();
  for (int i = 0; i < n; ++i) {
    DiagramLayout out;
    out.Diagram = chart.Diagrams(i);
    out.Bounds = RECT{width * i / n, 0, width * (i + 1) / n, height};
    RECT area = out.Bounds;
    InflateRect(&area, -kMargin, -kMargin);
    if (!out.Diagram->Caption().empty()) {
      out.Caption = Box(dc, fonts.Caption.get(), Fit(dc, fonts.Caption.get(), out.Diagram->Caption(), Width(area)),
                        (area.left + area.right) / 2, area.top);
      area.top = out.Caption.Rect.bottom + 4;
    }
    const RECT framed = area;
    if (HasPoints(*out.Diagram) && out.Diagram->Legend.Visible) PlaceLegend(out, dc, fonts, area);
    out.Frame = area;
    if (HasPoints(*out.Diagram) && Width(area) > 0 && Height(area) > 0) {
      if (out.Diagram->Kind() == TdxChartDiagramKind::XY)
        LayoutXY(out, dc, fonts, area);
      else
        LayoutSimple(out, dc, fonts, area);
    }
    if (out.Empty) {
      out.Legend.clear();
      out.ValueLabels.clear();
      out.Frame = framed;
    }
    layout.Diagrams.push_back(std::move(out));
  }
  return layout;
}

}  // namespace kit
