// Column set-up through GridSutunEkle: type by code, name, number format, date grouping, summaries
// from the grid's settings, the view options, and the report of a field name that is no identifier.
#include "core/Exception.h"
#include "frame/Baglam.h"
#include "grid/GridSutunlari.h"
#include "win/hosting/HostingFixture.h"

namespace {

using hosting::HostingTest;
using kit::TcxGridColumn;

// One expected outcome per type code: the value type, the header alignment, the editor properties
// class and the cell alignment.
struct Beklenen {
  unsigned code;
  kit::TcxValueTypeClass type;
  kit::TAlignment header;
  kit::TcxPropertiesClass editor;
  kit::TAlignment cell;
};

// Each failure message carries the type code, so a failing row of the table can be identified.
void TuruDenetle(const TcxGridColumn &c, const Beklenen &b) {
  EXPECT_EQ(c.DataBinding.ValueTypeClass(), b.type) << b.code;
  EXPECT_EQ(c.HeaderAlignmentHorz, b.header) << b.code;
  EXPECT_EQ(c.PropertiesClass(), b.editor) << b.code;
  EXPECT_EQ(c.Properties.Alignment.Horz, b.cell) << b.code;
}

TEST_F(HostingTest, WithoutSettingsColumnsFollowTheirTypeCodeAndGetNoSummary) {
  const int g = Grid(L"CariHr_Q");
  const kit::TcxGridTableView &view = View(g);
  // With no column yet, the footer is off. After columns are added it is expected on, along with
  // the other view options checked below.
  EXPECT_FALSE(view.OptionsView.Footer);  // no column yet: the view's defaults

  using namespace kit;
  // Codes 6 and 37 expect a float currency column and 36 a date column. Codes 26 and 3 expect
  // integer columns. Codes 11, 0 and 40 all fall to a left-aligned string column.
  const Beklenen table[] = {
      {6, TcxFloatValueType, taRightJustify, TcxCurrencyEditProperties, taRightJustify},
      {37, TcxFloatValueType, taRightJustify, TcxCurrencyEditProperties, taRightJustify},
      {36, TcxDateTimeValueType, taLeftJustify, TcxNoProperties, taLeftJustify},
      {26, TcxIntegerValueType, taRightJustify, TcxTextEditProperties, taRightJustify},
      {3, TcxIntegerValueType, taRightJustify, TcxTextEditProperties, taRightJustify},
      {11, TcxStringValueType, taLeftJustify, TcxTextEditProperties, taLeftJustify},
      {0, TcxStringValueType, taLeftJustify, TcxTextEditProperties, taLeftJustify},
      {40, TcxStringValueType, taLeftJustify, TcxTextEditProperties, taLeftJustify},
  };
  int index = 0;
  for (const Beklenen &b : table) {
    // The return value is the new column's position. The field names F0, F1 and so on keep every
    // name distinct.
    EXPECT_EQ(GridSutunEkleW(g, L"Ba\u015fl\u0131k", L"F" + std::to_wstring(index), b.code), index);
    const TcxGridColumn &c = Column(g, index);
    TuruDenetle(c, b);
    EXPECT_EQ(c.Caption(), L"Ba\u015fl\u0131k");
    EXPECT_EQ(c.Name(), L"Col_F" + std::to_wstring(index));
    ++index;
  }
  // With no settings, the currency column gets two decimals and the date column is grouped by
  // date.
  EXPECT_EQ(Column(g, 0).Properties.DisplayFormat, L",0.00");
  EXPECT_EQ(Column(g, 2).DateTimeGrouping(), core::dtgByDate);
  // An empty field name is accepted and named Col_Idx_<index>, here Col_Idx_8.
  EXPECT_EQ(GridSutunEkleW(g, L"", L"", 1), index);
  EXPECT_EQ(Column(g, index).Name(), L"Col_Idx_" + std::to_wstring(index));

  // With no grid section, no summary item is made, though the footer is shown.
  EXPECT_EQ(view.DataController.Summary.FooterSummaryItems.Count(), 0);
  EXPECT_EQ(view.DataController.Summary.DefaultGroupSummaryItems.Count(), 0);
  EXPECT_TRUE(view.OptionsView.Footer);
  EXPECT_EQ(view.OptionsView.GroupFooters, kit::gfAlwaysVisible);
  EXPECT_TRUE(view.OptionsView.GroupByBox);
  EXPECT_TRUE(view.OptionsCustomize.ColumnHiding);
  EXPECT_TRUE(view.OptionsCustomize.ColumnMoving);
  EXPECT_TRUE(view.OptionsCustomize.ColumnsQuickCustomization);
}

// The field lists match column fields regardless of case. A column in both lists gets only a sum,
// and a repeated field gets an item of its own. Of the seven columns, five get items, so the date
// column 2 and KPB_BTUT (6) get none.
TEST_F(HostingTest, TheGridSettingsGiveFormatGroupingAndSummaryPairs) {
  AyarDosyasi(
      "[GenelAyarlar]\r\nOndalikBasamak=3\r\nTarihGruplamaTuru=Ay\r\n"
      "[CariHr_Q_Ayarlar]\r\nToplanacakSutunlar=kpb_atut,ACIKLAMA,IKISI\r\nSayilacakSutunlar=EVRAK_NO,IKISI\r\n");
  const int g = Grid(L"CariHr_Q");
  EXPECT_EQ(GridSutunEkleW(g, L"Alacak", L"KPB_ATUT", 7), 0);
  EXPECT_EQ(GridSutunEkleW(g, L"Evrak", L"evrak_no", 1), 1);
  EXPECT_EQ(GridSutunEkleW(g, L"Tarih", L"TARIHI", 36), 2);
  EXPECT_EQ(GridSutunEkleW(g, L"A\u00e7\u0131klama", L"ACIKLAMA", 1), 3);  // a text column is summed too
  EXPECT_EQ(GridSutunEkleW(g, L"\u0130kisi", L"IKISI", 3), 4);             // in both lists: the sum only
  EXPECT_EQ(GridSutunEkleW(g, L"Tekrar", L"KPB_ATUT", 7), 5);              // the same field again
  EXPECT_EQ(GridSutunEkleW(g, L"Bor\u00e7", L"KPB_BTUT", 7), 6);

  // OndalikBasamak=3 gives ",0.000", and TarihGruplamaTuru=Ay groups by month.
  EXPECT_EQ(Column(g, 0).Properties.DisplayFormat, L",0.000");
  EXPECT_EQ(Column(g, 2).DateTimeGrouping(), core::dtgByMonth);

  const core::DataSummary &s = View(g).DataController.Summary;
  struct Ozet {
    int item;
    core::TcxSummaryKind kind;
    const wchar_t *format;
  } beklenen[] = {{0, core::skSum, L",0.000"}, {1, core::skCount, L"0"}, {3, core::skSum, L",0.000"},
                  {4, core::skSum, L",0.000"}, {5, core::skSum, L",0.000"}};
  // The footer list and the group list hold the same five items in the same order; the group items
  // are placed in the group rows.
  ASSERT_EQ(s.FooterSummaryItems.Count(), 5);
  ASSERT_EQ(s.DefaultGroupSummaryItems.Count(), 5);
  for (int i = 0; i < 5; ++i) {
    for (const core::TcxDataSummaryItem *item : {s.FooterSummaryItems[i], s.DefaultGroupSummaryItems[i]}) {
      EXPECT_EQ(item->ItemIndex, beklenen[i].item) << i;
      EXPECT_EQ(item->Kind, beklenen[i].kind) << i;
      // A count uses the format "0", while a sum takes the column's number format.
      EXPECT_EQ(item->Format, beklenen[i].format) << i;
    }
    EXPECT_EQ(s.DefaultGroupSummaryItems[i]->Position, core::spGroup);
  }
}

// Traced cases: 0 places gives ",0", and -1 also gives ",0". A non-number gives the default 2
// places, and 1000000 is capped at 15 places. "ay" in lower case and an empty value both give
// dtgDefault, while a missing key gives dtgByDate.
TEST_F(HostingTest, DecimalPlacesAndDateGroupingFromTheGeneralSection) {
  struct {
    const char *genel;
    const wchar_t *format;
    core::TcxDataDateTimeGrouping grouping;
  } cases[] = {
      {"OndalikBasamak=0\r\nTarihGruplamaTuru=Y\xC4\xB1l", L",0", core::dtgByYear},
      {"OndalikBasamak=-1\r\nTarihGruplamaTuru=ay", L",0", core::dtgDefault},
      {"OndalikBasamak=abc\r\nTarihGruplamaTuru=", L",0.00", core::dtgDefault},
      {"OndalikBasamak=1000000", L",0.000000000000000", core::dtgByDate},  // the most places a double shows
      {"", L",0.00", core::dtgByDate},
  };
  for (auto &c : cases) {
    // Each case writes a new file and creates a new grid G, whose creation reads the settings
    // again and replaces the entry for G.
    AyarDosyasi(std::string("[GenelAyarlar]\r\n") + c.genel + "\r\n");
    const int g = Grid(L"G");
    GridSutunEkleW(g, L"Tutar", L"TUTAR", 6);
    GridSutunEkleW(g, L"Tarih", L"TARIH", 36);
    EXPECT_EQ(Column(g, 0).Properties.DisplayFormat, c.format) << c.genel;
    EXPECT_EQ(Column(g, 1).DateTimeGrouping(), c.grouping) << c.genel;
  }
}

// The call returns -1 but leaves a column with its caption, no name and the string type. The
// summary setting is not applied and the footer stays off. The field name is reported both as the
// context's last message and in the log file.
TEST_F(HostingTest, AFieldNameThatIsNoIdentifierIsReportedAndLeavesACaptionOnlyColumn) {
  AyarDosyasi("[G_Ayarlar]\r\nToplanacakSutunlar=BAD NAME\r\n");
  const int g = Grid(L"G");
  EXPECT_EQ(GridSutunEkleW(g, L"K\u00f6t\u00fc", L"BAD NAME", 6), -1);
  const TcxGridColumn &c = Column(g, 0);
  EXPECT_EQ(c.Caption(), L"K\u00f6t\u00fc");
  EXPECT_EQ(c.Name(), L"");
  EXPECT_EQ(c.DataBinding.ValueTypeClass(), kit::TcxStringValueType);
  EXPECT_FALSE(View(g).OptionsView.Footer);
  EXPECT_EQ(View(g).DataController.Summary.FooterSummaryItems.Count(), 0);
  ASSERT_NE(Baglam(), nullptr);
  EXPECT_FALSE(Baglam()->SonMesaj.empty());
  const std::string log = sandbox::ReadFileBytes(sandbox::Path(L"Velmora_Log.txt"));
  EXPECT_NE(log.find("BAD NAME"), std::string::npos) << log;

  // The failed column still holds index 0, so the next column gets index 1.
  EXPECT_EQ(GridSutunEkleW(g, L"Sonraki", L"", 1), 1);  // the caption-only column keeps its index
  EXPECT_EQ(Column(g, 1).Name(), L"Col_Idx_1");
}

// Indexes outside the grid list return -1 with no log file written. The one grid that exists gets
// no column.
TEST_F(HostingTest, AnInvalidGridIndexGivesMinusOneSilently) {
  Grid(L"G");
  for (int index : {-1, 1, 1000}) EXPECT_EQ(GridSutunEkleW(index, L"A", L"A", 1), -1) << index;
  EXPECT_FALSE(sandbox::FileExists(sandbox::Path(L"Velmora_Log.txt")));
  EXPECT_EQ(View(0).ColumnCount(), 0);
}

}  // namespace
