// The chart builder on a real grouped grid: points per deepest group, their labels and values, the
// chart type, and the two lists it refills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/text/DateTime.h"
#include "support/Sandbox.h"

#include "commands/GrafikOlusturucu.h"
#include "win/chart/BuilderFixture.h"

namespace {

using charttest::BuilderTest;
using core::Variant;
using V = std::vector<std::wstring>;

Variant S(const wchar_t *s) { return Variant::Str(s); }
Variant D(double d) { return Variant::Dbl(d); }
Variant I(int i) { return Variant::Int(i); }

class GrafikOlusturTest : public BuilderTest {
 protected:
  void SetUp() override {
    BuilderTest::SetUp();
    CreateGrid();
    SalesColumns();
    Load({
        {S(L"Ankara"), S(L"Ocak"), D(10), I(1)},
        {S(L"Ankara"), S(L"Ocak"), D(5), I(2)},
        {S(L"Ankara"), S(L"Şubat"), D(7), I(3)},
        {S(L"İzmir"), S(L"Ocak"), Variant(), I(4)},
        {S(L""), S(L"Mart"), D(2), I(5)},
    });
  }
};

TEST_F(GrafikOlusturTest, TwoGroupingLevelsGiveOnePointPerDeepestGroupWithItsPath) {
  GroupBy({sehir, ay});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  GroupSummary(-1, kit::skCount);  // counts records, linked to no column
  GrafikOlustur(form.get(), view, &chart, L"Bar Grafik");

  ASSERT_EQ(chart.DiagramCount(), 1);
  const kit::TdxChartCustomDiagram &d = *chart.Diagrams(0);
  EXPECT_EQ(d.Kind(), kit::TdxChartDiagramKind::XY);
  EXPECT_TRUE(d.Legend.Visible);
  ASSERT_EQ(d.SeriesCount(), 2);
  EXPECT_EQ(d.Series(0)->Caption(), L"Tutar");
  EXPECT_EQ(d.Series(1)->Caption(), L"Özet 2");
  const V paths{L"(Boş) - Mart", L"Ankara - Ocak", L"Ankara - Şubat", L"İzmir - Ocak"};
  EXPECT_EQ(Arguments(0), paths);
  EXPECT_EQ(Arguments(1), paths);
  EXPECT_EQ(Values(0), (std::vector<double>{2, 15, 7, 0})) << "a bar chart keeps a value of 0";
  EXPECT_EQ(Values(1), (std::vector<double>{1, 2, 1, 1}));
  for (int s = 0; s < 2; ++s) {
    const kit::TdxChartSeries &series = *d.Series(s);
    EXPECT_EQ(series.ViewClass(), kit::TdxChartXYSeriesBarView);
    EXPECT_EQ(series.DataBindingClass(), kit::TdxChartXYSeriesUnboundDataBinding);
    EXPECT_EQ(series.DataBinding.ArgumentField.ValueType, kit::TdxChartStringValueType);
    EXPECT_TRUE(series.View.ValueLabels.Visible);
    EXPECT_EQ(series.View.ValueLabels.TextFormat, L"{V:#,##0}");
    EXPECT_EQ(series.View.ValueLabels.Font.Size, 9);
    EXPECT_TRUE(series.View.ValueLabels.Font.Bold);
  }
}

TEST_F(GrafikOlusturTest, TheChartTypeTextChoosesDiagramAndView) {
  struct Case {
    const wchar_t *text;
    kit::TdxChartDiagramKind kind;
    kit::TdxChartSeriesViewClass view;
  };
  const Case cases[] = {
      {L"Pasta Grafik", kit::TdxChartDiagramKind::Simple, kit::TdxChartSimpleSeriesPieView},
      {L"Simit Grafik", kit::TdxChartDiagramKind::Simple, kit::TdxChartSimpleSeriesDoughnutView},
      {L"Çizgi Grafik", kit::TdxChartDiagramKind::XY, kit::TdxChartXYSeriesLineView},
      {L"Bar Grafik", kit::TdxChartDiagramKind::XY, kit::TdxChartXYSeriesBarView},
      {L"Pasta Grafik", kit::TdxChartDiagramKind::Simple, kit::TdxChartSimpleSeriesPieView},
      {L"", kit::TdxChartDiagramKind::XY, kit::TdxChartXYSeriesBarView},
      {L"pasta grafik", kit::TdxChartDiagramKind::XY, kit::TdxChartXYSeriesBarView},
      {L"Alan Grafik", kit::TdxChartDiagramKind::XY, kit::TdxChartXYSeriesBarView},
  };
  GroupBy({sehir});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  for (const Case &c : cases) {
    GrafikOlustur(form.get(), view, &chart, c.text);
    ASSERT_EQ(chart.DiagramCount(), 1) << c.text;
    const kit::TdxChartCustomDiagram &d = *chart.Diagrams(0);
    EXPECT_EQ(d.Kind(), c.kind) << c.text;
    ASSERT_EQ(d.SeriesCount(), 1);
    EXPECT_EQ(d.Series(0)->ViewClass(), c.view) << c.text;
    const bool simple = c.kind == kit::TdxChartDiagramKind::Simple;
    EXPECT_EQ(d.Series(0)->DataBindingClass(), simple ? kit::TdxChartSimpleSeriesUnboundDataBinding
                                                      : kit::TdxChartXYSeriesUnboundDataBinding);
    EXPECT_EQ(d.Series(0)->View.ValueLabels.TextFormat, simple ? L"{A}: {V:#,##0}" : L"{V:#,##0}");
  }
}

TEST_F(GrafikOlusturTest, APieLeavesOutValuesNotAboveZeroAndNamesTheSeriesInEachArgument) {
  view->DataController.SetValue(4, tutar->ItemIndex(), D(-3));
  GroupBy({sehir});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  for (const wchar_t *type : {L"Pasta Grafik", L"Simit Grafik"}) {
    GrafikOlustur(form.get(), view, &chart, type);
    EXPECT_EQ(Arguments(), (V{L"Ankara | Tutar"})) << type << ": (Boş) has -3, İzmir 0";
    EXPECT_EQ(Values(), (std::vector<double>{22}));
  }
  GrafikOlustur(form.get(), view, &chart, L"Çizgi Grafik");
  EXPECT_EQ(Arguments(), (V{L"(Boş)", L"Ankara", L"İzmir"}));
  EXPECT_EQ(Values(), (std::vector<double>{-3, 22, 0}));
}

TEST_F(GrafikOlusturTest, EveryKindIsComputedFromTheRecordsWithEmptyCellsAsZero) {
  // Ankara: amounts 10, 5, 7; İzmir: an empty amount and 4.
  Load({
      {S(L"Ankara"), S(L"1.234,5"), D(10), I(1)},
      {S(L"Ankara"), S(L"x"), D(5), I(2)},
      {S(L"Ankara"), S(L"12 TL"), D(7), I(3)},
      {S(L"İzmir"), S(L""), Variant(), I(4)},
      {S(L"İzmir"), S(L"4"), D(4), I(5)},
  });
  GroupBy({sehir});
  struct Case {
    int item;
    kit::TcxSummaryKind kind;
    std::vector<double> values;  // Ankara, İzmir
  };
  const Case cases[] = {
      {tutar->ItemIndex(), kit::skSum, {22, 4}},
      {tutar->ItemIndex(), kit::skMin, {5, 0}},
      {tutar->ItemIndex(), kit::skMax, {10, 4}},
      {tutar->ItemIndex(), kit::skAverage, {22.0 / 3, 2}},
      {tutar->ItemIndex(), kit::skCount, {3, 2}},
      {tutar->ItemIndex(), kit::skNone, {0, 0}},
      {ay->ItemIndex(), kit::skSum, {1234.5 + 0 + 12, 4}},  // texts read as numbers
      {-1, kit::skSum, {0, 0}},
      {-1, kit::skCount, {3, 2}},
  };
  for (const Case &c : cases) {
    NoGroupSummaries();
    GroupSummary(c.item, c.kind);
    GrafikOlustur(form.get(), view, &chart, L"Bar Grafik");
    ASSERT_EQ(Values().size(), 2u);
    EXPECT_NEAR(Values()[0], c.values[0], 1e-9) << "kind " << c.kind << " item " << c.item;
    EXPECT_NEAR(Values()[1], c.values[1], 1e-9) << "kind " << c.kind << " item " << c.item;
  }
}

TEST_F(GrafikOlusturTest, TheListsAreRefilledFromTheGroupSummaries) {
  kit::TcxGridColumn *kisa = AddColumn(L"", L"");
  kisa->SetName(L"Abc");
  summed->Add(L"eski");
  counted->Add(L"eski");
  GroupBy({sehir});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  GroupSummary(adet->ItemIndex(), kit::skCount);
  GroupSummary(adet->ItemIndex(), kit::skMax);
  GroupSummary(kisa->ItemIndex(), kit::skSum);
  GroupSummary(ay->ItemIndex(), kit::skAverage);
  GroupSummary(-1, kit::skCount);
  GrafikOlustur(form.get(), view, &chart, L"Bar Grafik");
  EXPECT_EQ(Entries(*summed), (V{L"Tutar", L"Abc"}));
  EXPECT_EQ(Entries(*counted), (V{L"Adet"}));
  const kit::TdxChartCustomDiagram &d = *chart.Diagrams(0);
  ASSERT_EQ(d.SeriesCount(), 6);
  const V captions{L"Tutar", L"Adet", L"Adet", L"Özet 4", L"Ay", L"Özet 6"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(d.Series(i)->Caption(), captions[static_cast<size_t>(i)]) << i;

  // Fewer summaries: the series beyond them go, the lists follow.
  view->DataController.Summary.DefaultGroupSummaryItems.Delete(0);
  view->DataController.Summary.DefaultGroupSummaryItems.Delete(0);
  GrafikOlustur(form.get(), view, &chart, L"Bar Grafik");
  EXPECT_EQ(chart.Diagrams(0)->SeriesCount(), 4);
  EXPECT_EQ(Entries(*summed), (V{L"Abc"}));
  EXPECT_TRUE(Entries(*counted).empty());
}

TEST_F(GrafikOlusturTest, NothingChangesWithoutGroupsSummariesOrView) {
  kit::TdxChartSeries *before = chart.Diagrams(0)->AddSeries(L"önce");
  before->Points.Add(L"a", 1);
  summed->Add(L"Tutar");
  counted->Add(L"Adet");
  auto unchanged = [&](const char *what) {
    ASSERT_EQ(chart.DiagramCount(), 1) << what;
    ASSERT_EQ(chart.Diagrams(0)->SeriesCount(), 1) << what;
    EXPECT_EQ(chart.Diagrams(0)->Series(0), before) << what;
    EXPECT_EQ(before->Points.Count(), 1) << what;
    EXPECT_EQ(Entries(*summed), (V{L"Tutar"})) << what;
    EXPECT_EQ(Entries(*counted), (V{L"Adet"})) << what;
  };
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  GrafikOlustur(form.get(), view, &chart, L"Pasta Grafik");
  unchanged("not grouped");
  GroupBy({sehir});
  NoGroupSummaries();
  GrafikOlustur(form.get(), view, &chart, L"Pasta Grafik");
  unchanged("no group summary");
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  GrafikOlustur(form.get(), nullptr, &chart, L"Pasta Grafik");
  GrafikOlustur(form.get(), view, nullptr, L"Pasta Grafik");
  unchanged("no view or chart");
  view->DataController.SetRecordCount(0);
  GrafikOlustur(form.get(), view, &chart, L"Pasta Grafik");
  unchanged("no rows");
}

TEST_F(GrafikOlusturTest, ASecondDiagramOfTheRightKindIsNotTouchedWhenTheFirstIsReplaced) {
  GroupBy({sehir});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  chart.AddDiagram<kit::TdxChartXYDiagram>(L"ikinci");
  GrafikOlustur(form.get(), view, &chart, L"Pasta Grafik");
  // The first (XY) diagram went; the XY diagram now first is not a simple one: no series are built.
  ASSERT_EQ(chart.DiagramCount(), 1);
  EXPECT_EQ(chart.Diagrams(0)->Caption(), L"ikinci");
  EXPECT_EQ(chart.Diagrams(0)->SeriesCount(), 0);
  EXPECT_FALSE(chart.IsUpdating());
}

// Date group values are labelled by the stored date grouping kind, whatever the column groups by.
TEST_F(BuilderTest, DateGroupsAreLabelledByTheStoredKind) {
  CreateGrid();
  kit::TcxGridColumn *tarih = AddColumn(L"Tarih", L"Tarih", kit::TcxDateTimeValueType);
  kit::TcxGridColumn *tutarSutunu = AddColumn(L"Tutar", L"Tutar", kit::TcxFloatValueType);
  double jan5 = 0, feb14 = 0, old = 0;
  ASSERT_TRUE(core::text::TryEncodeDate(2024, 1, 5, jan5));
  ASSERT_TRUE(core::text::TryEncodeDate(2024, 2, 14, feb14));
  ASSERT_TRUE(core::text::TryEncodeDate(1453, 5, 29, old));
  Load({{Variant::Date(jan5 + 0.5), D(1)}, {Variant::Date(feb14), D(2)}, {Variant::Date(old), D(3)}});
  tarih->SetDateTimeGrouping(kit::dtgByDate);
  GroupBy({tarih});
  GroupSummary(tutarSutunu->ItemIndex(), kit::skSum);
  struct Case {
    std::initializer_list<const char *> settings;  // empty: no settings file
    V labels;
  };
  const Case cases[] = {
      {{"[GenelAyarlar]", "TarihGruplamaTuru=Ay"}, {L"Mayıs 1453", L"Ocak 2024", L"Şubat 2024"}},
      {{"[GenelAyarlar]", "TarihGruplamaTuru=Yıl"}, {L"1453", L"2024", L"2024"}},
      {{"[GenelAyarlar]", "TarihGruplamaTuru=Gün"}, {L"29 Mayıs 1453", L"05 Ocak 2024", L"14 Şubat 2024"}},
      {{"[GenelAyarlar]", "TarihGruplamaTuru=ay"}, {L"29 Mayıs 1453", L"05 Ocak 2024", L"14 Şubat 2024"}},
      {{"[GenelAyarlar]", "TarihGruplamaTuru=Yil"}, {L"29 Mayıs 1453", L"05 Ocak 2024", L"14 Şubat 2024"}},
      {{"[Baska]", "TarihGruplamaTuru=Ay"}, {L"29 Mayıs 1453", L"05 Ocak 2024", L"14 Şubat 2024"}},
  };
  for (const Case &c : cases) {
    eventstest::WriteSettingsFile(c.settings);
    GrafikOlustur(form.get(), view, &chart, L"Bar Grafik");
    EXPECT_EQ(Arguments(), c.labels) << *(c.settings.begin() + 1);
  }
  DeleteFileW(sandbox::Path(L"Velmora_Ayarlari.ini").c_str());
  GrafikOlustur(form.get(), view, &chart, L"Bar Grafik");
  EXPECT_EQ(Arguments(), (V{L"29 Mayıs 1453", L"05 Ocak 2024", L"14 Şubat 2024"})) << "no settings file";
}

TEST_F(GrafikOlusturTest, GroupRecordsAreCollectedThroughEveryLevel) {
  GroupBy({sehir, ay});
  const core::DataController &data = view->DataController;
  std::vector<GrupGirdisi> groups;
  GrupEtiketleriniTopla(&data, -1, L"", L"dd mmmm yyyy", groups);
  ASSERT_EQ(groups.size(), 4u);
  // The first-level group "Ankara" holds the records of both its months.
  const int ankara = data.Groups.ParentDataGroupIndex(groups[1].VeriGrupIndeksi);
  std::vector<int> records;
  GrupKayitlariniTopla(&data, ankara, records);
  std::sort(records.begin(), records.end());
  EXPECT_EQ(records, (std::vector<int>{0, 1, 2}));
  records.clear();
  GrupKayitlariniTopla(&data, groups[2].VeriGrupIndeksi, records);
  EXPECT_EQ(records, (std::vector<int>{2}));
  GrupKayitlariniTopla(nullptr, 0, records);
  EXPECT_EQ(records.size(), 1u);

  kit::TcxDataSummaryItem sum;
  sum.ItemIndex = tutar->ItemIndex();
  sum.Kind = kit::skSum;
  EXPECT_DOUBLE_EQ(GrupOzetiHesapla(view, ankara, &sum), 22);
  EXPECT_DOUBLE_EQ(GrupOzetiHesapla(nullptr, ankara, &sum), 0);
  EXPECT_DOUBLE_EQ(GrupOzetiHesapla(view, ankara, nullptr), 0);
  EXPECT_DOUBLE_EQ(GrupOzetiHesapla(view, 999, &sum), 0) << "an invalid group is an error, dropped";
}

}  // namespace
