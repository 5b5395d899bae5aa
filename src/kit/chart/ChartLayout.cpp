#include "kit/chart/ChartLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/data/NumberFormat.h"
#include "kit/chart/ChartControl.h"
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

// Moves r inside limit where it sticks out (left and top win when it does not fit).
void KeepInside(RECT &r, const RECT &limit) {
  int dx = 0, dy = 0;
  if (r.right > limit.right) dx = limit.right - r.right;
  if (r.left + dx < limit.left) dx = limit.left - r.left;
  if (r.bottom > limit.bottom) dy = limit.bottom - r.bottom;
  if (r.top + dy < limit.top) dy = limit.top - r.top;
  OffsetRect(&r, dx, dy);
}

bool HasPoints(const TdxChartCustomDiagram &d) {
  for (int i = 0; i < d.SeriesCount(); ++i)
    if (d.Series(i)->Points.Count() > 0) return true;
  return false;
}

// Legend entries: the series of an XY diagram, the points of a simple diagram (positive values).
struct LegendItem {
  std::wstring text;
  COLORREF color;
};

std::vector<LegendItem> LegendItems(const TdxChartCustomDiagram &d) {
  std::vector<LegendItem> items;
  for (int s = 0; s < d.SeriesCount(); ++s) {
    const TdxChartSeries &series = *d.Series(s);
    if (d.Kind() == TdxChartDiagramKind::XY) {
      items.push_back({series.Caption(), ChartPaletteColor(s)});
      continue;
    }
    for (int p = 0, shown = 0; p < series.Points.Count(); ++p)
      if (series.Points.Values(p) > 0 && Drawable(series.Points.Values(p))) items.push_back({series.Points.Arguments(p), ChartPaletteColor(shown++)});
  }
  return items;
}

