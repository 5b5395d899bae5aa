// Loading through the real exports of the built DLL: bad and odd texts and files never break the
// library or the host, and an unreadable file reaches the host as the library's structured exception.
#include <gtest/gtest.h>

#include "LoadingCases.h"
#include "LoadingHost.h"

namespace {

class Loading : public LoadingHost {
 protected:
  int Izgara() {
    const int g = api.GridOlustur(host, "G", 0, 0, 680, 380);
    for (unsigned code : loadcases::kKodlar) api.GridSutunEkle(g, "S\xFCtun", nullptr, code);
    api.GridHafizadanVeriYukle(g, loadcases::kOncekiVeri);
    return g;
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
    ASSERT_TRUE(sandbox::WriteFileBytes(file, d.metin));
    r = hostraise::Calistir([&] { api.GridDosyadanVeriYukle(g, fileAnsi.c_str()); });
    EXPECT_FALSE(r.raised) << d.ad << " (dosya)";
    Ciz();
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
  r = hostraise::Calistir([&] { api.GridDosyadanVeriYukle(g, name.c_str()); });
  EXPECT_FALSE(r.raised);
  r = hostraise::Calistir([&] { api.GridHafizadanVeriYukle(g, "1\t6\r\nson\t1"); });
  EXPECT_FALSE(r.raised);
  Ciz();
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
