// Charts the way the chart form shows a grouped grid: many points with long arguments, value labels
// and a legend. Nothing written may cover anything else written, a slice or a marker; what has no
// room is left out and can still be read in the legend; colours stay apart in long legends.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kit/Gdi.h"
#include "kit/chart/ChartControl.h"
#include "kit/chart/ChartLayout.h"
#include "kit/chart/LabelText.h"
#include "win/chart/ChartPictures.h"

namespace {

using namespace kit;
using charttest::PaintChart;

// The chart of the chart form (its size, the builder's label settings and legend).
constexpr int kWidth = 884, kHeight = 574;

bool Overlap(const RECT &a, const RECT &b) {
  RECT both;
  return IntersectRect(&both, &a, &b) != FALSE;
}

TdxChartSeries *LabelledSeries(TdxChartCustomDiagram *d, const std::wstring &caption, const wchar_t *format) {
  d->Legend.Visible = true;
  TdxChartSeries *s = d->AddSeries(caption);
  s->View.ValueLabels.Visible = true;
  s->View.ValueLabels.TextFormat = format;
  s->View.ValueLabels.Font = {9, true};
  return s;
}

// Eighteen groups of two levels, a few large and many small, as "path | series caption" arguments.
void EighteenGroups(TdxChartSeries *s) {
  static const wchar_t *const kMonths[] = {L"Ocak", L"Şubat", L"Mart", L"Nisan", L"Mayıs", L"Haziran"};
  static const wchar_t *const kKinds[] = {L"Tahsilat Makbuzu", L"Satış Faturası", L"Virman"};
  static const double kValues[] = {120000, 95000, 61000, 41000, 30500, 22000, 15250, 9800, 7200,
                                   5100,   3000,  2200,  1500,  900,   450,   300,   120,  40};
  for (int i = 0; i < 18; ++i)
    s->Points.Add(std::wstring(kMonths[i / 3]) + L" 2024 - " + kKinds[i % 3] + L" | Tutar", kValues[i]);
}

// Every text the diagram writes: captions, ticks, arguments, value labels, legend labels and values.
std::vector<TextBox> Texts(const DiagramLayout &d) {
  std::vector<TextBox> all = d.ValueLabels;
  all.insert(all.end(), d.ValueTicks.begin(), d.ValueTicks.end());
  all.insert(all.end(), d.Arguments.begin(), d.Arguments.end());
  for (const LegendEntry &e : d.Legend) {
    all.push_back(e.Label);
    if (!e.Value.Text.empty()) all.push_back(e.Value);
  }
  for (const PieBox &pie : d.Pies) all.push_back(pie.Caption);
  if (!d.Caption.Text.empty()) all.push_back(d.Caption);
  return all;
}

void ExpectNoTwoTextsOverlap(const DiagramLayout &d) {
  const std::vector<TextBox> all = Texts(d);
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(Overlap(all[i].Rect, all[j].Rect)) << "\"" << testing::PrintToString(all[i].Text) << "\" and \""
                                                      << testing::PrintToString(all[j].Text) << "\"";
}

TEST(ChartLabelLayout, PieAndDoughnutLabelsCoverNoLabelAndNoSliceAndTheLegendKeepsEveryValue) {
  for (TdxChartSeriesViewClass view : {TdxChartSimpleSeriesPieView, TdxChartSimpleSeriesDoughnutView}) {
    const bool pieView = view == TdxChartSimpleSeriesPieView;
    SCOPED_TRACE(pieView ? "pie" : "doughnut");
    TdxChartControl chart;
    chart.SetBounds(0, 0, kWidth, kHeight);
    TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartSimpleDiagram>();
    TdxChartSeries *s = LabelledSeries(d, L"Tutar", L"{A}: {V:#,##0}");
    s->SetViewClass(view);
    EighteenGroups(s);
    auto picture = PaintChart(chart, pieView ? L"labels-pie-18" : L"labels-doughnut-18");
    ChartFonts fonts = MakeChartFonts(picture->dc());
    const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, kWidth, kHeight).Diagrams.at(0);
    const PieBox &pie = layout.Pies.at(0);
    ASSERT_EQ(pie.Slices.size(), 18u);

    ExpectNoTwoTextsOverlap(layout);
    const core::NumberSeparators separators = UserNumberSeparators();
    // A label is left out only where its side of the pie has no room, and there for the smallest slices.
    double smallestLabelled[2] = {HUGE_VAL, HUGE_VAL}, largestLeftOut[2] = {0, 0};
    size_t labelled = 0;
    double start = 0;  // the slices follow each other clockwise from twelve o'clock
    for (const PieSlice &slice : pie.Slices) {
      const double v = s->Points.Values(slice.Point);
      const int side = std::sin((start + slice.SweepDegrees / 2) * 3.14159265358979 / 180) >= 0;
      start += slice.SweepDegrees;
      if (slice.Labelled) ++labelled, smallestLabelled[side] = std::min(smallestLabelled[side], v);
      else largestLeftOut[side] = std::max(largestLeftOut[side], v);
    }
    ASSERT_EQ(layout.ValueLabels.size(), labelled);
    for (int side : {0, 1}) EXPECT_GE(smallestLabelled[side], largestLeftOut[side]) << side;
    for (const PieSlice &slice : pie.Slices)
      if (slice.SweepDegrees >= 360 * 0.02) EXPECT_TRUE(slice.Labelled) << "a slice of 2% or more: " << slice.Point;

    std::vector<COLORREF> sliceColours;
    for (const PieSlice &slice : pie.Slices) sliceColours.push_back(slice.Color);
    for (const TextBox &label : layout.ValueLabels) {
      SCOPED_TRACE(testing::PrintToString(label.Text));
      EXPECT_EQ(label.Text.find(L"..."), std::wstring::npos) << "shown whole";
      // The point of the label nearest to the centre lies outside the circle.
      const double x = std::clamp<double>(pie.Center.x, label.Rect.left, label.Rect.right);
      const double y = std::clamp<double>(pie.Center.y, label.Rect.top, label.Rect.bottom);
      EXPECT_GT(std::hypot(x - pie.Center.x, y - pie.Center.y), pie.Radius);
      for (const LegendEntry &entry : layout.Legend)
        EXPECT_FALSE(Overlap(label.Rect, entry.Swatch) || Overlap(label.Rect, entry.Label.Rect));
      EXPECT_GE(label.Rect.left, layout.Frame.left);
      EXPECT_LE(label.Rect.right, layout.Frame.right);
      // On the picture: the text is drawn and no slice shows through it.
      EXPECT_GT(picture->CountOther(label.Rect, kChartBackground), 0);
      for (COLORREF c : sliceColours) EXPECT_EQ(picture->Count(label.Rect, c), 0);
    }

    // The legend lists every slice with its value, whole, beside its (possibly cut) argument.
    ASSERT_EQ(layout.Legend.size(), 18u);
    for (size_t i = 0; i < 18; ++i) {
      const LegendEntry &e = layout.Legend[i];
      EXPECT_EQ(e.Value.Text, ValueLabelValueText(L"{V:#,##0}", s->Points.Values(static_cast<int>(i)), separators));
      EXPECT_GT(picture->CountOther(e.Value.Rect, kChartBackground), 0) << i;
      EXPECT_LE(e.Label.Rect.right, e.Value.Rect.left) << i;
    }
  }
}