// Places the legend at the right of area and takes its width off area.
void PlaceLegend(DiagramLayout &out, HDC dc, ChartFonts &fonts, RECT &area) {
  std::vector<LegendItem> items = LegendItems(*out.Diagram);
  if (items.empty()) return;
  const int maxText = std::max(40, Width(area) / 3 - kSwatch - 3 * kMargin);
  int textWidth = 0;
  const int lineHeight = Measure(dc, fonts.Legend.get(), L"Ag").cy;
  for (LegendItem &item : items) {
    item.text = Fit(dc, fonts.Legend.get(), item.text, maxText);
    textWidth = std::max<int>(textWidth, Measure(dc, fonts.Legend.get(), item.text).cx);
  }
  const int rowHeight = lineHeight + 4;
  const int width = kSwatch + 6 + textWidth + 2 * kMargin;
  const int rows = std::max(1, std::min(static_cast<int>(items.size()), (Height(area) - 2 * kMargin) / rowHeight));
  const int height = rows * rowHeight + 2 * kMargin - 4;
  RECT r{area.right - width, area.top + (Height(area) - height) / 2, area.right, 0};
  r.top = std::max(r.top, area.top);
  r.bottom = r.top + height;
  out.LegendRect = r;
  for (int i = 0; i < rows; ++i) {
    LegendEntry e;
    e.Color = items[static_cast<size_t>(i)].color;
    const int y = r.top + kMargin + i * rowHeight;
    e.Swatch = RECT{r.left + kMargin, y + (lineHeight - kSwatch) / 2, r.left + kMargin + kSwatch,
                    y + (lineHeight - kSwatch) / 2 + kSwatch};
    e.Label.Text = items[static_cast<size_t>(i)].text;
    e.Label.Font = fonts.Legend.get();
    e.Label.Rect = RECT{e.Swatch.right + 6, y, r.right - kMargin, y + lineHeight};
    out.Legend.push_back(std::move(e));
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

void LayoutXY(DiagramLayout &out, HDC dc, ChartFonts &fonts, const RECT &frame) {
  const TdxChartCustomDiagram &d = *out.Diagram;
  const core::NumberSeparators separators = UserNumberSeparators();

  // Arguments in order of first appearance over all series; the value range holds 0.
  std::vector<std::wstring> arguments;
  std::map<std::wstring, int> slotOf;
  double lo = 0, hi = 0;
  for (int s = 0; s < d.SeriesCount(); ++s) {
    const TdxChartSeriesPoints &points = d.Series(s)->Points;
    for (int p = 0; p < points.Count(); ++p) {
      if (slotOf.emplace(points.Arguments(p), static_cast<int>(arguments.size())).second)
        arguments.push_back(points.Arguments(p));
      const double v = points.Values(p);
      if (Drawable(v)) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    }
  }
  if (hi == lo) hi = lo + 1;
  const double step = NiceStep(hi - lo);
  lo = std::floor(lo / step + 1e-9) * step;
  hi = std::ceil(hi / step - 1e-9) * step;
  out.Minimum = lo;
  out.Maximum = hi;

  HFONT axis = fonts.Axis.get();
  const int textHeight = Measure(dc, axis, L"Ag").cy;
  std::vector<std::pair<double, std::wstring>> ticks;
  const std::wstring format = TickFormat(step);
  int tickWidth = 0;
  for (int k = 0; lo + k * step <= hi + step * 1e-6; ++k) {
    const double v = lo + k * step;
    ticks.emplace_back(v, core::FormatNumber(std::abs(v) < step * 1e-9 ? 0 : v, format, separators));
    tickWidth = std::max<int>(tickWidth, Measure(dc, axis, ticks.back().second).cx);
  }

  // Room above the plot for the value labels of the highest points.
  int labelRoom = textHeight / 2;
  for (int s = 0; s < d.SeriesCount(); ++s) {
    const TdxChartValueLabels &labels = d.Series(s)->View.ValueLabels;
    if (labels.Visible) labelRoom = std::max<int>(labelRoom, Measure(dc, fonts.Label(labels.Font.Size, labels.Font.Bold), L"Ag").cy + 4);
  }
  RECT plot{frame.left + kMargin + tickWidth + 6, frame.top + kMargin + labelRoom, frame.right - kMargin,
            frame.bottom - kMargin};
  // Argument labels: level when they fit their slot, else turned upright, and every k-th one only
  // when even upright ones would overlap.
  const int n = std::max<int>(1, static_cast<int>(arguments.size()));
  const double slot = static_cast<double>(Width(plot)) / n;
  int widest = 0;
  for (const std::wstring &a : arguments) widest = std::max<int>(widest, Measure(dc, axis, a).cx);
  const bool vertical = widest + 6 > slot;
  const int band = vertical ? std::min(widest, Height(frame) / 3) + 6 : textHeight + 6;
  plot.bottom -= band;
  if (Width(plot) < 10 || Height(plot) < 10) return;  // no room: frame only
  out.Empty = false;
  out.Plot = plot;

  auto yOf = [&](double v) {
    const double f = (v - lo) / (hi - lo);
    return plot.bottom - static_cast<int>(std::lround(f * Height(plot)));
  };
  out.ZeroY = yOf(std::clamp(0.0, lo, hi));
  for (const auto &[v, text] : ticks) {
    const int y = yOf(v);
    out.GridlineY.push_back(y);
    SIZE s = Measure(dc, axis, text);
    TextBox b;
    b.Text = text;
    b.Font = axis;
    b.Rect = RECT{plot.left - 6 - s.cx, y - s.cy / 2, plot.left - 6, y - s.cy / 2 + s.cy};
    out.ValueTicks.push_back(b);
  }

  const double slotNow = static_cast<double>(Width(plot)) / n;
  const int every = vertical ? std::max(1, static_cast<int>(std::ceil((textHeight + 2) / slotNow))) : 1;
  for (int i = 0; i < static_cast<int>(arguments.size()); ++i) {
    const int cx = plot.left + static_cast<int>(std::lround((i + 0.5) * slotNow));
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

  // Bars side by side within 70% of each slot; lines through the slot centres.
  std::vector<int> barSeries;
  for (int s = 0; s < d.SeriesCount(); ++s)
    if (d.Series(s)->ViewClass() == TdxChartXYSeriesBarView) barSeries.push_back(s);
  const double group = slotNow * 0.7;
  const double barWidth = barSeries.empty() ? 0 : group / static_cast<double>(barSeries.size());
  for (int s = 0; s < d.SeriesCount(); ++s) {
    const TdxChartSeries &series = *d.Series(s);
    const COLORREF color = ChartPaletteColor(s);
    const bool bar = series.ViewClass() == TdxChartXYSeriesBarView;
    const int barIndex = static_cast<int>(std::find(barSeries.begin(), barSeries.end(), s) - barSeries.begin());
    const TdxChartValueLabels &labels = series.View.ValueLabels;
    HFONT labelFont = labels.Visible ? fonts.Label(labels.Font.Size, labels.Font.Bold) : nullptr;
    LinePath line{s, color, {}};
    for (int p = 0; p < series.Points.Count(); ++p) {
      const double v = series.Points.Values(p);
      if (!Drawable(v)) continue;
      const int slotIndex = slotOf[series.Points.Arguments(p)];
      const int cx = out.ArgumentX[static_cast<size_t>(slotIndex)];
      const int y = yOf(v);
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
      if (!labelFont) continue;
      const std::wstring text = ValueLabelText(labels.TextFormat, series.Points.Arguments(p), v, separators);
      const int mid = (anchor.left + anchor.right) / 2;
      SIZE ts = Measure(dc, labelFont, text);
      TextBox b = Box(dc, labelFont, text, mid, v < 0 ? anchor.bottom + 2 : anchor.top - 2 - ts.cy);
      KeepInside(b.Rect, frame);
      out.ValueLabels.push_back(b);
    }
    if (!bar) out.Lines.push_back(std::move(line));
  }
}

POINT OnCircle(POINT c, double radius, double degreesFromTop) {
  const double a = degreesFromTop * kPi / 180;
  return POINT{c.x + static_cast<int>(std::lround(radius * std::sin(a))),
               c.y - static_cast<int>(std::lround(radius * std::cos(a)))};
}

struct SliceLabel {
  size_t slice;
  bool right;  // on the right half of the pie
  TextBox box;
};

// Moves the labels of each half of a pie apart where they overlap (top to bottom, keeping them in
// the frame as far as they fit) and bends each leader line to its label.
void SpreadPieLabels(PieBox &pie, std::vector<SliceLabel> &labels, const RECT &frame) {
  for (bool right : {false, true}) {
    std::vector<SliceLabel *> side;
    for (SliceLabel &l : labels)
      if (l.right == right) side.push_back(&l);
    std::sort(side.begin(), side.end(), [](const SliceLabel *a, const SliceLabel *b) { return a->box.Rect.top < b->box.Rect.top; });
    for (size_t i = 1; i < side.size(); ++i) {
      const LONG overlap = side[i - 1]->box.Rect.bottom - side[i]->box.Rect.top;
      if (overlap > 0) OffsetRect(&side[i]->box.Rect, 0, overlap);
    }
    // Labels pushed below the frame move back up together, as far as the frame's top allows.
    if (!side.empty() && side.back()->box.Rect.bottom > frame.bottom) {
      LONG lift = side.back()->box.Rect.bottom - frame.bottom;
      for (size_t i = side.size(); i-- > 0 && lift > 0;) {
        OffsetRect(&side[i]->box.Rect, 0, -lift);
        if (i > 0) lift = std::max<LONG>(0, side[i - 1]->box.Rect.bottom - side[i]->box.Rect.top);
      }
    }
    // Each label then sits just outside the circle at its height, its leader line ending there.
    for (SliceLabel *l : side) {
      RECT &r = l->box.Rect;
      const int y = (r.top + r.bottom) / 2;
      const bool straddles = r.top <= pie.Center.y && r.bottom >= pie.Center.y;
      const double closest =
          straddles ? 0 : std::min(std::abs(r.top - pie.Center.y), std::abs(r.bottom - pie.Center.y));
      const double reach = pie.Radius + 10.0;
      const int out = static_cast<int>(std::ceil(closest < reach ? std::sqrt(reach * reach - closest * closest) : 0));
      const int width = r.right - r.left;
      r.left = right ? pie.Center.x + out + 2 : pie.Center.x - out - 2 - width;
      r.right = r.left + width;
      KeepInside(r, frame);
      pie.Slices[l->slice].LeaderTo = POINT{right ? r.left - 2 : r.right + 2, y};
    }
  }
}

void LayoutSimple(DiagramLayout &out, HDC dc, ChartFonts &fonts, const RECT &frame) {
  const TdxChartCustomDiagram &d = *out.Diagram;
  const core::NumberSeparators separators = UserNumberSeparators();
  std::vector<const TdxChartSeries *> shown;
  for (int s = 0; s < d.SeriesCount(); ++s)
    if (d.Series(s)->Points.Count() > 0) shown.push_back(d.Series(s));
  const int k = static_cast<int>(shown.size());
  RECT area = frame;
  InflateRect(&area, -kMargin, -kMargin);
  if (k == 0 || Width(area) < 20 || Height(area) < 20) return;

  // The grid of cells that gives the largest pies.
  int cols = 1;
  double best = -1;
  for (int c = 1; c <= k; ++c) {
    const int rows = (k + c - 1) / c;
    const double cell = std::min(static_cast<double>(Width(area)) / c, static_cast<double>(Height(area)) / rows);
    if (cell > best) {
      best = cell;
      cols = c;
    }
  }
  const int rows = (k + cols - 1) / cols;
  const int cellW = Width(area) / cols, cellH = Height(area) / rows;
  const int captionHeight = Measure(dc, fonts.Caption.get(), L"Ag").cy;
  out.Empty = false;

  for (int i = 0; i < k; ++i) {
    const TdxChartSeries &series = *shown[static_cast<size_t>(i)];
    RECT cell{area.left + (i % cols) * cellW, area.top + (i / cols) * cellH, 0, 0};
    cell.right = cell.left + cellW;
    cell.bottom = cell.top + cellH;
    PieBox pie;
    pie.Series = series.Index();
    pie.Caption = Box(dc, fonts.Caption.get(), Fit(dc, fonts.Caption.get(), series.Caption(), cellW - 4),
                      (cell.left + cell.right) / 2, cell.top);
    const TdxChartValueLabels &labels = series.View.ValueLabels;
    HFONT labelFont = labels.Visible ? fonts.Label(labels.Font.Size, labels.Font.Bold) : nullptr;
    const int labelHeight = labelFont ? Measure(dc, labelFont, L"Ag").cy : 0;
    int labelWidth = 0;
    std::vector<std::wstring> texts;
    for (int p = 0; p < series.Points.Count(); ++p) {
      const double v = series.Points.Values(p);
      texts.push_back(labelFont ? ValueLabelText(labels.TextFormat, series.Points.Arguments(p), v, separators)
                                : std::wstring());
      if (labelFont && v > 0) labelWidth = std::max<int>(labelWidth, Measure(dc, labelFont, texts.back()).cx);
    }
    const int room = labelFont ? std::min(labelWidth, cellW / 4) + 16 : 4;
    const int roomY = labelFont ? labelHeight + 12 : 4;
    const int radius = std::max(8, std::min(cellW / 2 - room, (cellH - captionHeight - 4) / 2 - roomY));
    pie.Center = POINT{(cell.left + cell.right) / 2, cell.top + captionHeight + 4 + (cellH - captionHeight - 4) / 2};
    pie.Radius = radius;
    pie.InnerRadius = series.ViewClass() == TdxChartSimpleSeriesDoughnutView ? radius / 2 : 0;

    double total = 0;
    for (int p = 0; p < series.Points.Count(); ++p)
      if (series.Points.Values(p) > 0 && Drawable(series.Points.Values(p))) total += series.Points.Values(p);
    std::vector<SliceLabel> sliceLabels;
    double start = 0;
    int shownPoint = 0;
    for (int p = 0; p < series.Points.Count() && total > 0; ++p) {
      const double v = series.Points.Values(p);
      if (!(v > 0) || !Drawable(v)) continue;
      PieSlice slice;
      slice.Point = p;
      slice.Color = ChartPaletteColor(shownPoint++);
      slice.StartDegrees = start;
      slice.SweepDegrees = v / total * 360;
      const int steps = std::max(2, static_cast<int>(std::ceil(slice.SweepDegrees / 2)));
      for (int j = 0; j <= steps; ++j)
        slice.Outline.push_back(OnCircle(pie.Center, radius, start + slice.SweepDegrees * j / steps));
      if (pie.InnerRadius > 0) {
        for (int j = steps; j >= 0; --j)
          slice.Outline.push_back(OnCircle(pie.Center, pie.InnerRadius, start + slice.SweepDegrees * j / steps));
      } else if (slice.SweepDegrees < 359.999) {
        slice.Outline.push_back(pie.Center);
      }
      const double mid = start + slice.SweepDegrees / 2;
      if (labelFont) {
        slice.LeaderFrom = OnCircle(pie.Center, radius, mid);
        slice.LeaderTo = OnCircle(pie.Center, radius + 10, mid);
        const std::wstring text = Fit(dc, labelFont, texts[static_cast<size_t>(p)], std::max(20, cellW / 2));
        SIZE ts = Measure(dc, labelFont, text);
        TextBox b;
        b.Text = text;
        b.Font = labelFont;
        const bool right = std::sin(mid * kPi / 180) >= 0;
        const int x = right ? slice.LeaderTo.x + 2 : slice.LeaderTo.x - 2 - ts.cx;
        b.Rect = RECT{x, slice.LeaderTo.y - ts.cy / 2, x + ts.cx, slice.LeaderTo.y - ts.cy / 2 + ts.cy};
        KeepInside(b.Rect, frame);
        sliceLabels.push_back({pie.Slices.size(), right, b});
      }
      pie.Slices.push_back(std::move(slice));
      start += v / total * 360;
    }
    SpreadPieLabels(pie, sliceLabels, frame);
    for (const SliceLabel &l : sliceLabels) out.ValueLabels.push_back(l.box);
    out.Pies.push_back(std::move(pie));
  }
}

}  // namespace

COLORREF ChartPaletteColor(int index) {
  static const COLORREF palette[] = {RGB(68, 114, 196), RGB(237, 125, 49), RGB(165, 165, 165), RGB(255, 192, 0),
                                     RGB(91, 155, 213), RGB(112, 173, 71), RGB(38, 68, 120),  RGB(158, 72, 14),
                                     RGB(99, 99, 99),   RGB(153, 115, 0)};
  const int n = static_cast<int>(sizeof palette / sizeof palette[0]);
  return palette[((index % n) + n) % n];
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
