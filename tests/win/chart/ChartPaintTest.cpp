// What the chart paints, read back from the pixels of a picture.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "kit/chart/ChartControl.h"
#include "kit/chart/ChartLayout.h"
#include "kit/forms/Form.h"
#include "win/chart/ChartPictures.h"

namespace {

using namespace kit;
using charttest::BoundsOf;
using charttest::PaintChart;
using charttest::Whole;

int Height(const RECT &r) { return r.bottom - r.top; }

TdxChartSeries *Series(TdxChartCustomDiagram *d, const wchar_t *caption,
                       std::initializer_list<std::pair<const wchar_t *, double>> points) {
  TdxChartSeries *s = d->AddSeries(caption);
  for (const auto &[argument, value] : points) s->Points.Add(argument, value);
  return s;
}

// The text of the value axis's tick at the top edge of the plot (the axis's greatest value), or "-"
// when no tick stands there.
std::wstring TopTick(const DiagramLayout &layout) {
  for (size_t i = 0; i < layout.GridlineY.size(); ++i)
    if (layout.GridlineY[i] == layout.Plot.top) return layout.ValueTicks.at(i).Text;
  return L"-";
}

TEST(ChartPaint, BarsStandInTheirArgumentsSlotsAsHighAsTheirValues) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, 480, 300);
  TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartXYDiagram>();
  Series(d, L"Tutar", {{L"Ankara", 10}, {L"Bursa", 20}, {L"İzmir", 0}});
  Series(d, L"Adet", {{L"Ankara", 5}, {L"Bursa", 5}, {L"İzmir", 15}});
  auto picture = PaintChart(chart, L"chart-bars");

  const COLORREF first = ChartPaletteColor(0), second = ChartPaletteColor(1);
  // Three slots of equal width across the plot; in each, the first series stands left of the second.
  ChartFonts fonts = MakeChartFonts(picture->dc());
  const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, 480, 300).Diagrams.at(0);
  ASSERT_EQ(layout.ArgumentX.size(), 3u);
  EXPECT_EQ(layout.ZeroY, layout.Plot.bottom) << "the value axis starts at zero for positive values";
  EXPECT_EQ(TopTick(layout), L"20");
  const int slot = (layout.Plot.right - layout.Plot.left) / 3;
  RECT bars[3][2];
  for (int i = 0; i < 3; ++i) {
    RECT column{layout.Plot.left + i * slot, 0, layout.Plot.left + (i + 1) * slot, 300};
    bars[i][0] = BoundsOf(*picture, first, column);
    bars[i][1] = BoundsOf(*picture, second, column);
  }
  EXPECT_EQ(Height(bars[2][0]), 0) << "a value of 0 has no height";
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(Height(bars[i][1]), 0);
    if (i < 2) EXPECT_LT(bars[i][0].right, bars[i][1].left + 2) << i;
  }
  // Heights in proportion to the values, all standing on the zero line.
  const double unit = Height(bars[0][1]) / 5.0;
  EXPECT_NEAR(Height(bars[0][0]), 10 * unit, 2);
  EXPECT_NEAR(Height(bars[1][0]), 20 * unit, 2);
  EXPECT_NEAR(Height(bars[2][1]), 15 * unit, 2);
  EXPECT_EQ(bars[0][0].bottom, bars[1][0].bottom);
  EXPECT_EQ(bars[0][0].bottom, bars[2][1].bottom);
}

TEST(ChartPaint, NegativeBarsHangBelowTheZeroLine) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, 300, 240);
  Series(chart.AddDiagram<TdxChartXYDiagram>(), L"Fark", {{L"a", 8}, {L"b", -8}});
  auto picture = PaintChart(chart);
  const COLORREF color = ChartPaletteColor(0);
  const RECT all = BoundsOf(*picture, color, Whole(*picture));
  const RECT up = BoundsOf(*picture, color, RECT{0, 0, 150, 240});
  const RECT down = BoundsOf(*picture, color, RECT{150, 0, 300, 240});
  EXPECT_NEAR(Height(up), Height(down), 2);
  EXPECT_LE(std::abs(up.bottom - down.top), 2) << "both meet at the zero line";
  EXPECT_EQ(Height(all), Height(up) + Height(down) + (down.top - up.bottom));
}