TEST(ChartLabelLayout, LineLabelsOfSmallCountsAndOfZerosCoverNeitherEachOtherNorMarkersNorAxisTexts) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, kWidth, kHeight);
  TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartXYDiagram>();
  const wchar_t *const format = L"{V:#,##0}";
  TdxChartSeries *sums = LabelledSeries(d, L"Tutar", format);
  TdxChartSeries *counts = LabelledSeries(d, L"Adet", format);
  TdxChartSeries *zeros = LabelledSeries(d, L"İade", format);
  for (int i = 0; i < 12; ++i) {
    const std::wstring month = L"Ay " + std::to_wstring(i + 1);
    sums->Points.Add(month, 20000 + 7000 * ((i * 5) % 12));
    counts->Points.Add(month, 3 + (i * 7) % 20);
    zeros->Points.Add(month, i % 4 == 0 ? 150 : 0);
  }
  for (TdxChartSeries *s : {sums, counts, zeros}) s->SetViewClass(TdxChartXYSeriesLineView);
  auto picture = PaintChart(chart, L"labels-lines");
  ChartFonts fonts = MakeChartFonts(picture->dc());
  const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, kWidth, kHeight).Diagrams.at(0);
  ASSERT_EQ(layout.Lines.size(), 3u);

  ExpectNoTwoTextsOverlap(layout);
  for (const TextBox &label : layout.ValueLabels) {
    SCOPED_TRACE(testing::PrintToString(label.Text));
    for (const LinePath &line : layout.Lines)
      for (const POINT &p : line.Points) EXPECT_FALSE(Overlap(label.Rect, RECT{p.x - 3, p.y - 3, p.x + 4, p.y + 4}));
    EXPECT_GE(label.Rect.left, layout.Plot.left);
    EXPECT_GE(label.Rect.top, layout.Frame.top);
    EXPECT_LE(label.Rect.bottom, layout.Plot.bottom);
    EXPECT_GT(picture->CountOther(label.Rect, kChartBackground), 0);
  }
  // Every value other than 0 keeps its label; the zeros give way where they would cover one.
  auto shown = [&](const std::wstring &text) {
    return std::count_if(layout.ValueLabels.begin(), layout.ValueLabels.end(),
                         [&](const TextBox &b) { return b.Text == text; });
  };
  const core::NumberSeparators separators = UserNumberSeparators();
  size_t nonZero = 0;
  for (const TdxChartSeries *s : {sums, counts, zeros})
    for (int p = 0; p < s->Points.Count(); ++p)
      if (s->Points.Values(p) != 0) {
        ++nonZero;
        EXPECT_GE(shown(ValueLabelValueText(format, s->Points.Values(p), separators)), 1) << s->Points.Values(p);
      }
  EXPECT_GE(layout.ValueLabels.size(), nonZero);
}

