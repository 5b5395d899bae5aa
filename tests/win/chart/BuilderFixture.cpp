#include "win/chart/BuilderFixture.h"

namespace charttest {

void BuilderTest::SetUp() {
  EventsTest::SetUp();
  form = std::make_unique<kit::TComponent>();
  summed = new kit::TListBox(form.get());
  summed->SetName(L"ListBox2");
  counted = new kit::TListBox(form.get());
  counted->SetName(L"ListBox3");
  chart.AddDiagram<kit::TdxChartXYDiagram>();  // as the chart form starts
}

void BuilderTest::SalesColumns() {
  sehir = AddColumn(L"Sehir", L"Şehir");
  ay = AddColumn(L"Ay", L"Ay");
  tutar = AddColumn(L"Tutar", L"Tutar", kit::TcxFloatValueType);
  adet = AddColumn(L"Adet", L"Adet", kit::TcxIntegerValueType);
}

kit::TcxDataSummaryItem *BuilderTest::GroupSummary(int itemIndex, kit::TcxSummaryKind kind) {
  core::DataSummary &summary = view->DataController.Summary;
  summary.FooterSummaryItems.Add(itemIndex, kind, L",0");
  kit::TcxDataSummaryItem *item = summary.DefaultGroupSummaryItems.Add(itemIndex, kind, L",0");
  item->Position = kit::spGroup;
  return item;
}

void BuilderTest::NoGroupSummaries() {
  core::TcxDataSummaryItems &items = view->DataController.Summary.DefaultGroupSummaryItems;
  while (items.Count() > 0) items.Delete(0);
}

void BuilderTest::GroupBy(std::initializer_list<kit::TcxGridColumn *> columns) {
  std::vector<int> items;
  for (kit::TcxGridColumn *c : columns) items.push_back(c->ItemIndex());
  view->DataController.SetGrouping(items);
}

std::vector<std::wstring> BuilderTest::Entries(const kit::TListBox &list) {
  std::vector<std::wstring> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Items(i));
  return out;
}

std::vector<std::wstring> BuilderTest::Arguments(int series) const {
  std::vector<std::wstring> out;
  const kit::TdxChartSeries *s = chart.Diagrams(0)->Series(series);
  for (int i = 0; i < s->Points.Count(); ++i) out.push_back(s->Points.Arguments(i));
  return out;
}

std::vector<double> BuilderTest::Values(int series) const {
  std::vector<double> out;
  const kit::TdxChartSeries *s = chart.Diagrams(0)->Series(series);
  for (int i = 0; i < s->Points.Count(); ++i) out.push_back(s->Points.Values(i));
  return out;
}

}  // namespace charttest
