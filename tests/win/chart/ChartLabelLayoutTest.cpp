// Charts the way the chart form shows a grouped grid: many points with long arguments, value labels
// and a legend. Nothing written may cover anything else written, a slice or a marker; what has no
// room is left out and can still be read in the legend; colours stay apart in long legends.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <string>
#include <utility>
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

constexpr std::pair<TdxChartSeriesViewClass, const wchar_t *> kPieViews[] = {
    {TdxChartSimpleSeriesPieView, L"pie"}, {TdxChartSimpleSeriesDoughnutView, L"doughnut"}};

// A pie or doughnut of one labelled series, as the builder makes it, in a chart of the chart form's size.
TdxChartSeries *LabelledPie(TdxChartControl &chart, TdxChartSeriesViewClass view, const std::wstring &caption) {
  chart.SetBounds(0, 0, kWidth, kHeight);
  TdxChartSeries *s = LabelledSeries(chart.AddDiagram<TdxChartSimpleDiagram>(), caption, L"{A}: {V:#,##0}");
  s->SetViewClass(view);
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
  for (const auto &[view, name] : kPieViews) {
    SCOPED_TRACE(testing::PrintToString(name));
    TdxChartControl chart;
    TdxChartSeries *s = LabelledPie(chart, view, L"Tutar");
    EighteenGroups(s);
    auto picture = PaintChart(chart, (L"labels-" + std::wstring(name) + L"-18").c_str());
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
  // Every value other than 0 keeps its label, but where its line runs steeply through its point (it
  // rises or falls on both sides): there no place straight above or below the point is off the line.
  // The zeros give way where they would cover a label.
  auto shown = [&](const std::wstring &text) {
    return std::count_if(layout.ValueLabels.begin(), layout.ValueLabels.end(),
                         [&](const TextBox &b) { return b.Text == text; });
  };
  auto through = [](const TdxChartSeries *s, int p) {
    const TdxChartSeriesPoints &v = s->Points;
    return p > 0 && p + 1 < v.Count() && (v.Values(p - 1) - v.Values(p)) * (v.Values(p + 1) - v.Values(p)) < 0;
  };
  const core::NumberSeparators separators = UserNumberSeparators();
  for (const TdxChartSeries *s : {sums, counts, zeros})
    for (int p = 0; p < s->Points.Count(); ++p)
      if (s->Points.Values(p) != 0 && !(s == sums && through(s, p)))
        EXPECT_GE(shown(ValueLabelValueText(format, s->Points.Values(p), separators)), 1) << s->Points.Values(p);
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

// Thirty groups of one series of sums in the millions, as an account's movements come out of a grid:
// labels far wider than a bar, of neighbouring bars of nearly the same height.
constexpr double kThirtyMillions[] = {
    3642494, 2871305, 3310872, 4102663, 2598741, 3786020, 4949553, 4898293, 4410287, 3157904,
    3925429, 4733118, 2950476, 3468215, 4215937, 3890562, 4620871, 2784103, 3359648, 4087712,
    3712954, 4531086, 3026517, 4278340, 3593861, 2689425, 4150793, 3849216, 4389567, 3204698};

struct CentredChart {
  const char *name;
  TdxChartSeriesViewClass view;
  int series;
  int points;
  double scale;       // the thirty sums times this (series after the first: counts of 3 to 22)
  size_t leastShown;  // value labels the chart shows at least
  int width = kWidth, height = kHeight;  // the chart form's, or those of the form made as large as a screen
};

constexpr CentredChart kCentred[] = {
    {"bar-30-millions", TdxChartXYSeriesBarView, 1, 30, 1, 0},
    {"bar-30-millions-wide", TdxChartXYSeriesBarView, 1, 30, 1, 0, 1693, 860},
    {"line-30-millions", TdxChartXYSeriesLineView, 1, 30, 1, 0},
    {"line-30-millions-wide", TdxChartXYSeriesLineView, 1, 30, 1, 0, 1693, 860},
    {"bar-30-hundreds", TdxChartXYSeriesBarView, 1, 30, 1e-4, 15},
    {"line-30-hundreds", TdxChartXYSeriesLineView, 1, 30, 1e-4, 15},
    {"bar-30x2", TdxChartXYSeriesBarView, 2, 30, 1e-2, 0},
    {"bar-6x2", TdxChartXYSeriesBarView, 2, 6, 1, 12},
    {"line-12x2", TdxChartXYSeriesLineView, 2, 12, 1e-2, 12},
};

// The value label of a bar or line point stands centred on it: above it (below a negative value's) or
// inside its top end, never beside it nor over another bar. Where neighbouring labels would touch,
// some are left out; no two that are shown come within a third of their height of each other.
TEST(ChartLabelLayout, BarAndLineLabelsStandCentredOnTheirOwnBarOrPointAndNeverTouch) {
  const core::NumberSeparators separators = UserNumberSeparators();
  for (const CentredChart &c : kCentred) {
    SCOPED_TRACE(c.name);
    TdxChartControl chart;
    chart.SetBounds(0, 0, c.width, c.height);
    TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartXYDiagram>();
    for (int k = 0; k < c.series; ++k) {
      TdxChartSeries *s = LabelledSeries(d, k == 0 ? L"Borç" : L"Adet", L"{V:#,##0}");
      s->SetViewClass(c.view);
      for (int i = 0; i < c.points; ++i) {
        wchar_t argument[16];
        swprintf(argument, 16, L"Cari %03d", i + 1);
        s->Points.Add(argument, k == 0 ? std::round(kThirtyMillions[i] * c.scale) : 3 + (i * 7) % 20);
      }
    }
    const std::wstring shot = L"centred-" + std::wstring(c.name, c.name + std::strlen(c.name));
    auto picture = PaintChart(chart, shot.c_str());
    ChartFonts fonts = MakeChartFonts(picture->dc());
    const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, c.width, c.height).Diagrams.at(0);
    const std::vector<TextBox> &labels = layout.ValueLabels;
    EXPECT_GE(labels.size(), c.leastShown);

    for (const TextBox &label : labels) {
      SCOPED_TRACE(testing::PrintToString(label.Text));
      const LONG centre2 = label.Rect.left + label.Rect.right;  // twice the centre, to compare halves
      int k = 0;
      while (k < c.series && label.Color != RGB(GetRValue(ChartPaletteColor(k)) * 3 / 5,
                                                GetGValue(ChartPaletteColor(k)) * 3 / 5,
                                                GetBValue(ChartPaletteColor(k)) * 3 / 5))
        ++k;
      ASSERT_LT(k, c.series) << "in the shade of a series";
      const TdxChartSeriesPoints &points = d->Series(k)->Points;
      bool own = false;
      if (c.view == TdxChartXYSeriesBarView) {
        for (const BarBox &bar : layout.Bars)
          if (bar.Series == k && std::abs(bar.Rect.left + bar.Rect.right - centre2) <= 2 &&
              ValueLabelValueText(L"{V:#,##0}", points.Values(bar.Point), separators) == label.Text) {
            own = true;
            RECT inside;
            const bool within = IntersectRect(&inside, &label.Rect, &bar.Rect) && EqualRect(&inside, &label.Rect);
            EXPECT_TRUE(label.Rect.bottom < bar.Rect.top || within) << "above its bar or inside its top end";
          }
        for (const BarBox &bar : layout.Bars)
          if (bar.Series != k || std::abs(bar.Rect.left + bar.Rect.right - centre2) > 2)
            EXPECT_FALSE(Overlap(label.Rect, bar.Rect)) << "over the bar of point " << bar.Point;
      } else {
        for (const LinePath &line : layout.Lines)
          for (size_t p = 0; line.Series == k && p < line.Points.size(); ++p)
            if (std::abs(2 * line.Points[p].x - centre2) <= 1 &&
                ValueLabelValueText(L"{V:#,##0}", points.Values(static_cast<int>(p)), separators) == label.Text)
              own = true;
      }
      EXPECT_TRUE(own) << "centred on a bar or point of its own value";
    }
    for (size_t i = 0; i < labels.size(); ++i) {
      const int gap = (LineHeight(picture->dc(), labels[i].Font) + 2) / 3;
      for (size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_FALSE(Overlap(Grown(labels[i].Rect, gap), labels[j].Rect))
            << testing::PrintToString(labels[i].Text) << " and " << testing::PrintToString(labels[j].Text);
    }
  }
}

// A bar that reaches the end of the value axis leaves no room beyond it: its label stands inside that
// end, still centred on it.
TEST(ChartLabelLayout, ALabelWithNoRoomBeyondItsBarStandsInsideItsEnd) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, 480, 300);
  TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartXYDiagram>();
  TdxChartSeries *s = LabelledSeries(d, L"Bakiye", L"{V:#,##0}");
  s->SetViewClass(TdxChartXYSeriesBarView);
  s->Points.Add(L"Ankara", 10);
  s->Points.Add(L"Bursa", -20);
  s->Points.Add(L"İzmir", 15);
  auto picture = PaintChart(chart, L"labels-bar-end");
  ChartFonts fonts = MakeChartFonts(picture->dc());
  const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, 480, 300).Diagrams.at(0);
  const BarBox &bar = layout.Bars.at(1);
  ASSERT_EQ(bar.Rect.bottom, layout.Plot.bottom) << "the lowest bar reaches the axis' end";
  const auto label = std::find_if(layout.ValueLabels.begin(), layout.ValueLabels.end(),
                                  [](const TextBox &b) { return b.Text == L"-20"; });
  ASSERT_NE(label, layout.ValueLabels.end());
  RECT inside;
  EXPECT_TRUE(IntersectRect(&inside, &label->Rect, &bar.Rect) && EqualRect(&inside, &label->Rect));
  EXPECT_LE(std::abs(label->Rect.left + label->Rect.right - bar.Rect.left - bar.Rect.right), 2) << "centred";
  EXPECT_GT(label->Rect.top, (bar.Rect.top + bar.Rect.bottom) / 2) << "at the bar's far end";
  EXPECT_GT(picture->CountOther(label->Rect, kChartBackground), 0);
}