// The charts of many points the chart form makes of a grouped grid: value labels keep a clear gap of
// a third of their line height between each other, and off the lines, bars and markers.
struct CrowdedChart {
  const char *name;
  TdxChartSeriesViewClass view;
  int points;
  int series;
  bool equal;         // all values equal (else spread like sums and counts of groups)
  size_t leastShown;  // value labels the chart shows at least
};

constexpr CrowdedChart kCrowded[] = {
    {"line-91x3", TdxChartXYSeriesLineView, 91, 3, false, 0},
    {"bar-30x2", TdxChartXYSeriesBarView, 30, 2, false, 0},
    {"line-12x2", TdxChartXYSeriesLineView, 12, 2, false, 12},
    {"pie-30x2", TdxChartSimpleSeriesPieView, 30, 2, false, 12},
    {"pie-7x2", TdxChartSimpleSeriesPieView, 7, 2, true, 14},
    {"doughnut-7x3", TdxChartSimpleSeriesDoughnutView, 7, 3, true, 21},
};

// Series of sums in the tens of thousands and of counts in tens (sharing one value axis), as the
// builder makes them: arguments of two levels for a simple diagram.
void FillCrowded(TdxChartCustomDiagram *d, const CrowdedChart &c) {
  const bool simple = d->Kind() == TdxChartDiagramKind::Simple;
  for (int k = 0; k < c.series; ++k) {
    const std::wstring caption = k % 2 == 0 ? L"Tutar " + std::to_wstring(k) : L"Adet " + std::to_wstring(k);
    TdxChartSeries *s = LabelledSeries(d, caption, simple ? L"{A}: {V:#,##0}" : L"{V:#,##0}");
    s->SetViewClass(c.view);
    for (int i = 0; i < c.points; ++i) {
      const double sum = 20000 + 3000 * ((i * 7) % 11) + 7 * i, count = 3 + (i * 7) % 20;
      const double v = c.equal ? 100 : (k % 2 == 0 ? sum : count);
      s->Points.Add((simple ? L"Kahramanmaraş " : L"") + std::to_wstring(i + 1) + (simple ? L" | " + caption : L""), v);
    }
  }
}

int LineHeight(HDC dc, HFONT font) {
  kit::SelectObjectScope select(dc, font);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  return tm.tmHeight;
}