TEST(ChartPaint, ALineSeriesDrawsMarkersAtItsPoints) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, 400, 260);
  TdxChartSeries *s = Series(chart.AddDiagram<TdxChartXYDiagram>(), L"Çizgi", {{L"a", 1}, {L"b", 3}, {L"c", 2}});
  s->SetViewClass(TdxChartXYSeriesLineView);
  auto picture = PaintChart(chart, L"chart-line");
  ChartFonts fonts = MakeChartFonts(picture->dc());
  const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, 400, 260).Diagrams.at(0);
  ASSERT_EQ(layout.Lines.size(), 1u);
  ASSERT_EQ(layout.Lines[0].Points.size(), 3u);
  for (const POINT &p : layout.Lines[0].Points) EXPECT_EQ(picture->Pixel(p.x, p.y), ChartPaletteColor(0));
  EXPECT_LT(layout.Lines[0].Points[1].y, layout.Lines[0].Points[2].y);
  EXPECT_LT(layout.Lines[0].Points[2].y, layout.Lines[0].Points[0].y);
  // Between the markers the line is drawn too.
  const POINT a = layout.Lines[0].Points[0], b = layout.Lines[0].Points[1];
  EXPECT_GT(picture->Count(RECT{a.x + 6, std::min(a.y, b.y), b.x - 6, std::max(a.y, b.y) + 1}, ChartPaletteColor(0)), 0);
  EXPECT_TRUE(layout.Bars.empty());
}

TEST(ChartPaint, PieSlicesShareTheCircleByValueAndSkipValuesNotAboveZero) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, 300, 300);
  Series(chart.AddDiagram<TdxChartSimpleDiagram>(), L"Pay", {{L"a", 1}, {L"b", 0}, {L"c", -4}, {L"d", 3}});
  auto picture = PaintChart(chart, L"chart-pie");
  const int first = picture->Count(Whole(*picture), ChartPaletteColor(0));
  const int second = picture->Count(Whole(*picture), ChartPaletteColor(1));
  const int third = picture->Count(Whole(*picture), ChartPaletteColor(2));
  ASSERT_GT(first, 100);
  EXPECT_NEAR(static_cast<double>(second) / first, 3.0, 0.3);
  EXPECT_EQ(third, 0) << "only two values are above zero";
}

TEST(ChartPaint, ADoughnutLeavesItsCentreOpenAndAPieDoesNot) {
  for (TdxChartSeriesViewClass view : {TdxChartSimpleSeriesPieView, TdxChartSimpleSeriesDoughnutView}) {
    TdxChartControl chart;
    chart.SetBounds(0, 0, 260, 260);
    TdxChartSeries *s = Series(chart.AddDiagram<TdxChartSimpleDiagram>(), L"", {{L"a", 1}, {L"b", 1}});
    s->SetViewClass(view);
    auto picture = PaintChart(chart, view == TdxChartSimpleSeriesPieView ? L"chart-pie-2" : L"chart-doughnut");
    ChartFonts fonts = MakeChartFonts(picture->dc());
    const PieBox pie = LayoutChart(chart, picture->dc(), fonts, 260, 260).Diagrams.at(0).Pies.at(0);
    // Just right of the centre lies the first slice (twelve to six o'clock), left of it the second.
    const COLORREF right = picture->Pixel(pie.Center.x + pie.Radius / 4, pie.Center.y);
    const COLORREF left = picture->Pixel(pie.Center.x - pie.Radius * 3 / 4, pie.Center.y);
    EXPECT_EQ(left, ChartPaletteColor(1));
    if (view == TdxChartSimpleSeriesPieView) {
      EXPECT_EQ(right, ChartPaletteColor(0));
    } else {
      EXPECT_EQ(right, kChartBackground);
      EXPECT_EQ(picture->Pixel(pie.Center.x + pie.Radius * 3 / 4, pie.Center.y), ChartPaletteColor(0));
    }
  }
}

TEST(ChartPaint, PieLabelsOfSmallSlicesDoNotOverlap) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, 600, 400);
  TdxChartSeries *s = chart.AddDiagram<TdxChartSimpleDiagram>()->AddSeries(L"Pay");
  s->View.ValueLabels.Visible = true;
  s->View.ValueLabels.TextFormat = L"{A}: {V:#,##0}";
  s->Points.Add(L"Büyük", 1000);
  for (int i = 0; i < 12; ++i) s->Points.Add(L"Küçük " + std::to_wstring(i), 5);
  auto picture = PaintChart(chart, L"chart-pie-labels");
  ChartFonts fonts = MakeChartFonts(picture->dc());
  const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, 600, 400).Diagrams.at(0);
  // The small slices crowd one spot of the rim: as many of their labels as fit beside it stay, the
  // others are left out; the large slice keeps its label.
  ASSERT_GE(layout.ValueLabels.size(), 6u);
  EXPECT_EQ(layout.ValueLabels.front().Text, L"B\u00fcy\u00fck: 1.000");
  const PieBox &pie = layout.Pies.at(0);
  for (const TextBox &label : layout.ValueLabels) {
    // The point of the label nearest to the centre lies outside the circle.
    const double x = std::clamp<double>(pie.Center.x, label.Rect.left, label.Rect.right);
    const double y = std::clamp<double>(pie.Center.y, label.Rect.top, label.Rect.bottom);
    EXPECT_GT(std::hypot(x - pie.Center.x, y - pie.Center.y), pie.Radius);
  }
  for (size_t i = 0; i < layout.ValueLabels.size(); ++i)
    for (size_t j = i + 1; j < layout.ValueLabels.size(); ++j) {
      RECT both;
      EXPECT_FALSE(IntersectRect(&both, &layout.ValueLabels[i].Rect, &layout.ValueLabels[j].Rect))
          << i << " and " << j;
    }
}

