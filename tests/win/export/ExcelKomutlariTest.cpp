// "Excel'e Aktar" and "Excel'e Detaylı Aktar" with a scripted save dialog.
#include "core/Exception.h"
#include "grid/GridOlaylari.h"
#include "kit/Dialogs.h"
#include "support/ScriptedDialogs.h"
#include "win/export/ExportFixture.h"

namespace exporttest {
namespace {

using core::xlsx::Sheet;

constexpr const wchar_t *kFiltre = L"Excel Çalışma Kitabı (*.xlsx)|*.xlsx|Tüm Dosyalar (*.*)|*.*";

class KomutTest : public EditorTest {
 protected:
  // Rows of the workbook that are hidden.
  static int HiddenRows(const Sheet &s) {
    int n = 0;
    for (int r = 0; r < s.RowCount(); ++r) n += s.FindRow(r)->Hidden ? 1 : 0;
    return n;
  }
};

TEST_F(KomutTest, DialogSettingsOfBothCommands) {
  SalesGrid();
  GridOlaylari->ExcelClick(nullptr);
  GridOlaylari->DetayliExcelClick(nullptr);
  ASSERT_EQ(dialogs.saves.size(), 2u);
  EXPECT_EQ(dialogs.saves[0].title, L"Excel Olarak Kaydet");
  EXPECT_EQ(dialogs.saves[1].title, L"Detaylı Excel Olarak Kaydet (Üst/Alt Bilgili)");
  for (const auto &save : dialogs.saves) {
    EXPECT_EQ(save.filter, kFiltre);
    EXPECT_EQ(save.defaultExt, L"xlsx");
    EXPECT_EQ(save.initial, L"");
  }
}

TEST_F(KomutTest, CancelWritesNothingAndShowsNothing) {
  SalesGrid();
  UstAltBilgiler[0] = {L"Başlık", L"Alt"};
  dialogs.saveAnswers = {std::nullopt, std::nullopt};
  GridOlaylari->ExcelClick(nullptr);
  GridOlaylari->DetayliExcelClick(nullptr);
  EXPECT_EQ(dialogs.saves.size(), 2u);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(baslatma, 0);
  WIN32_FIND_DATAW found;
  HANDLE h = FindFirstFileW(sandbox::Path(L"*.xlsx").c_str(), &found);
  EXPECT_EQ(h, INVALID_HANDLE_VALUE);
  if (h != INVALID_HANDLE_VALUE) FindClose(h);
}

TEST_F(KomutTest, ExcelClickWritesGroupsAsOnScreen) {
  const int g = SalesGrid();
  GroupByCity(g);
  UstAltBilgiler[0] = {L"Başlık", L""};  // only the detailed export uses it
  dialogs.saveAnswers = {sandbox::Path(L"rapor.xlsx")};
  GridOlaylari->ExcelClick(nullptr);
  const Sheet s = ReadBack(L"rapor.xlsx");
  EXPECT_EQ(CellValue(s, 0, 0), L"Cari");
  EXPECT_EQ(HiddenRows(s), 2);  // Ankara's records
  EXPECT_EQ(baslatma, 0);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KomutTest, DetailedWithoutEntryExpandsAllAndStartsNoEditor) {
  const int g = SalesGrid();
  GroupByCity(g);
  UstAltBilgiler[1] = {L"another grid's", L""};
  dialogs.saveAnswers = {sandbox::Path(L"detay.xlsx")};
  GridOlaylari->DetayliExcelClick(nullptr);
  const Sheet s = ReadBack(L"detay.xlsx");
  EXPECT_EQ(HiddenRows(s), 0);
  EXPECT_EQ(CellValue(s, 0, 0), L"Cari");
  EXPECT_EQ(baslatma, 0);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KomutTest, DetailedWithEntryAddsHeaderAndFooterToTheWrittenFile) {
  Grid(L"Bos");  // index 0
  SalesGrid();   // index 1, the active grid
  UstAltBilgiler[1] = {L"Satış Raporu\t2024", L"İmza"};
  dialogs.saveAnswers = {sandbox::Path(L"detay.txt")};  // another extension: the .xlsx is written and edited
  GridOlaylari->DetayliExcelClick(nullptr);
  EXPECT_EQ(baslatma, 1);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(sandbox::FileExists(sandbox::Path(L"detay.txt")));
  const Sheet s = ReadBack(L"detay.xlsx");
  EXPECT_EQ(CellValue(s, 0, 0), L"Satış Raporu");
  EXPECT_EQ(CellValue(s, 0, 1), L"2024");
  EXPECT_EQ(CellValue(s, 2, 0), L"Cari");   // the table from row 3
  EXPECT_EQ(CellValue(s, 6, 0), L"D");      // its last row is row 7
  EXPECT_EQ(CellValue(s, 8, 0), L"İmza");   // the footer after one empty row
  EXPECT_TRUE(IsBold(s, 8, 0));
}

TEST_F(KomutTest, TextsUnderTheGridsCurrentIndexAreUsed) {
  HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  ASSERT_EQ(GridOlusturW(other, L"Ilk", 0, 0, 100, 100), 0);
  ASSERT_EQ(SalesGrid(), 1);  // the active grid
  UstAltBilgiler[0] = {L"Sıfır", L""};
  UstAltBilgiler[1] = {L"Bir", L""};
  GridYokEtW(other);  // the sales grid moves to index 0
  DestroyWindow(other);
  dialogs.saveAnswers = {sandbox::Path(L"kayma.xlsx")};
  GridOlaylari->DetayliExcelClick(nullptr);
  EXPECT_EQ(CellValue(ReadBack(L"kayma.xlsx"), 0, 0), L"Sıfır");
}

TEST_F(KomutTest, ExportErrorIsShown) {
  SalesGrid();
  dialogs.saveAnswers = {sandbox::Path(L"yok\\rapor.xlsx")};
  GridOlaylari->ExcelClick(nullptr);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].rfind(L"Dosya kaydedilirken hata oluştu: ", 0), 0u) << dialogs.messages[0];
  EXPECT_GT(dialogs.messages[0].size(), std::wstring(L"Dosya kaydedilirken hata oluştu: ").size());
}

TEST_F(KomutTest, NoTargetGridDoesNothing) {
  Grid(L"A");
  Grid(L"B");
  AktifGrid = nullptr;  // no active grid, no focused grid, two grids in the list
  GridOlaylari->ExcelClick(nullptr);
  GridOlaylari->DetayliExcelClick(nullptr);
  EXPECT_TRUE(dialogs.saves.empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace exporttest
