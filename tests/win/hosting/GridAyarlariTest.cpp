// The settings map filled from the settings file beside the host program when a grid is created.
#include <gtest/gtest.h>
#include <windows.h>

#include "core/Exception.h"
#include "grid/GridAyarlari.h"
#include "grid/GridTanimlar.h"
#include "support/Sandbox.h"
#include "win/kit/DebugOutput.h"

namespace {

// The settings file name, placed in the sandbox folder that stands beside the host program.
const std::wstring kAyarDosyasi = L"Velmora_Ayarlari.ini";

// The settings map and the file are cleared around each test, so no entry or file carries over
// from one test to another.
class GridAyarlariTest : public ::testing::Test {
 protected:
  void SetUp() override { GridAyarHaritasi.clear(); }
  void TearDown() override {
    GridAyarHaritasi.clear();
    DeleteFileW(sandbox::Path(kAyarDosyasi).c_str());
  }
  // Prefixes the byte-order mark. An ASSERT in a helper returns from the helper only; the failure
  // is still recorded.
  static void Yaz(const std::string &utf8) {
    ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(kAyarDosyasi), "\xEF\xBB\xBF" + utf8));
  }
};

TEST_F(GridAyarlariTest, NoFileMakesNoEntryAndKeepsAnEarlierOne) {
  GridAyarlariniYukle(L"CariHr_Q");
  EXPECT_EQ(GridAyarlariniBul(L"CariHr_Q"), nullptr);

  Yaz("[GenelAyarlar]\r\nOndalikBasamak=3\r\n");
  GridAyarlariniYukle(L"CariHr_Q");
  DeleteFileW(sandbox::Path(kAyarDosyasi).c_str());
  // With the file gone, loading again leaves the entry made by the earlier load as it was.
  GridAyarlariniYukle(L"CariHr_Q");
  ASSERT_NE(GridAyarlariniBul(L"CariHr_Q"), nullptr);
  EXPECT_EQ(GridAyarlariniBul(L"CariHr_Q")->OndalikBasamak, 3);
}

TEST_F(GridAyarlariTest, TheEntryIsReadFromTheGeneralAndTheGridSectionWhateverTheirCase) {
  // Values are trimmed and blank list items dropped. The summed and counted column names are
  // uppercased, the special columns lowercased, and non-object items in RenkKurallari skipped. For
  // example, " kpb_atut , ,KPB_BTUT," gives {KPB_ATUT, KPB_BTUT}.
  Yaz("[GenelAyarlar]\r\nOndalikBasamak=0x3\r\nTarihGruplamaTuru=Ay\r\n\r\n"
      "[carihr_q_ayarlar]\r\nToplanacakSutunlar= kpb_atut , ,KPB_BTUT,\r\nSayilacakSutunlar=EVRAK_NO\r\n"
      "OzelSutunlar=ISLEM_TURU_C\r\n"
      "RenkKurallari=[1,\"x\",{\"adi\":\"Evet\",\"Arkaplan\":\"clred\"}]\r\n"
      "SatirRenkKurallari=[{\"Sutun\":\"KPB_ATUT\",\"Operator\":\">\",\"Deger\":\"0\",\"Arkaplan\":255,"
      "\"YaziRengi\":\"clBlack\"}]\r\n");
  GridAyarlariniYukle(L"CariHr_Q");
  GridAyarlariniYukle(L"carihr_q");
  const core::GridAyarlari *a = GridAyarlariniBul(L"CariHr_Q");
  ASSERT_NE(a, nullptr);
  // The text 0x3 is expected to read as 3.
  EXPECT_EQ(a->OndalikBasamak, 3);
  EXPECT_EQ(a->TarihGruplamaTuru, L"Ay");
  EXPECT_EQ(a->ToplanacakSutunlar, (std::set<std::wstring>{L"KPB_ATUT", L"KPB_BTUT"}));
  EXPECT_EQ(a->SayilacakSutunlar, (std::set<std::wstring>{L"EVRAK_NO"}));
  EXPECT_EQ(a->OzelSutunlar, (std::set<std::wstring>{L"islem_turu_c"}));
  ASSERT_EQ(a->RenkKurallari.size(), 1u);
  EXPECT_EQ(a->RenkKurallari[0].adi, L"evet");
  // The colour name "clred" is expected as 0x000000FF, while a numeric colour such as 255 is taken
  // as it stands.
  EXPECT_EQ(a->RenkKurallari[0].Arkaplan, 0x000000FFu);
  ASSERT_EQ(a->SatirRenkKurallari.size(), 1u);
  EXPECT_EQ(a->SatirRenkKurallari[0].Sutun, L"kpb_atut");
  EXPECT_EQ(a->SatirRenkKurallari[0].Arkaplan, 255u);
  // Two names that differ in case are two entries with the same content.
  ASSERT_NE(GridAyarlariniBul(L"carihr_q"), nullptr);
  EXPECT_NE(GridAyarlariniBul(L"carihr_q"), a);
  EXPECT_EQ(*GridAyarlariniBul(L"carihr_q"), *a);
  EXPECT_EQ(GridAyarlariniBul(L"CARIHR_Q"), nullptr);
}

