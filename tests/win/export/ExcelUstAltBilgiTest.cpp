// Header and footer lines added to a written workbook by the library's own editor (Wine has no
// Excel), and the error path.
#include "commands/ExcelUstAltBilgi.h"

#include "core/Exception.h"
#include "kit/Dialogs.h"
#include "support/ScriptedDialogs.h"
#include "win/export/ExportFixture.h"

namespace exporttest {
namespace {

using core::xlsx::Sheet;

class UstAltBilgiTest : public EditorTest {
 protected:
  // A table of `rows` used rows: a bold header row and numbered data rows.
  std::wstring Table(int rows) {
    Sheet s;
    s.SetText(0, 0, L"No", true);
    s.SetText(0, 1, L"Ad", true);
    for (int r = 1; r < rows; ++r) {
      s.SetNumber(r, 0, r, L"0");
      s.SetText(r, 1, L"satır " + std::to_wstring(r));
    }
    const std::wstring path = sandbox::Path(L"tablo.xlsx");
    EXPECT_TRUE(sandbox::WriteFileBytes(path, core::xlsx::WriteWorkbook(s)));
    return path;
  }
};

TEST_F(UstAltBilgiTest, OneHeaderLineOfTwoCells) {
  const std::wstring path = Table(3);
  ExceleUstAltBilgiEkle(path, L"Firma A.Ş.\tRapor", L"");
  const Sheet s = ReadBack(L"tablo.xlsx");
  EXPECT_EQ(CellValue(s, 0, 0), L"Firma A.Ş.");
  EXPECT_EQ(CellValue(s, 0, 1), L"Rapor");
  EXPECT_TRUE(IsBold(s, 0, 0));
  EXPECT_TRUE(IsBold(s, 0, 1));
  EXPECT_EQ(s.FindRow(1) ? s.FindRow(1)->Cells.size() : 0u, 0u);  // row 2 empty
  EXPECT_EQ(CellValue(s, 2, 0), L"No");                            // the table from row 3
  EXPECT_EQ(CellValue(s, 4, 1), L"satır 2");
  EXPECT_EQ(s.RowCount(), 5);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(UstAltBilgiTest, TwoHeaderLinesAndAFooterAroundTenRows) {
  const std::wstring path = Table(10);
  ExceleUstAltBilgiEkle(path, L"Başlık 1\r\nBaşlık 2", L"Toplam\t\"55\"");
  const Sheet s = ReadBack(L"tablo.xlsx");
  // Rows 1-2 header, 3 empty, 4-13 table, 14 empty, 15 footer.
  struct Expect { int row; const wchar_t *a, *b; bool bold; };
  const Expect rows[] = {
      {1, L"Başlık 1", L"", true},  {2, L"Başlık 2", L"", true}, {3, L"", L"", false},
      {4, L"No", L"Ad", true},      {5, L"1", L"satır 1", false}, {13, L"9", L"satır 9", false},
      {14, L"", L"", false},        {15, L"Toplam", L"55", true},
  };
  for (const Expect &e : rows) {
    SCOPED_TRACE(e.row);
    EXPECT_EQ(CellValue(s, e.row - 1, 0), e.a);
    EXPECT_EQ(CellValue(s, e.row - 1, 1), e.b);
    EXPECT_EQ(IsBold(s, e.row - 1, 0), e.bold);
  }
  EXPECT_EQ(s.RowCount(), 15);
  EXPECT_EQ(s.FindCell(14, 1)->Kind, core::xlsx::CellKind::Text);  // every value is passed as text
}

TEST_F(UstAltBilgiTest, TrailingTabGivesAnEmptyBoldCell) {
  const std::wstring path = Table(2);
  ExceleUstAltBilgiEkle(path, L"a\t", L"");
  const Sheet s = ReadBack(L"tablo.xlsx");
  EXPECT_EQ(CellValue(s, 0, 0), L"a");
  ASSERT_NE(s.FindCell(0, 1), nullptr);
  EXPECT_EQ(s.FindCell(0, 1)->Kind, core::xlsx::CellKind::Empty);
  EXPECT_TRUE(IsBold(s, 0, 1));
  EXPECT_EQ(s.FindCell(0, 2), nullptr);
}

TEST_F(UstAltBilgiTest, BothEmptyStartsNothing) {
  const std::wstring path = Table(2);
  const std::string before = sandbox::ReadFileBytes(path);
  ExceleUstAltBilgiEkle(path, L"", L"");
  EXPECT_EQ(baslatma, 0);
  EXPECT_EQ(sandbox::ReadFileBytes(path), before);
}

TEST_F(UstAltBilgiTest, ErrorsAreShownAndLeaveTheFileAsItWas) {
  struct Case { const char *what; std::function<std::unique_ptr<ExcelUygulamasi>()> fabrika; std::string content; };
  const Case cases[] = {
      {"Excel cannot be started", [] () -> std::unique_ptr<ExcelUygulamasi> { throw core::Exception(L"Geçersiz sınıf dizesi"); },
       ""},
      {"not a workbook", [] { return YerlesikExcelOlustur(); }, "plain text"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.messages.clear();
    const std::wstring path = Table(2);
    if (!c.content.empty()) ASSERT_TRUE(sandbox::WriteFileBytes(path, c.content));
    const std::string before = sandbox::ReadFileBytes(path);
    ExcelFabrikasiAyarla(c.fabrika);
    ExceleUstAltBilgiEkle(path, L"Başlık", L"Alt");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].rfind(L"Excel üst/alt bilgi eklenirken hata oluştu: ", 0), 0u) << dialogs.messages[0];
    EXPECT_EQ(sandbox::ReadFileBytes(path), before);
  }
  EXPECT_EQ(dialogs.messages[0], L"Excel üst/alt bilgi eklenirken hata oluştu: Invalid ZIP archive: too short");
}

TEST_F(UstAltBilgiTest, WithoutExcelTheOwnEditorIsUsed) {
  ExcelFabrikasiAyarla({});
  ASSERT_FALSE(ExcelKayitliMi());  // Wine has no Excel
  const std::wstring path = Table(2);
  ExceleUstAltBilgiEkle(path, L"", L"Son");
  const Sheet s = ReadBack(L"tablo.xlsx");
  EXPECT_EQ(CellValue(s, 3, 0), L"Son");
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace exporttest