// A pie of very many slices fills both sides with labels from its top to its bottom. Where a label
// of the left side and one of the right side stand at the same height (above and below the pie),
// a line height keeps them apart so that they never read as one line.
TEST(ChartLabelLayout, PieLabelsSideBySideKeepALineHeightApart) {
  for (const auto &[view, name] : kPieViews) {
    SCOPED_TRACE(testing::PrintToString(name));
    TdxChartControl chart;
    TdxChartSeries *s = LabelledPie(chart, view, L"Borç");
    for (int i = 0; i < 273; ++i) {
      wchar_t argument[32];
      swprintf(argument, 32, L"Cari %03d | Borç", i + 1);
      s->Points.Add(argument, kThirtyMillions[i % 30] + 1000.0 * i);
    }
    auto picture = PaintChart(chart, (L"labels-" + std::wstring(name) + L"-273").c_str());
    ChartFonts fonts = MakeChartFonts(picture->dc());
    const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, kWidth, kHeight).Diagrams.at(0);
    const std::vector<TextBox> &labels = layout.ValueLabels;
    ASSERT_GT(labels.size(), 20u);
    const int lineHeight = LineHeight(picture->dc(), labels.front().Font);
    const LONG centre = layout.Pies.at(0).Center.x;
    size_t facing = 0;
    for (const TextBox &a : labels)
      for (const TextBox &b : labels) {
        if (a.Rect.right > centre || b.Rect.left < centre) continue;  // a on the left, b on the right
        if (a.Rect.bottom <= b.Rect.top || b.Rect.bottom <= a.Rect.top) continue;  // not side by side
        ++facing;
        EXPECT_GE(b.Rect.left - a.Rect.right, lineHeight)
            << testing::PrintToString(a.Text) << " | " << testing::PrintToString(b.Text);
      }
    EXPECT_GT(facing, 0u) << "labels stand side by side above and below the pie";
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
