// The grid's active view as a workbook: header row, typed cells, group rows with outline levels,
// collapsed groups, footer, and the file the export writes.
#include "kit/grid/ExcelExport.h"

#include "core/Exception.h"

#include "win/export/ExportFixture.h"

namespace exporttest {
namespace {

using core::xlsx::CellKind;
using core::xlsx::Sheet;

TEST_F(ExportTest, PlainGridGivesHeaderAndTypedCells) {
  const int g = SalesGrid();
  const Sheet s = kit::ExportViewToSheet(View(g), {});
  ASSERT_EQ(s.RowCount(), 5);
  EXPECT_EQ(s.FrozenRows, 1);
  const wchar_t *captions[] = {L"Cari", L"Şehir", L"Tutar", L"Adet", L"Tarih"};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(CellValue(s, 0, c), captions[c]);
    EXPECT_TRUE(IsBold(s, 0, c));
  }
  struct Expect { int row, column; CellKind kind; const wchar_t *value, *format; };
  const Expect cells[] = {
      {1, 0, CellKind::Text, L"A <&>", L""},
      {1, 2, CellKind::Number, L"10.5", L"#,##0.00"},
      {3, 2, CellKind::Number, L"1234.5", L"#,##0.00"},
      {1, 3, CellKind::Number, L"1", L"0"},
      {1, 4, CellKind::Date, L"45292", L"dd.mm.yyyy"},
      {3, 4, CellKind::Date, L"45294.4375", L"dd.mm.yyyy hh:mm:ss"},
      {4, 2, CellKind::Number, L"0", L"#,##0.00"},  // the loader stores 0 for an empty decimal
      {4, 4, CellKind::Empty, L"", L""},
  };
  for (const Expect &e : cells) {
    SCOPED_TRACE(core::xlsx::CellReference(e.row, e.column));
    const core::xlsx::Cell *c = s.FindCell(e.row, e.column);
    EXPECT_EQ(c ? c->Kind : CellKind::Empty, e.kind);
    EXPECT_EQ(CellValue(s, e.row, e.column), e.value);
    EXPECT_EQ(c ? s.Format(c->Format) : L"", e.format);
    EXPECT_FALSE(IsBold(s, e.row, e.column));
  }
}

TEST_F(ExportTest, DisplayTextsAndTheSelectedRecordOnly) {
  const int g = SalesGrid();
  kit::TcxGridExportSettings texts;
  texts.UseNativeFormat = false;
  Sheet s = kit::ExportViewToSheet(View(g), texts);
  // Every cell as the grid shows it (Turkish separators), as text.
  EXPECT_EQ(CellValue(s, 3, 2), L"1.234,50");
  EXPECT_EQ(CellValue(s, 1, 4), L"01.01.2024");
  EXPECT_EQ(s.FindCell(1, 3)->Kind, CellKind::Text);

  Data(g).SetFocusedRowIndex(Data(g).RowIndexOfRecord(2));
  kit::TcxGridExportSettings selected;
  selected.SaveAll = false;
  s = kit::ExportViewToSheet(View(g), selected);
  ASSERT_EQ(s.RowCount(), 2);
  EXPECT_EQ(CellValue(s, 1, 0), L"C");
}

TEST_F(ExportTest, DisplayOrderAndHiddenColumnsAreFollowed) {
  const int g = SalesGrid();
  kit::TcxGridColumn &tarih = Column(g, 4), &sehir = Column(g, 1);
  tarih.SetIndex(0);
  sehir.SetVisible(false);
  const Sheet s = kit::ExportViewToSheet(View(g), {});
  EXPECT_EQ(CellValue(s, 0, 0), L"Tarih");
  EXPECT_EQ(CellValue(s, 0, 1), L"Cari");
  EXPECT_EQ(CellValue(s, 0, 2), L"Tutar");
  EXPECT_EQ(CellValue(s, 0, 4), L"");
  EXPECT_EQ(CellValue(s, 2, 1), L"B");
}

TEST_F(ExportTest, GroupsAreWrittenCollapsedAsOnScreenOrAllExpanded) {
  const int g = SalesGrid();
  GroupByCity(g);
  core::DataController &data = Data(g);
  const int ankara = data.Groups.ChildDataGroupIndex(-1, 0);

  struct Row { const wchar_t *a, *b; int outline; bool hidden, collapsed, bold; };
  // Şehir is hidden while grouped by it: columns Cari, Tutar, Adet, Tarih.
  const auto rows = [](bool expand) {
    return std::vector<Row>{
        {L"Cari", L"Tutar", 0, false, false, true},
        {L"Şehir : Ankara", L"20", 0, false, !expand, true},
        {L"B", L"20", 1, !expand, false, false},
        {L"D", L"0", 1, !expand, false, false},
        {L"Şehir : Izmir", L"1245", 0, false, false, true},
        {L"A <&>", L"10.5", 1, false, false, false},
        {L"C", L"1234.5", 1, false, false, false},
        {L"", L"1265", 0, false, false, true},  // footer: the sum under Tutar
    };
  };
  for (bool expand : {false, true}) {
    SCOPED_TRACE(expand ? "Expand" : "as on screen");
    kit::TcxGridExportSettings settings;
    settings.Expand = expand;
    const Sheet s = kit::ExportViewToSheet(View(g), settings);
    const std::vector<Row> expected = rows(expand);
    ASSERT_EQ(s.RowCount(), static_cast<int>(expected.size()));
    for (int r = 0; r < s.RowCount(); ++r) {
      SCOPED_TRACE(r + 1);
      const Row &e = expected[static_cast<std::size_t>(r)];
      EXPECT_EQ(CellValue(s, r, 0), e.a);
      EXPECT_EQ(CellValue(s, r, 1), e.b);
      EXPECT_EQ(s.FindRow(r)->OutlineLevel, e.outline);
      EXPECT_EQ(s.FindRow(r)->Hidden, e.hidden);
      EXPECT_EQ(s.FindRow(r)->Collapsed, e.collapsed);
      EXPECT_EQ(IsBold(s, r, 1), e.bold);
    }
    // The count of Adet under its column in the footer line.
    EXPECT_EQ(CellValue(s, 7, 2), L"4");
    EXPECT_EQ(s.Format(s.FindCell(1, 1)->Format), L"#,##0.00");
  }
  // The grid itself is left as it was.
  EXPECT_FALSE(data.IsGroupExpanded(ankara));
}

TEST_F(ExportTest, GroupFooterRowsFollowTheViewsMode) {
  const int g = SalesGrid();
  GroupByCity(g);
  core::TcxDataSummaryItem *count = Data(g).Summary.DefaultGroupSummaryItems.Add(3, core::skCount, L"0");
  count->Position = core::spFooter;
  // Column A of each row, the count under Adet (column C), the outline level and the hidden flag.
  struct Row { const wchar_t *a, *c; int outline; bool hidden; };
  struct Case { kit::TcxGridGroupFootersMode mode; std::vector<Row> rows; };
  const Case cases[] = {
      {kit::gfAlwaysVisible,  // the collapsed group's footer stays in sight
       {{L"Cari", L"Adet", 0, false}, {L"Şehir : Ankara", L"", 0, false}, {L"B", L"2", 1, true},
        {L"D", L"4", 1, true}, {L"", L"2", 0, false}, {L"Şehir : Izmir", L"", 0, false},
        {L"A <&>", L"1", 1, false}, {L"C", L"3", 1, false}, {L"", L"2", 0, false}, {L"", L"4", 0, false}}},
      {kit::gfVisibleWhenExpanded,  // only the expanded group has one, inside its outline group
       {{L"Cari", L"Adet", 0, false}, {L"Şehir : Ankara", L"", 0, false}, {L"B", L"2", 1, true},
        {L"D", L"4", 1, true}, {L"Şehir : Izmir", L"", 0, false}, {L"A <&>", L"1", 1, false},
        {L"C", L"3", 1, false}, {L"", L"2", 1, false}, {L"", L"4", 0, false}}},
      {kit::gfInvisible,
       {{L"Cari", L"Adet", 0, false}, {L"Şehir : Ankara", L"", 0, false}, {L"B", L"2", 1, true},
        {L"D", L"4", 1, true}, {L"Şehir : Izmir", L"", 0, false}, {L"A <&>", L"1", 1, false},
        {L"C", L"3", 1, false}, {L"", L"4", 0, false}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    View(g).OptionsView.GroupFooters = c.mode;
    const Sheet s = kit::ExportViewToSheet(View(g), {.Expand = false});
    ASSERT_EQ(s.RowCount(), static_cast<int>(c.rows.size()));
    for (int r = 0; r < s.RowCount(); ++r) {
      SCOPED_TRACE(r + 1);
      const Row &e = c.rows[static_cast<std::size_t>(r)];
      EXPECT_EQ(CellValue(s, r, 0), e.a);
      EXPECT_EQ(CellValue(s, r, 2), e.c);
      EXPECT_EQ(s.FindRow(r)->OutlineLevel, e.outline);
      EXPECT_EQ(s.FindRow(r)->Hidden, e.hidden);
    }
  }
}

TEST_F(ExportTest, FileGetsTheXlsxExtensionAndReadsBack) {
  const int g = SalesGrid();
  struct Case { std::wstring chosen, written; };
  const Case cases[] = {
      {L"rapor.txt", L"rapor.xlsx"},
      {L"rapor2", L"rapor2.xlsx"},
      {L"a.b.xlsx", L"a.b.xlsx"},
  };
  for (const Case &c : cases) {
    const std::wstring written = kit::ExportGridToXLSX(sandbox::Path(c.chosen), GridAl(g), false, true, true);
    EXPECT_EQ(written, sandbox::Path(c.written));
    EXPECT_FALSE(c.chosen != c.written && sandbox::FileExists(sandbox::Path(c.chosen))) << c.chosen;
    const Sheet s = ReadBack(c.written);
    EXPECT_EQ(CellValue(s, 0, 0), L"Cari");
    EXPECT_EQ(CellValue(s, 3, 2), L"1234.5");
    EXPECT_EQ(s.FindCell(1, 4)->Kind, CellKind::Date);
  }
  // An existing file is replaced whole.
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(L"eski.xlsx"), "not a workbook"));
  kit::ExportGridToXLSX(sandbox::Path(L"eski.xlsx"), GridAl(g), false, true, true);
  EXPECT_EQ(CellValue(ReadBack(L"eski.xlsx"), 1, 0), L"A <&>");
}

TEST_F(ExportTest, UnwritableTargetThrows) {
  const int g = SalesGrid();
  EXPECT_THROW(kit::ExportGridToXLSX(sandbox::Path(L"yok\\klasor\\rapor.xlsx"), GridAl(g), false, true, true),
               core::Exception);
  EXPECT_THROW(kit::ExportGridToXLSX(sandbox::Path(L"r.xlsx"), nullptr, false, true, true), core::Exception);
}

}  // namespace
}  // namespace exporttest
