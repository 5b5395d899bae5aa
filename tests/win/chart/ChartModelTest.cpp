// The chart control's content: diagrams, series and points, and when its window is repainted.
#include <gtest/gtest.h>
#include <windows.h>

#include "core/Exception.h"
#include "kit/chart/ChartControl.h"
#include "kit/forms/Form.h"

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

// A chart control filling a form that is shown, to see when the chart asks for a repaint.
class ChartWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    chart = new TdxChartControl(&form);
    chart->SetParent(&form);
    chart->SetAlign(alClient);
    form.Show();
    ASSERT_NE(chart->Handle(), nullptr);
    Validate();
  }
  void Validate() { ValidateRect(chart->Handle(), nullptr); }
  bool RepaintAsked() { return GetUpdateRect(chart->Handle(), nullptr, FALSE) != FALSE; }

  TForm form;
  TdxChartControl *chart = nullptr;  // owned by the form
};

TEST_F(ChartWindowTest, TheWindowIsAChartControlOfTheControlsSize) {
  wchar_t name[64] = {};
  GetClassNameW(chart->Handle(), name, 64);
  EXPECT_STREQ(name, L"TdxChartControl");
  RECT rc;
  GetClientRect(chart->Handle(), &rc);
  EXPECT_EQ(rc.right, 300);
  EXPECT_EQ(rc.bottom, 200);
  EXPECT_EQ(chart->Width(), 300);
  EXPECT_EQ(chart->Height(), 200);
}

TEST_F(ChartWindowTest, ChangesOutsideAnUpdateRepaintAtOnce) {
  TdxChartCustomDiagram *d = chart->AddDiagram<TdxChartXYDiagram>();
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
  chart->BeginUpdate();
  chart->BeginUpdate();
  TdxChartCustomDiagram *d = chart->AddDiagram<TdxChartSimpleDiagram>();
  TdxChartSeries *s = d->AddSeries(L"Pasta");
  s->Points.Add(L"a", 2);
  chart->EndUpdate();
  EXPECT_TRUE(chart->IsUpdating());
  EXPECT_FALSE(RepaintAsked());
  d->Free();
  EXPECT_FALSE(RepaintAsked());
  chart->EndUpdate();
  EXPECT_FALSE(chart->IsUpdating());
  EXPECT_TRUE(RepaintAsked());
  // An EndUpdate too many is ignored.
  Validate();
  chart->EndUpdate();
  EXPECT_FALSE(chart->IsUpdating());
  chart->BeginUpdate();
  chart->AddDiagram<TdxChartXYDiagram>();
  EXPECT_FALSE(RepaintAsked());
  chart->EndUpdate();
  EXPECT_TRUE(RepaintAsked());
}

TEST_F(ChartWindowTest, TheControlOutlivesItsWindow) {
  chart->AddDiagram<TdxChartXYDiagram>()->AddSeries()->Points.Add(L"a", 1);
  form.DestroyHandle();
  EXPECT_EQ(chart->Handle(), nullptr);
  chart->Diagrams(0)->Series(0)->Points.Add(L"b", 2);  // nothing to repaint, nothing fails
  EXPECT_EQ(chart->Diagrams(0)->Series(0)->Points.Count(), 2);
}

// Diagrams of a layout belong to the form: freeing one takes it out of the chart and the form, and
// a chart that goes first leaves them to the form.
TEST(ChartComponents, ADiagramLeavesChartAndOwnerWhenFreed) {
  TForm form;
  auto *chart = new TdxChartControl(&form);
  auto *diagram = new TdxChartXYDiagram(&form);
  diagram->SetName(L"dxChartControl1XYDiagram1");
  EXPECT_EQ(diagram->Chart(), nullptr);
  EXPECT_TRUE(chart->InsertChild(diagram));
  EXPECT_FALSE(chart->InsertChild(new TdxChartControl(&form))) << "only diagrams go into a chart";
  ASSERT_EQ(chart->DiagramCount(), 1);
  EXPECT_EQ(diagram->Chart(), chart);
  EXPECT_EQ(form.FindComponent(L"dxChartControl1XYDiagram1"), diagram);
  diagram->Free();
  EXPECT_EQ(chart->DiagramCount(), 0);
  EXPECT_EQ(form.FindComponent(L"dxChartControl1XYDiagram1"), nullptr);

  auto *kept = new TdxChartSimpleDiagram(&form);
  chart->AttachDiagram(kept);
  TdxChartCustomDiagram *own = chart->AddDiagram<TdxChartXYDiagram>();
  EXPECT_EQ(own->Owner(), chart);
  delete chart;
  EXPECT_EQ(kept->Chart(), nullptr);
  EXPECT_EQ(kept->Owner(), &form);
}

}  // namespace