RECT Grown(RECT r, int by) {
  InflateRect(&r, by, by);
  return r;
}

TEST(ChartLabelLayout, ValueLabelsKeepAThirdOfTheirHeightApartAndOffLinesBarsAndMarkers) {
  for (const CrowdedChart &c : kCrowded) {
    SCOPED_TRACE(c.name);
    TdxChartControl chart;
    chart.SetBounds(0, 0, kWidth, kHeight);
    const bool simple = c.view == TdxChartSimpleSeriesPieView || c.view == TdxChartSimpleSeriesDoughnutView;
    TdxChartCustomDiagram *d = simple ? static_cast<TdxChartCustomDiagram *>(chart.AddDiagram<TdxChartSimpleDiagram>())
                                      : chart.AddDiagram<TdxChartXYDiagram>();
    FillCrowded(d, c);
    const std::wstring shot = L"crowded-" + std::wstring(c.name, c.name + std::strlen(c.name));
    auto picture = PaintChart(chart, shot.c_str());
    ChartFonts fonts = MakeChartFonts(picture->dc());
    const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, kWidth, kHeight).Diagrams.at(0);
    EXPECT_GE(layout.ValueLabels.size(), c.leastShown);

    const std::vector<TextBox> &labels = layout.ValueLabels;
    for (size_t i = 0; i < labels.size(); ++i) {
      const int gap = (LineHeight(picture->dc(), labels[i].Font) + 2) / 3;
      for (size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_FALSE(Overlap(Grown(labels[i].Rect, gap), labels[j].Rect))
            << testing::PrintToString(labels[i].Text) << " and " << testing::PrintToString(labels[j].Text);
    }
    // Round every label, where a line, bar or marker running under it would show: none of them. (A
    // label hides what lies under it, so its own rectangle tells nothing.)
    std::vector<COLORREF> marks;
    for (int k = 0; k < c.series && !simple; ++k) marks.push_back(ChartPaletteColor(k));
    for (const TextBox &label : labels) {
      const RECT ring = Grown(label.Rect, 2);
      for (COLORREF colour : marks)
        EXPECT_EQ(picture->Count(ring, colour), 0) << testing::PrintToString(label.Text) << " touches a series";
    }
    // A series shows most of its labels or none: a few scattered figures would be read as others'.
    for (int k = 0; k < c.series && !simple; ++k) {
      const COLORREF colour = ChartPaletteColor(k);
      const COLORREF shade = RGB(GetRValue(colour) * 3 / 5, GetGValue(colour) * 3 / 5, GetBValue(colour) * 3 / 5);
      const auto shown = std::count_if(labels.begin(), labels.end(), [&](const TextBox &b) { return b.Color == shade; });
      EXPECT_TRUE(shown == 0 || 2 * shown >= c.points) << "series " << k << ": " << shown << " of " << c.points;
    }
  }
}

TEST(ChartLabelLayout, NeighbouringSlicesNeverShareAColour) {
  for (int count : {2, 7, 24, 25, 30, 49}) {
    SCOPED_TRACE(count);
    TdxChartControl chart;
    chart.SetBounds(0, 0, kWidth, kHeight);
    TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartSimpleDiagram>();
    d->Legend.Visible = true;
    TdxChartSeries *s = d->AddSeries(L"Adet");
    for (int i = 0; i < count; ++i) s->Points.Add(L"Grup " + std::to_wstring(i + 1), 1 + i % 3);
    auto picture = PaintChart(chart);
    ChartFonts fonts = MakeChartFonts(picture->dc());
    const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, kWidth, kHeight).Diagrams.at(0);
    const std::vector<PieSlice> &slices = layout.Pies.at(0).Slices;
    ASSERT_EQ(slices.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      EXPECT_NE(slices[static_cast<size_t>(i)].Color, slices[static_cast<size_t>((i + 1) % count)].Color) << i;
      for (int j = i + 1; j < count && count <= kChartPaletteSize; ++j)
        EXPECT_NE(slices[static_cast<size_t>(i)].Color, slices[static_cast<size_t>(j)].Color) << i << " and " << j;
    }
    for (size_t i = 0; i < layout.Legend.size(); ++i) EXPECT_EQ(layout.Legend[i].Color, slices[i].Color) << i;
  }
}