TEST(ChartPaint, OnePiePerSeriesWithItsOwnColoursPerPoint) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, 600, 300);
  TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartSimpleDiagram>();
  Series(d, L"Tutar", {{L"a | Tutar", 2}, {L"b | Tutar", 2}});
  Series(d, L"Adet", {{L"a | Adet", 1}, {L"b | Adet", 3}});
  auto picture = PaintChart(chart, L"chart-two-pies");
  ChartFonts fonts = MakeChartFonts(picture->dc());
  const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, 600, 300).Diagrams.at(0);
  ASSERT_EQ(layout.Pies.size(), 2u);
  EXPECT_LT(layout.Pies[0].Center.x + layout.Pies[0].Radius, layout.Pies[1].Center.x - layout.Pies[1].Radius);
  const RECT leftHalf{0, 0, 300, 300}, rightHalf{300, 0, 600, 300};
  EXPECT_GT(picture->Count(leftHalf, ChartPaletteColor(1)), 0);
  EXPECT_GT(picture->Count(rightHalf, ChartPaletteColor(1)), picture->Count(rightHalf, ChartPaletteColor(0)) * 2);
}

TEST(ChartPaint, AnEmptyDiagramPaintsItsFrameOnly) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, 320, 200);
  TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartXYDiagram>();
  d->Legend.Visible = true;
  d->AddSeries(L"Boş seri");  // a series without points
  auto picture = PaintChart(chart, L"chart-empty");
  const int frame = picture->Count(Whole(*picture), kChartFrame);
  const int background = picture->Count(Whole(*picture), kChartBackground);
  EXPECT_GT(frame, 2 * (300 + 180));
  EXPECT_EQ(frame + background, 320 * 200);
}

TEST(ChartPaint, TheLegendListsSeriesOfXYAndPointsOfSimpleDiagrams) {
  struct Case {
    TdxChartDiagramKind kind;
    size_t entries;
  };
  for (const Case c : {Case{TdxChartDiagramKind::XY, 2}, Case{TdxChartDiagramKind::Simple, 3}}) {
    TdxChartControl chart;
    chart.SetBounds(0, 0, 500, 300);
    TdxChartCustomDiagram *d = chart.AddDiagram(c.kind);
    d->Legend.Visible = true;
    Series(d, L"Birinci", {{L"a", 1}, {L"b", 2}});
    Series(d, L"İkinci", {{L"c", 3}, {L"d", 0}});
    auto picture = PaintChart(chart);
    ChartFonts fonts = MakeChartFonts(picture->dc());
    const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, 500, 300).Diagrams.at(0);
    ASSERT_EQ(layout.Legend.size(), c.entries);
    for (size_t i = 0; i < c.entries; ++i) {
      const RECT &sw = layout.Legend[i].Swatch;
      EXPECT_EQ(picture->Pixel((sw.left + sw.right) / 2, (sw.top + sw.bottom) / 2), layout.Legend[i].Color);
      EXPECT_GT(picture->CountOther(layout.Legend[i].Label.Rect, kChartBackground), 0) << "the text is drawn";
    }
    EXPECT_EQ(layout.Legend[1].Label.Text, c.kind == TdxChartDiagramKind::XY ? L"İkinci" : L"b");
    for (const LegendEntry &entry : layout.Legend)
      EXPECT_LT(layout.Frame.right, entry.Swatch.left) << "the legend is beside the plot";
  }
}

TEST(ChartPaint, ValueLabelsShowTheFormattedValueAboveEachBar) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, 400, 260);
  TdxChartSeries *s = Series(chart.AddDiagram<TdxChartXYDiagram>(), L"", {{L"a", 1234}, {L"b", 60000}});
  s->View.ValueLabels.Visible = true;
  s->View.ValueLabels.TextFormat = L"{V:#,##0}";
  s->View.ValueLabels.Font = {9, true};
  auto picture = PaintChart(chart, L"chart-labels");
  ChartFonts fonts = MakeChartFonts(picture->dc());
  const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, 400, 260).Diagrams.at(0);
  ASSERT_EQ(layout.ValueLabels.size(), 2u);
  EXPECT_EQ(layout.ValueLabels[0].Text, L"1.234");
  EXPECT_EQ(layout.ValueLabels[1].Text, L"60.000");  // the top of the axis
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_LE(layout.ValueLabels[i].Rect.bottom, layout.Bars[i].Rect.top) << "not on the bar, even the highest";
    EXPECT_GT(picture->CountOther(layout.ValueLabels[i].Rect, kChartBackground), 0);
  }
}