// A reload overwrites the same entry object. Fields absent from the new file go back to defaults,
// including one changed in memory in between.
TEST_F(GridAyarlariTest, ReadingAgainReplacesTheWholeEntryAndABadColourKeepsTheEarlierOne) {
  Yaz("[GenelAyarlar]\r\nOndalikBasamak=4\r\n[G_Ayarlar]\r\nToplanacakSutunlar=A\r\n");
  GridAyarlariniYukle(L"G");
  core::GridAyarlari *a = GridAyarlariniBul(L"G");
  ASSERT_NE(a, nullptr);
  a->TarihGruplamaTuru = L"Y\u0131l";  // as the date-grouping command changes it

  Yaz("[G_Ayarlar]\r\nSayilacakSutunlar=B\r\n");
  GridAyarlariniYukle(L"G");
  EXPECT_EQ(GridAyarlariniBul(L"G"), a);  // replaced in place
  // The new file has no general section, so the decimal places fall back to 2 and the date
  // grouping to its default.
  EXPECT_EQ(a->OndalikBasamak, 2);
  EXPECT_EQ(a->TarihGruplamaTuru, L"G\u00fcn");
  EXPECT_TRUE(a->ToplanacakSutunlar.empty());
  EXPECT_EQ(a->SayilacakSutunlar, (std::set<std::wstring>{L"B"}));

  // One colour text has a leading space and the other is an unknown name; both fail. G keeps its
  // earlier entry whole (2, not the file's 5), and H, never loaded before, gets no entry.
  for (const char *renk : {"\" clWhite\"", "\"white\""}) {
    const std::string kural = std::string("RenkKurallari=[{\"adi\":\"x\",\"Arkaplan\":") + renk + "}]\r\n";
    Yaz("[GenelAyarlar]\r\nOndalikBasamak=5\r\n[G_Ayarlar]\r\n" + kural + "[H_Ayarlar]\r\n" + kural);
    GridAyarlariniYukle(L"G");
    EXPECT_EQ(a->OndalikBasamak, 2) << renk;
    GridAyarlariniYukle(L"H");
    EXPECT_EQ(GridAyarlariniBul(L"H"), nullptr) << renk;
  }
}

// A bad colour text ends the reading without a word to the clerk (no message, no log entry); the
// debugger output says where and why.
TEST_F(GridAyarlariTest, ABadColourIsReportedOnlyOnTheDebuggerOutput) {
  Yaz("[G_Ayarlar]\r\nRenkKurallari=[{\"adi\":\"x\",\"Arkaplan\":\"white\"}]\r\n");
  // Captures the debugger output while it lives, so the assertions below can read the report.
  kittest::DebugOutput output;
  GridAyarlariniYukle(L"G");
  EXPECT_EQ(GridAyarlariniBul(L"G"), nullptr);
  const std::wstring &text = kittest::DebugOutput::Text();
  EXPECT_NE(text.find(L"GridAyarlari.cpp"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"'white'"), std::wstring::npos) << text;
  // No log file may be created for this failure.
  EXPECT_EQ(GetFileAttributesW(sandbox::Path(L"Velmora_Log.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A file held open without sharing makes the load throw. GridOlusturW turns that into -99 and
// undoes the whole creation.
TEST_F(GridAyarlariTest, AFileThatCannotBeReadReachesGridOlusturWhichGivesMinus99) {
  Yaz("[GenelAyarlar]\r\nOndalikBasamak=3\r\n");
  HANDLE lock = CreateFileW(sandbox::Path(kAyarDosyasi).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_THROW(GridAyarlariniYukle(L"G"), core::Exception);

  GridListesiOlustur();
  HWND host = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  const size_t before = GridListesi->size();
  // The active grid is saved, so the check after the failure can show it unchanged.
  kit::TcxGrid *const aktif = AktifGrid;
  EXPECT_EQ(GridOlusturW(host, L"G", 0, 0, 100, 100), -99);
  // The failed creation leaves nothing behind: no index taken, no grid window, the active grid as it was.
  EXPECT_EQ(GridListesi->size(), before);
  EXPECT_EQ(FindWindowExW(host, nullptr, L"TcxGrid", nullptr), nullptr);
  EXPECT_EQ(AktifGrid, aktif);
  EXPECT_EQ(GridAyarlariniBul(L"G"), nullptr);
  CloseHandle(lock);

  // Once the lock is released, the same call succeeds and takes the next index, equal to the list
  // size before.
  EXPECT_EQ(GridOlusturW(host, L"G", 0, 0, 100, 100), static_cast<int>(before));
  ASSERT_NE(GridAyarlariniBul(L"G"), nullptr);
  EXPECT_EQ(GridAyarlariniBul(L"G")->OndalikBasamak, 3);
  // Removes the grids of this host before its window is destroyed.
  GridYokEtW(host);
  DestroyWindow(host);
}

}  // namespace
