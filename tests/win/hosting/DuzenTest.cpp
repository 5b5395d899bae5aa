// The layout store's caption section: written with the layout, read back after it; the default view
// name for an empty section.
#include "grid/Duzen.h"
#include "grid/GridSutunlari.h"
#include "grid/VeriYukleme.h"
#include "win/hosting/HostingFixture.h"

namespace {

// Fixture over HostingTest with two helpers: one builds a named grid with its columns, the other
// gives the settings file path that the layout routines write and read.
class DuzenTest : public hosting::HostingTest {
 protected:
  // Creates grid `name` and adds one column per field, each with type code 1. The caption is the
  // field name followed by a fixed suffix, so a test can tell a default caption from one set by
  // SetCaption or restored from the file. Returns the index that Grid gave.
  int Izgara(const std::wstring &name, std::initializer_list<const wchar_t *> fields) {
    const int g = Grid(name);
    for (const wchar_t *f : fields) GridSutunEkleW(g, std::wstring(f) + L" ba\u015fl\u0131\u011f\u0131", f, 1);
    return g;
  }
  // This is the same file that AyarDosyasi writes and AyarDosyasiIcerigi reads, so the settings
  // sections and the layout share one file.
  static std::wstring Yol() { return sandbox::Path(L"Velmora_Ayarlari.ini"); }
};

TEST_F(DuzenTest, SavingWritesTheCaptionsOfNamedColumnsAndKeepsTheOtherSections) {
  // Col_ESKI belongs to no column of the grid. The expectation below shows its line kept first,
  // with the new caption lines appended after it.
  AyarDosyasi("[GenelAyarlar]\r\nOndalikBasamak=3\r\n\r\n[G_Captions]\r\nCol_ESKI=Eski\r\n\r\n");
  const int g = Izgara(L"G", {L"A", L"B"});
  // A field name with a space gives a column without a name, so no Col_ line is expected for it.
  GridSutunEkleW(g, L"Adsiz", L"bad name", 1);  // a column without name is not stored
  Column(g, 1).SetCaption(L"\u0130kinci");
  GridDuzeniniKaydet(g, Yol(), L"G");
  const std::string file = AyarDosyasiIcerigi();
  // `rfind(text, 0) == 0` tests that the file starts with `text`. That text is: the byte-order
  // mark, the general section unchanged, then the caption section with the old key, Col_A with its
  // default caption and Col_B with the caption set above.
  EXPECT_EQ(file.rfind("\xEF\xBB\xBF[GenelAyarlar]\r\nOndalikBasamak=3\r\n\r\n"
                       "[G_Captions]\r\nCol_ESKI=Eski\r\nCol_A=A ba\xC5\x9Fl\xC4\xB1\xC4\x9F\xC4\xB1\r\n"
                       "Col_B=\xC4\xB0kinci\r\n\r\n",
                       0),
            0u)
      << file;
  // The grid control's own layout sections under the same view name.
  EXPECT_NE(file.find("\r\n[G: TcxGridTableView]\r\n"), std::string::npos);
  // Only the presence of these sections is checked; their content is left to the grid control's
  // own layout store.
  EXPECT_NE(file.find("\r\n[G/2: TcxGridColumn]\r\n"), std::string::npos);
}

// An empty view name stores the captions under DefaultGridSettings_Captions, and loading with the
// empty name reads that same section back.
TEST_F(DuzenTest, AnEmptySectionIsTheDefaultViewName) {
  const int g = Izgara(L"", {L"A"});
  GridDuzeniniKaydet(g, Yol(), L"");
  EXPECT_NE(AyarDosyasiIcerigi().find("[DefaultGridSettings_Captions]\r\nCol_A=A ba"), std::string::npos);
  // The caption is changed before the load, so the assertion proves that the load overwrote it.
  Column(g, 0).SetCaption(L"degisti");
  GridDuzeniniYukle(g, Yol(), L"");
  EXPECT_EQ(Column(g, 0).Caption(), L"A ba\u015fl\u0131\u011f\u0131");
}

// The section and key names match regardless of case. An empty stored value (COL_B=) and a missing
// line (C) both leave the default caption. The column without a field is found by its index key.
TEST_F(DuzenTest, RestoringSetsEveryStoredNonEmptyCaptionWhateverTheKeysCase) {
  AyarDosyasi("[g_captions]\r\ncol_a=Birinci\r\nCOL_B=\r\nCol_Idx_3=Adsiz\r\n");
  const int g = Izgara(L"G", {L"A", L"B", L"C"});
  // An empty field name makes the column's name Col_Idx_<index>, here Col_Idx_3, which is the key
  // read from the file.
  GridSutunEkleW(g, L"Bos alan", L"", 1);
  GridDuzeniniYukle(g, Yol(), L"G");
  EXPECT_EQ(Column(g, 0).Caption(), L"Birinci");
  EXPECT_EQ(Column(g, 1).Caption(), L"B ba\u015fl\u0131\u011f\u0131");
  EXPECT_EQ(Column(g, 2).Caption(), L"C ba\u015fl\u0131\u011f\u0131");
  EXPECT_EQ(Column(g, 3).Caption(), L"Adsiz");
}

TEST_F(DuzenTest, NoFileOrNoGridChangesNothing) {
  const int g = Izgara(L"G", {L"A"});
  GridDuzeniniYukle(g, Yol(), L"G");
  EXPECT_FALSE(sandbox::FileExists(Yol()));
  // Only grid 0 exists, so 1 and 50 are past the end of the list and -1 is below it.
  for (int index : {-1, 1, 50}) {
    GridDuzeniniKaydet(index, Yol(), L"G");
    GridDuzeniniYukle(index, Yol(), L"G");
  }
  EXPECT_FALSE(sandbox::FileExists(Yol()));
}

// h is a second grid under the same name G. Its save rewrites Col_A only, and the Col_B line from
// the first save stays.
TEST_F(DuzenTest, FewerColumnsLeaveTheEarlierCaptionLines) {
  const int g = Izgara(L"G", {L"A", L"B"});
  GridDuzeniniKaydet(g, Yol(), L"G");
  const int h = Izgara(L"G", {L"A"});
  Column(h, 0).SetCaption(L"Yeni");
  GridDuzeniniKaydet(h, Yol(), L"G");
  EXPECT_NE(AyarDosyasiIcerigi().find("[G_Captions]\r\nCol_A=Yeni\r\nCol_B=B ba"), std::string::npos);
}

TEST_F(DuzenTest, ACaptionWithALineBreakStaysOnOneLineAndComesBack) {
  const int g = Izgara(L"G", {L"A", L"B"});
  // The caption holds CRLF, a bare LF and text shaped like a section header.
  Column(g, 0).SetCaption(L"\u00c7ok\r\nsat\u0131rl\u0131\n[GenelAyarlar]");
  GridDuzeniniKaydet(g, Yol(), L"G");
  const std::string file = AyarDosyasiIcerigi();
  // Written raw, the header text would open a section of its own and Col_B would fall into it. The
  // caption must be kept on one line and come back unchanged.
  EXPECT_EQ(file.find("[GenelAyarlar]\r\n"), std::string::npos) << file;  // no line of its own
  const int h = Izgara(L"G", {L"A", L"B"});
  GridDuzeniniYukle(h, Yol(), L"G");
  EXPECT_EQ(Column(h, 0).Caption(), L"\u00c7ok\r\nsat\u0131rl\u0131\n[GenelAyarlar]");
  EXPECT_EQ(Column(h, 1).Caption(), L"B ba\u015fl\u0131\u011f\u0131");
}

TEST_F(DuzenTest, ACaptionRenamedAndSavedComesBackWithTheNextLoad) {
  const int g = Izgara(L"CariHr_Q", {L"EVRAK_NO", L"ACIKLAMA"});
  Column(g, 1).SetCaption(L"Not");
  GridDuzeniniKaydet(g, AyarDosyasiYolu(), L"CariHr_Q");
  // The first grid is removed, so h is the only grid by that name.
  GridSil(g);
  const int h = Izgara(L"CariHr_Q", {L"EVRAK_NO", L"ACIKLAMA"});
  EXPECT_EQ(Column(h, 1).Caption(), L"ACIKLAMA ba\u015fl\u0131\u011f\u0131");
  // The stored layout and captions are applied when data is loaded, not when columns are added.
  // Before this call the default caption stands.
  GridHafizadanVeriYukleW(h, "1\t1\r\n1\tx");
  EXPECT_EQ(Column(h, 1).Caption(), L"Not");
}

TEST_F(DuzenTest, TheLayoutSavedComesBackWithTheNextLoadOfAGridOfThatName) {
  const int g = Izgara(L"StokHr_Q", {L"A", L"B", L"C"});
  // Moving C to position 0 gives the order C, A, B. Index 1 is now A and index 2 is B.
  Column(g, 2).SetIndex(0);
  Column(g, 1).SetWidth(211);
  Column(g, 2).SetVisible(false);  // "B", now at position 2
  GridDuzeniniKaydet(g, AyarDosyasiYolu(), L"StokHr_Q");

  const int h = Izgara(L"StokHr_Q", {L"A", L"B", L"C"});
  GridHafizadanVeriYukleW(h, "1\t1\t1\r\na\tb\tc");
  // The reload repeats the saved state: C first, A with width 211, B hidden.
  EXPECT_EQ(Column(h, 0).Name(), L"Col_C");
  EXPECT_EQ(Column(h, 1).Name(), L"Col_A");
  EXPECT_EQ(Column(h, 1).Width(), 211);
  EXPECT_EQ(Column(h, 2).Name(), L"Col_B");
  EXPECT_FALSE(Column(h, 2).Visible());
}

TEST_F(DuzenTest, SavingIntoAFileWithoutMarkKeepsItsTextAndEveryLineItDoesNotChange) {
  // The settings file as a text editor saves it: UTF-8 without byte-order mark, a comment, the user's
  // own blanks; the grid's name has Turkish letters.
  const std::string own =
      "[GenelAyarlar]\r\n"
      "TarihGruplamaTuru=G\xC3\xBCn\r\n"
      "; G\xC3\xBCn, Ay ya da Y\xC4\xB1l\r\n"
      "\r\n"
      "[Sat\xC4\xB1\xC5\x9F_Ayarlar]\r\n"
      "SatirRenkKurallari = [{\"Sutun\":\"DURUM\",\"Operator\":\"i\xC3\xA7" "erir\",\"Deger\":\"Onayland\xC4\xB1\","
      "\"Arkaplan\":\"clRed\",\"YaziRengi\":\"clWhite\"}]\r\n"
      "\r\n"
      "[Sat\xC4\xB1\xC5\x9F_Captions]\r\n"
      "Col_A=A\xC3\xA7\xC4\xB1klama\r\n"
      "\r\n";
  ASSERT_TRUE(sandbox::WriteFileBytes(AyarDosyasiYolu(), own));
  const std::wstring grid = L"Sat\u0131\u015f";
  const int g = Izgara(grid, {L"A", L"B"});
  // This equals the stored value, so its line is expected to stay byte for byte.
  Column(g, 0).SetCaption(L"A\u00e7\u0131klama");  // as stored: its line stays
  Column(g, 1).SetWidth(187);
  GridDuzeniniKaydet(g, AyarDosyasiYolu(), grid);

  const std::string file = AyarDosyasiIcerigi();
  // `own` minus its final blank line, then the new Col_B line, then the blank line again. The new
  // key goes at the end of its section, and since the file begins with `own`, no byte-order mark
  // is added.
  const std::string kept = own.substr(0, own.size() - 2) + "Col_B=B ba\xC5\x9Fl\xC4\xB1\xC4\x9F\xC4\xB1\r\n\r\n";
  EXPECT_EQ(file.substr(0, kept.size()), kept);
  // The grid control's layout sections come after all of the settings text.
  const std::string main = "[Main]\r\nVersion=2\r\n";  // the layout's sections follow
  EXPECT_EQ(file.substr(kept.size(), main.size()), main);

  // After the save, the settings reader still parses the date grouping and the row colour rules
  // from the same file.
  GridAyarlariniYukle(grid);  // the settings reader reads the file as before
  ASSERT_NE(GridAyarlariniBul(grid), nullptr);
  EXPECT_EQ(GridAyarlariniBul(grid)->TarihGruplamaTuru, L"G\u00fcn");
  ASSERT_EQ(GridAyarlariniBul(grid)->SatirRenkKurallari.size(), 1u);
  EXPECT_EQ(GridAyarlariniBul(grid)->SatirRenkKurallari[0].Operator, L"i\u00e7erir");

  // Loading data into a fresh grid restores B's width of 187 along with A's caption.
  const int h = Izgara(grid, {L"A", L"B"});  // the next load restores layout and captions
  GridHafizadanVeriYukleW(h, "1\t1\r\na\tb");
  EXPECT_EQ(Column(h, 1).Width(), 187);
  EXPECT_EQ(Column(h, 0).Caption(), L"A\u00e7\u0131klama");
}

}  // namespace