TEST(ChartPaint, CrowdedArgumentsAreTurnedUprightOrThinned) {
  struct Case {
    int count;
    const wchar_t *prefix;
    bool vertical, thinned;
  };
  const Case cases[] = {
      {3, L"Kısa ", false, false},
      {12, L"Ankara - Çankaya ", true, false},
      {120, L"Uzun bir grup adı ", true, true},
  };
  for (const Case &c : cases) {
    TdxChartControl chart;
    chart.SetBounds(0, 0, 600, 360);
    TdxChartSeries *s = chart.AddDiagram<TdxChartXYDiagram>()->AddSeries();
    for (int i = 0; i < c.count; ++i) s->Points.Add(c.prefix + std::to_wstring(i), i + 1);
    auto picture = PaintChart(chart);
    ChartFonts fonts = MakeChartFonts(picture->dc());
    const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, 600, 360).Diagrams.at(0);
    ASSERT_FALSE(layout.Arguments.empty());
    EXPECT_EQ(layout.Arguments[0].Vertical, c.vertical) << c.count;
    EXPECT_EQ(layout.Arguments.size() < static_cast<size_t>(c.count), c.thinned) << c.count;
    for (size_t i = 1; i < layout.Arguments.size(); ++i)
      EXPECT_LE(layout.Arguments[i - 1].Rect.right, layout.Arguments[i].Rect.left) << c.count << " overlap at " << i;
    EXPECT_GT(layout.Plot.bottom - layout.Plot.top, 100) << "the plot keeps most of the height";
  }
}

TEST(ChartPaint, ValuesNoAxisCanHoldAreLeftOut) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  for (TdxChartDiagramKind kind : {TdxChartDiagramKind::XY, TdxChartDiagramKind::Simple}) {
    TdxChartControl chart;
    chart.SetBounds(0, 0, 400, 300);
    TdxChartCustomDiagram *d = chart.AddDiagram(kind);
    d->Legend.Visible = true;
    Series(d, L"", {{L"a", nan}, {L"b", inf}, {L"c", 1e308}, {L"d", -1e308}, {L"e", 4}});
    auto picture = PaintChart(chart);
    ChartFonts fonts = MakeChartFonts(picture->dc());
    const DiagramLayout layout = LayoutChart(chart, picture->dc(), fonts, 400, 300).Diagrams.at(0);
    EXPECT_GT(picture->Count(Whole(*picture), ChartPaletteColor(0)), 100);
    if (kind == TdxChartDiagramKind::XY) {
      ASSERT_EQ(layout.Bars.size(), 1u);
      EXPECT_EQ(layout.Bars[0].Point, 4);
      EXPECT_EQ(TopTick(layout), L"4");
    } else {
      ASSERT_EQ(layout.Pies.at(0).Slices.size(), 1u);
      EXPECT_EQ(layout.Legend.size(), 1u);
    }
  }
}

TEST(ChartPaint, DiagramsShareTheWidthSideBySide) {
  TdxChartControl chart;
  chart.SetBounds(0, 0, 600, 240);
  Series(chart.AddDiagram<TdxChartXYDiagram>(L"Çubuk"), L"", {{L"a", 1}});
  Series(chart.AddDiagram<TdxChartSimpleDiagram>(L"Pasta"), L"", {{L"a", 1}});
  auto picture = PaintChart(chart, L"chart-two-diagrams");
  const RECT bar = BoundsOf(*picture, ChartPaletteColor(0), RECT{0, 0, 300, 240});
  const RECT pie = BoundsOf(*picture, ChartPaletteColor(0), RECT{300, 0, 600, 240});
  EXPECT_GT(Height(bar), 50);
  EXPECT_GT(Height(pie), 50);
}

TEST(ChartPaint, PaintToDrawsWhatTheWindowShowsAtItsSize) {
  kit::TForm form;
  form.SetClientWidth(333);
  form.SetClientHeight(222);
  auto *chart = new TdxChartControl(&form);
  chart->SetParent(&form);
  chart->SetAlign(alClient);  // sized by its form
  Series(chart->AddDiagram<TdxChartXYDiagram>(), L"", {{L"a", 3}, {L"b", 4}});
  form.HandleNeeded();
  auto picture = PaintChart(*chart);
  ASSERT_EQ(picture->Width(), 333);
  ASSERT_EQ(picture->Height(), 222);
  gridtest::Picture shown(333, 222);
  SendMessageW(chart->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(shown.dc()), PRF_CLIENT);
  int differing = 0;
  for (int y = 0; y < 222; ++y)
    for (int x = 0; x < 333; ++x) differing += picture->Pixel(x, y) != shown.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace
