// Loading through the real exports of the built DLL: bad and odd texts and files never break the
// library or the host, and an unreadable file reaches the host as the library's structured exception.
#include <gtest/gtest.h>

#include "LoadingCases.h"
#include "LoadingHost.h"

#include <psapi.h>

namespace {

class Loading : public LoadingHost {
 protected:
  int Izgara() {
    const int g = api.GridOlustur(host, "G", 0, 0, 680, 380);
    for (unsigned code : loadcases::kKodlar) api.GridSutunEkle(g, "S\xFCtun", nullptr, code);
    api.GridHafizadanVeriYukle(g, loadcases::kOncekiVeri);
    return g;
  }
  // The number of records, as the host sees it: the focus moved to the first and then to the last
  // row (the rows are in load order) and the focused record's number polled.
  int KayitSayisi() {
    HWND grid = FindWindowExW(host, nullptr, L"TcxGrid", nullptr);
    HWND site = FindWindowExW(grid, nullptr, L"TcxGridSite", nullptr);
    int number = 0;
    api.SeciliKayitNoAl(&number);
    SendMessageW(site, WM_KEYDOWN, VK_HOME, 0);
    SendMessageW(site, WM_KEYDOWN, VK_END, 0);
    number = -1;
    return api.SeciliKayitNoAl(&number) ? number : -1;
  }
};

TEST_F(Loading, BadAndOddTextsFromMemoryAndFilesBreakNothing) {
  const std::wstring file = sandbox::Path(L"veri.txt");
  const std::string fileAnsi = "veri.txt";  // the test runs in its own folder
  SetCurrentDirectoryW(sandbox::Folder().c_str());
  for (const loadcases::Durum &d : loadcases::Durumlar()) {
    const int g = Izgara();
    hostraise::Sonuc r = hostraise::Calistir([&] { api.GridHafizadanVeriYukle(g, d.metin.c_str()); });
    EXPECT_FALSE(r.raised) << d.ad << ": " << std::string(r.message.begin(), r.message.end());
    Ciz();
    if (d.hafizaKayit != loadcases::kHerhangi) EXPECT_EQ(KayitSayisi(), d.hafizaKayit) << d.ad;
    api.GridYokEt(host);

    const int f = Izgara();
    ASSERT_TRUE(sandbox::WriteFileBytes(file, d.metin));
    r = hostraise::Calistir([&] { api.GridDosyadanVeriYukle(f, fileAnsi.c_str()); });
    EXPECT_FALSE(r.raised) << d.ad << " (dosya)";
    Ciz();
    if (d.dosyaKayit != loadcases::kHerhangi) EXPECT_EQ(KayitSayisi(), d.dosyaKayit) << d.ad << " (dosya)";
    api.GridYokEt(host);
  }
}

TEST_F(Loading, AnUnreadableFileReachesTheHostAndTheGridStaysUsable) {
  const int g = Izgara();
  const std::wstring file = sandbox::Path(L"kilitli.txt");
  ASSERT_TRUE(sandbox::WriteFileBytes(file, "1\r\nx"));
  HANDLE lock = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  const std::string name = std::string(file.begin(), file.end());
  hostraise::Sonuc r = hostraise::Calistir([&] { api.GridDosyadanVeriYukle(g, name.c_str()); });
  CloseHandle(lock);
  EXPECT_TRUE(r.raised);
  EXPECT_NE(r.message.find(L"kilitli.txt"), std::wstring::npos);
  Ciz();
  EXPECT_EQ(KayitSayisi(), loadcases::kDegismez);
  r = hostraise::Calistir([&] { api.GridDosyadanVeriYukle(g, name.c_str()); });
  EXPECT_FALSE(r.raised);
  EXPECT_EQ(KayitSayisi(), 1);
  r = hostraise::Calistir([&] { api.GridHafizadanVeriYukle(g, "1\t6\r\nson\t1\r\nyeni\t2\r\n\t"); });
  EXPECT_FALSE(r.raised);
  Ciz();
  EXPECT_EQ(KayitSayisi(), 2);  // the trailing blank line (a lone TAB) is dropped
}

// A host's handler does not return into the frames the exception passes, so whatever they own is
// never freed: raising the same error again and again must not make the process grow.
TEST_F(Loading, RaisingAnErrorLeaksNothing) {
  const int g = Izgara();
  const std::wstring file = sandbox::Path(std::wstring(180, L'k') + L".txt");
  ASSERT_TRUE(sandbox::WriteFileBytes(file, "1\r\nx"));
  HANDLE lock = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  const std::string name = std::string(file.begin(), file.end());
  const auto raise = [&] { return hostraise::Calistir([&] { api.GridDosyadanVeriYukle(g, name.c_str()); }); };
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(raise().raised);  // the heap settles
  PROCESS_MEMORY_COUNTERS before{}, after{};
  GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before);
  for (int i = 0; i < 20000; ++i) ASSERT_TRUE(raise().raised);
  GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after);
  CloseHandle(lock);
  // A leak of the message alone would be 20000 x (its 400-odd bytes of UTF-16 plus the ANSI copy).
  EXPECT_LT(static_cast<long long>(after.PagefileUsage) - static_cast<long long>(before.PagefileUsage), 2ll << 20);
}

TEST_F(Loading, GuardsAreSilent) {
  const int g = Izgara();
  for (int index : {-1, g + 1, 1000}) {
    EXPECT_FALSE(hostraise::Calistir([&] { api.GridHafizadanVeriYukle(index, "1\r\na"); }).raised);
    EXPECT_FALSE(hostraise::Calistir([&] { api.GridDosyadanVeriYukle(index, "veri.txt"); }).raised);
  }
  EXPECT_FALSE(hostraise::Calistir([&] { api.GridHafizadanVeriYukle(g, nullptr); }).raised);
  EXPECT_FALSE(hostraise::Calistir([&] { api.GridDosyadanVeriYukle(g, nullptr); }).raised);
  EXPECT_FALSE(hostraise::Calistir([&] { api.GridDosyadanVeriYukle(g, "yok\\yok.txt"); }).raised);
  const int bos = api.GridOlustur(host, "Bos", 0, 0, 100, 100);
  EXPECT_FALSE(hostraise::Calistir([&] { api.GridHafizadanVeriYukle(bos, "1\r\na"); }).raised);
}

}  // namespace