TEST(ChartLabelLayout, ALegendWithMoreEntriesThanFitEndsWithHowManyAreNotShown) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, kWidth, kHeight);
  TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartSimpleDiagram>();
  FillCrowded(d, CrowdedChart{"pie-91x3", TdxChartSimpleSeriesPieView, 91, 3, false, 0});
  auto picture = PaintChart(chart, L"legend-overflow");
  ChartFonts fonts = MakeChartFonts(picture->dc());
  const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, kWidth, kHeight).Diagrams.at(0);
  ASSERT_GT(layout.Legend.size(), 10u);
  ASSERT_LT(layout.Legend.size(), 273u);
  const std::wstring hidden = std::to_wstring(273 - layout.Legend.size());
  EXPECT_EQ(layout.LegendOverflow.Text, L"Not shown: " + hidden);
  const RECT &last = layout.Legend.back().Label.Rect;
  EXPECT_GE(layout.LegendOverflow.Rect.top, last.bottom) << "the legend's last line";
  EXPECT_GE(layout.LegendOverflow.Rect.left, layout.Legend.back().Swatch.left) << "in the legend's column";
  EXPECT_LE(layout.LegendOverflow.Rect.bottom, layout.Bounds.bottom);
  EXPECT_GT(picture->CountOther(layout.LegendOverflow.Rect, kChartBackground), 0) << "painted";

  // A legend whose entries all fit has no such line.
  TdxChartControl few;
  few.SetBounds(0, 0, kWidth, kHeight);
  FillCrowded(few.AddDiagram<TdxChartSimpleDiagram>(), CrowdedChart{"pie-7x2", TdxChartSimpleSeriesPieView, 7, 2, true, 0});
  auto small = PaintChart(few);
  const DiagramLayout all = LayoutChart(few, small->dc(), fonts, kWidth, kHeight).Diagrams.at(0);
  EXPECT_EQ(all.Legend.size(), 14u);
  EXPECT_TRUE(all.LegendOverflow.Text.empty());
}

// CIE L*a*b* of an sRGB colour (D65), and the distance of two colours in it.
std::array<double, 3> Lab(COLORREF c) {
  auto linear = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  const double r = linear(GetRValue(c)), g = linear(GetGValue(c)), b = linear(GetBValue(c));
  const double X = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double Y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double Z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

double Distance(COLORREF a, COLORREF b) {
  const auto p = Lab(a), q = Lab(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

TEST(ChartLabelLayout, TwentyLegendEntriesShowTwentyColoursFarApart) {
  constexpr double kApart = 25;  // CIELAB distance: plainly different colours side by side
  for (int i = 0; i < kChartPaletteSize; ++i)
    for (int j = i + 1; j < kChartPaletteSize; ++j)
      EXPECT_GT(Distance(ChartPaletteColor(i), ChartPaletteColor(j)), kApart) << i << " and " << j;

  TdxChartControl chart;
  chart.SetBounds(0, 0, kWidth, kHeight);
  TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartSimpleDiagram>();
  d->Legend.Visible = true;
  TdxChartSeries *s = d->AddSeries(L"Adet");
  for (int i = 0; i < 20; ++i) s->Points.Add(L"Grup " + std::to_wstring(i + 1), 20 - i);
  auto picture = PaintChart(chart, L"legend-20");
  ChartFonts fonts = MakeChartFonts(picture->dc());
  const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, kWidth, kHeight).Diagrams.at(0);
  ASSERT_EQ(layout.Legend.size(), 20u);
  std::vector<COLORREF> swatches;
  for (const LegendEntry &e : layout.Legend)
    swatches.push_back(picture->Pixel((e.Swatch.left + e.Swatch.right) / 2, (e.Swatch.top + e.Swatch.bottom) / 2));
  for (size_t i = 0; i < swatches.size(); ++i) {
    EXPECT_EQ(swatches[i], layout.Pies.at(0).Slices.at(i).Color) << "the colour of its slice";
    for (size_t j = i + 1; j < swatches.size(); ++j)
      EXPECT_GT(Distance(swatches[i], swatches[j]), kApart) << "legend entries " << i << " and " << j;
  }
}

}  // namespace
