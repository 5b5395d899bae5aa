// The chart control's content: diagrams, series and points, and when its window is repainted.
#include <gtest/gtest.h>
#include <windows.h>

#include "core/Exception.h"
#include "kit/chart/ChartControl.h"

namespace {

using namespace kit;

TEST(ChartModel, DiagramsAreAddedAndFreedInPlace) {
  TdxChartControl chart;
  EXPECT_EQ(chart.DiagramCount(), 0);
  EXPECT_EQ(chart.Diagrams(0), nullptr);
  TdxChartXYDiagram *xy = chart.AddDiagram<TdxChartXYDiagram>(L"Satışlar");
  TdxChartCustomDiagram *simple = chart.AddDiagram(TdxChartDiagramKind::Simple, L"");
  ASSERT_EQ(chart.DiagramCount(), 2);
  EXPECT_EQ(chart.Diagrams(0), xy);
  EXPECT_EQ(xy->Caption(), L"Satışlar");
  EXPECT_EQ(xy->Kind(), TdxChartDiagramKind::XY);
  EXPECT_NE(dynamic_cast<TdxChartSimpleDiagram *>(simple), nullptr);

  // Replacing the first diagram by one of the other kind, as a chart type change does.
  xy->Free();
  ASSERT_EQ(chart.DiagramCount(), 1);
  EXPECT_EQ(chart.Diagrams(0), simple);
  EXPECT_EQ(chart.Diagrams(-1), nullptr);
  EXPECT_EQ(chart.Diagrams(1), nullptr);
}

TEST(ChartModel, SeriesKeepTheirPointsAndTheLastCanBeFreed) {
  TdxChartControl chart;
  TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartXYDiagram>();
  TdxChartSeries *a = d->AddSeries(L"Tutar");
  TdxChartSeries *b = d->AddSeries();
  ASSERT_EQ(d->SeriesCount(), 2);
  EXPECT_EQ(b->Index(), 1);
  EXPECT_EQ(b->Caption(), L"");
  EXPECT_EQ(a->ViewClass(), TdxChartXYSeriesBarView);
  EXPECT_EQ(a->DataBindingClass(), TdxChartXYSeriesUnboundDataBinding);

  a->Points.Add(L"Ankara", 12.5);
  a->Points.Add(L"İzmir", -3);
  ASSERT_EQ(a->Points.Count(), 2);
  EXPECT_EQ(a->Points.Arguments(1), L"İzmir");
  EXPECT_DOUBLE_EQ(a->Points.Values(0), 12.5);
  EXPECT_THROW(a->Points.Items(2), core::Exception);
  a->Points.Clear();
  EXPECT_EQ(a->Points.Count(), 0);

  d->Series(d->SeriesCount() - 1)->Free();
  ASSERT_EQ(d->SeriesCount(), 1);
  EXPECT_EQ(d->Series(0), a);
  EXPECT_EQ(d->Series(1), nullptr);
}

TEST(ChartModel, AViewClassMustFitItsDiagram) {
  TdxChartControl chart;
  TdxChartSeries *xy = chart.AddDiagram<TdxChartXYDiagram>()->AddSeries();
  TdxChartSeries *simple = chart.AddDiagram<TdxChartSimpleDiagram>()->AddSeries();
  EXPECT_EQ(simple->ViewClass(), TdxChartSimpleSeriesPieView);
  EXPECT_EQ(simple->DataBindingClass(), TdxChartSimpleSeriesUnboundDataBinding);
  struct Case {
    TdxChartSeries *series;
    TdxChartSeriesViewClass view;
    bool fits;
  };
  const Case cases[] = {
      {xy, TdxChartXYSeriesLineView, true},           {xy, TdxChartXYSeriesBarView, true},
      {xy, TdxChartSimpleSeriesPieView, false},       {xy, TdxChartSimpleSeriesDoughnutView, false},
      {simple, TdxChartSimpleSeriesDoughnutView, true}, {simple, TdxChartSimpleSeriesPieView, true},
      {simple, TdxChartXYSeriesBarView, false},       {simple, TdxChartXYSeriesLineView, false},
  };
  for (const Case &c : cases) {
    const TdxChartSeriesViewClass before = c.series->ViewClass();
    if (c.fits) {
      c.series->SetViewClass(c.view);
      EXPECT_EQ(c.series->ViewClass(), c.view);
    } else {
      EXPECT_THROW(c.series->SetViewClass(c.view), core::Exception) << c.view;
      EXPECT_EQ(c.series->ViewClass(), before);
    }
  }
}

// A chart window in a host window, to see when the chart asks for a repaint.
class ChartWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 320, 240, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(host, nullptr);
    ShowWindow(host, SW_SHOWNOACTIVATE);  // a hidden window has no update region
    chart.SetBounds(0, 0, 300, 200);
    chart.SetParentWindow(host);
    ASSERT_NE(chart.Handle(), nullptr);
    Validate();
  }
  void TearDown() override {
    chart.SetParentWindow(nullptr);
    DestroyWindow(host);
  }
  void Validate() { ValidateRect(chart.Handle(), nullptr); }
  bool RepaintAsked() { return GetUpdateRect(chart.Handle(), nullptr, FALSE) != FALSE; }

  HWND host = nullptr;
  TdxChartControl chart;
};

