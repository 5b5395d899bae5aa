// The log and the message service through the built DLL: numbering per load, and reports that go to
// the message file of the language the settings name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostApi.h"
#include "support/FolderFiles.h"

namespace {

const wchar_t kCleanUp[] = L"Tum gridler ve liste temizlendi.";

using sandbox::Section;

TEST(MessagesThroughTheDll, LogNumbersStartAtOneAtEveryLoad) {
  const std::wstring log = sandbox::Path(L"Velmora_Log.txt");
  for (int load = 0; load < 2; ++load) {
    DeleteFileW(log.c_str());
    VelmoraApi api;
    ASSERT_TRUE(api.Load());
    HWND host = MakeHostWindow();
    ASSERT_EQ(api.GridOlustur(host, "CariHr_Q", 0, 0, 100, 100), 0);
    api.TumGirileriYokEt();
    auto entries = Section(log, L"BILGI");
    ASSERT_EQ(entries.size(), 1u) << "load " << load;
    EXPECT_EQ(entries[0].first.rfind(L"Bilgi1-", 0), 0u);
    EXPECT_EQ(entries[0].first.size(), std::wstring(L"Bilgi1-2024-05-17 09:42").size());
    EXPECT_EQ(entries[0].second, kCleanUp);
    api.Unload();
    DestroyWindow(host);
  }
}

// The language comes from the enciphered general settings made at loading; a report of column
// set-up is looked up in that language's message file: untranslated, it is recorded there; once a
// translator has added it, it is no longer recorded.
TEST(MessagesThroughTheDll, ReportsUseTheMessageFileOfTheConfiguredLanguage) {
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(L"GenelAyarlar.ini"), "[Program_Ayarlar]\r\nDil=English\r\n"));
  const std::wstring english = sandbox::Path(L"Hatalar\\English.ini");
  const std::wstring log = sandbox::Path(L"Velmora_Log.txt");
  VelmoraApi api;
  ASSERT_TRUE(api.Load());
  HWND host = MakeHostWindow();
  ASSERT_EQ(api.GridOlustur(host, "CariHr_Q", 0, 0, 300, 200), 0);
  EXPECT_EQ(api.GridSutunEkle(0, "Tutar", "bad name", 6), -1);
  auto reported = Section(log, L"BILGI");
  ASSERT_FALSE(reported.empty()) << "column set-up logged no report of the bad field name";
  // The reported text, recorded in key form (each CR LF as "-_-") as untranslated.
  wchar_t buf[4096];
  GetPrivateProfileStringW(L"Hatalar", L"TANIMSIZ : ", L"", buf, 4096, english.c_str());
  const std::wstring key = buf;
  ASSERT_FALSE(key.empty());
  EXPECT_FALSE(sandbox::FileExists(sandbox::Path(L"Hatalar\\T\u00fcrk\u00e7e.ini")));

  // A translator adds the text to the file; the same report is then no longer recorded.
  ASSERT_TRUE(DeleteFileW(english.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(L"Hatalar", key.c_str(), L"Invalid field name", english.c_str()));
  EXPECT_EQ(api.GridSutunEkle(0, "Tutar", "bad name", 6), -1);
  GetPrivateProfileStringW(L"Hatalar", L"TANIMSIZ : ", L"<none>", buf, 4096, english.c_str());
  EXPECT_EQ(std::wstring(buf), L"<none>");
  EXPECT_EQ(Section(log, L"BILGI").size(), 2 * reported.size());  // logged again
  api.Unload();
  DestroyWindow(host);
}

}  // namespace