TEST_F(ChartWindowTest, TheWindowIsAChartControlOfTheGivenBounds) {
  wchar_t name[64] = {};
  GetClassNameW(chart.Handle(), name, 64);
  EXPECT_STREQ(name, L"TdxChartControl");
  EXPECT_EQ(TdxChartControl::FromHandle(chart.Handle()), &chart);
  EXPECT_EQ(TdxChartControl::FromHandle(host), nullptr);
  RECT rc;
  GetClientRect(chart.Handle(), &rc);
  EXPECT_EQ(rc.right, 300);
  EXPECT_EQ(rc.bottom, 200);
  // Resized from outside (as an aligned control is): the control follows.
  MoveWindow(chart.Handle(), 0, 0, 250, 120, FALSE);
  EXPECT_EQ(chart.Width(), 250);
  EXPECT_EQ(chart.Height(), 120);
}

TEST_F(ChartWindowTest, ChangesOutsideAnUpdateRepaintAtOnce) {
  TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartXYDiagram>();
  EXPECT_TRUE(RepaintAsked());
  Validate();
  TdxChartSeries *s = d->AddSeries(L"A");
  EXPECT_TRUE(RepaintAsked());
  Validate();
  s->Points.Add(L"x", 1);
  EXPECT_TRUE(RepaintAsked());
  Validate();
  d->Free();
  EXPECT_TRUE(RepaintAsked());
}

TEST_F(ChartWindowTest, NestedUpdatesRepaintOnceAtTheOutermostEnd) {
  chart.BeginUpdate();
  chart.BeginUpdate();
  TdxChartCustomDiagram *d = chart.AddDiagram<TdxChartSimpleDiagram>();
  TdxChartSeries *s = d->AddSeries(L"Pasta");
  s->Points.Add(L"a", 2);
  chart.EndUpdate();
  EXPECT_TRUE(chart.IsUpdating());
  EXPECT_FALSE(RepaintAsked());
  d->Free();
  EXPECT_FALSE(RepaintAsked());
  chart.EndUpdate();
  EXPECT_FALSE(chart.IsUpdating());
  EXPECT_TRUE(RepaintAsked());
  // An EndUpdate too many is ignored.
  Validate();
  chart.EndUpdate();
  EXPECT_FALSE(chart.IsUpdating());
  chart.BeginUpdate();
  chart.AddDiagram<TdxChartXYDiagram>();
  EXPECT_FALSE(RepaintAsked());
  chart.EndUpdate();
  EXPECT_TRUE(RepaintAsked());
}

TEST_F(ChartWindowTest, TheControlOutlivesItsWindow) {
  chart.AddDiagram<TdxChartXYDiagram>()->AddSeries()->Points.Add(L"a", 1);
  DestroyWindow(host);
  host = nullptr;
  EXPECT_EQ(chart.Handle(), nullptr);
  chart.Diagrams(0)->Series(0)->Points.Add(L"b", 2);  // nothing to repaint, nothing fails
  EXPECT_EQ(chart.Diagrams(0)->Series(0)->Points.Count(), 2);
}

}  // namespace
