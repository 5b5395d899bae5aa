#include "frame/UygulamaAyarlari.h"

#include "FrameFixture.h"
#include "core/crypto/Rc4.h"
#include "support/LockedFolder.h"

namespace {

using frametest::FrameTest;

const std::wstring kTurkce = L"T\u00fcrk\u00e7e";

std::string Encipher(std::string bytes, std::string_view key = "6847") {
  core::Rc4 rc4(reinterpret_cast<const std::uint8_t *>(key.data()), key.size());
  rc4.Apply(reinterpret_cast<std::uint8_t *>(bytes.data()), bytes.size());
  return bytes;
}

// Plain settings files as a site writes them: ANSI text (code page 1254 here).
const std::string kGenel = "[Program_Ayarlar]\r\nDil=English\r\n";
const std::string kGenelTurkce = "[Program_Ayarlar]\r\nDil=Azerbaycan T\xfcrk\xe7\x65si\r\n";
const std::string kParametre =
    "[Tarayici]\r\nTarayiciTipi=Test Agent\r\n[Mesaj]\r\nMesajYolu=http://m\r\n"
    "[Program]\r\nVersion_Kontrol_Adresi=http://v\r\nProgram_Guncelleme_Adresi=http://g\r\n"
    "Program_Destek_Adresi=http://d\r\n";

class AppSettings : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    SetEnvironmentVariableW(kAyarAnahtariDegiskeni, nullptr);
  }
  void TearDown() override {
    SetEnvironmentVariableW(kAyarAnahtariDegiskeni, nullptr);
    FrameTest::TearDown();
  }
  static void Put(const wchar_t *name, const std::string &bytes) {
    ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(name), bytes));
  }
  static std::string Get(const wchar_t *name) { return sandbox::ReadFileBytes(sandbox::Path(name)); }
  static bool Exists(const wchar_t *name) { return sandbox::FileExists(sandbox::Path(name)); }
  void Load() { UygulamaAyarlariniYukle(baglam_); }
  const ParametreKaydi &P() { return *baglam_.Parametreler; }
  // No deciphered copy and no temporary file is left in the folder.
  static void ExpectNoLeftovers() {
    for (const std::wstring &name : frametest::FolderNames()) {
      EXPECT_NE(name, L"GenelAyarlarAc");
      EXPECT_NE(name, L"ParametreAc");
      EXPECT_EQ(name.find(L".tmp"), std::wstring::npos) << "left behind";
    }
  }
};

TEST_F(AppSettings, WithoutFilesNothingIsTouchedAndEveryKeyHasItsDefault) {
  std::set<std::wstring> before = frametest::FolderNames();
  Load();
  EXPECT_EQ(frametest::FolderNames(), before);
  EXPECT_EQ(P().Dil, kTurkce);
  EXPECT_EQ(P().TarayiciTipi.rfind(L"Mozilla/5.0", 0), 0u);
  for (const std::wstring *address :
       {&P().MesajYolu, &P().Version_Kontrol_Adresi, &P().Program_Guncelleme_Adresi, &P().Program_Destek_Adresi})
    EXPECT_EQ(address->rfind(L"https://", 0), 0u) << *address;

  // The message service now writes to "Hatalar\Türkçe.ini".
  baglam_.Hata->HataBildir(L"Bir hata", HataModu::Bildir);
  EXPECT_EQ(frametest::Profile(MessageFile(kTurkce), L"Hatalar", L"TANIMSIZ : "), L"Bir hata");
}

TEST_F(AppSettings, APlainFileIsEncipheredBesideItAndRead) {
  Put(L"GenelAyarlar.ini", kGenelTurkce);
  Put(L"Parametre.ini", kParametre);
  Load();
  EXPECT_EQ(P().Dil, L"Azerbaycan T\u00fcrk\u00e7\x65si");
  EXPECT_EQ(P().TarayiciTipi, L"Test Agent");
  EXPECT_EQ(P().MesajYolu, L"http://m");
  EXPECT_EQ(P().Version_Kontrol_Adresi, L"http://v");
  EXPECT_EQ(P().Program_Guncelleme_Adresi, L"http://g");
  EXPECT_EQ(P().Program_Destek_Adresi, L"http://d");
  EXPECT_EQ(Get(L"GenelAyarlar"), Encipher(kGenelTurkce));
  EXPECT_EQ(Get(L"Parametre"), Encipher(kParametre));
  EXPECT_EQ(Get(L"GenelAyarlar.ini"), kGenelTurkce);
  EXPECT_EQ(Get(L"Parametre.ini"), kParametre);
  ExpectNoLeftovers();
}

TEST_F(AppSettings, ThePlainFileWinsOverAnOlderEncipheredOne) {
  Put(L"GenelAyarlar", Encipher("[Program_Ayarlar]\r\nDil=Eski\r\n"));
  Put(L"GenelAyarlar.ini", kGenel);
  Load();
  EXPECT_EQ(P().Dil, L"English");
  EXPECT_EQ(Get(L"GenelAyarlar"), Encipher(kGenel));
  ExpectNoLeftovers();
}

TEST_F(AppSettings, AnEncipheredFileAloneIsReadAndLeftAsItWas) {
  Put(L"GenelAyarlar", Encipher(kGenel));
  Put(L"Parametre", Encipher(kParametre));
  Load();
  EXPECT_EQ(P().Dil, L"English");
  EXPECT_EQ(P().Program_Destek_Adresi, L"http://d");
  EXPECT_EQ(Get(L"GenelAyarlar"), Encipher(kGenel));
  EXPECT_FALSE(Exists(L"GenelAyarlar.ini"));
  ExpectNoLeftovers();
}

TEST_F(AppSettings, AFileEncipheredWithAnotherKeyGivesTheDefaults) {
  Put(L"GenelAyarlar", Encipher(kGenel, "1234"));
  Put(L"Parametre", Encipher(kParametre, "1234"));
  Load();
  EXPECT_EQ(P().Dil, kTurkce);
  EXPECT_EQ(P().TarayiciTipi.rfind(L"Mozilla/5.0", 0), 0u);
  ExpectNoLeftovers();
}

TEST_F(AppSettings, TheKeyComesFromTheEnvironmentWhenSet) {
  Put(L"GenelAyarlar", Encipher(kGenel, "site-key"));
  SetEnvironmentVariableW(kAyarAnahtariDegiskeni, L"site-key");
  EXPECT_EQ(AyarAnahtari(), L"site-key");
  Load();
  EXPECT_EQ(P().Dil, L"English");

  SetEnvironmentVariableW(kAyarAnahtariDegiskeni, L"");  // empty: the built-in key
  EXPECT_EQ(AyarAnahtari(), L"6847");
  SetEnvironmentVariableW(kAyarAnahtariDegiskeni, nullptr);
  EXPECT_EQ(AyarAnahtari(), L"6847");
}

TEST_F(AppSettings, ALeftBehindCopyIsReadAndDeleted) {
  Put(L"GenelAyarlarAc", "[Program_Ayarlar]\r\nDil=Kalan\r\n");
  Put(L"ParametreAc", kParametre);
  Load();
  EXPECT_EQ(P().Dil, L"Kalan");
  EXPECT_EQ(P().TarayiciTipi, L"Test Agent");
  ExpectNoLeftovers();
}

TEST_F(AppSettings, AKeyPresentWithAnEmptyValueGivesTheEmptyText) {
  Put(L"GenelAyarlar.ini", "[Program_Ayarlar]\r\nDil=\r\n");
  Put(L"Parametre.ini", "[Tarayici]\r\nTarayiciTipi=\r\n[Program]\r\nProgram_Destek_Adresi=x\r\n");
  Load();
  EXPECT_EQ(P().Dil, L"");
  EXPECT_EQ(P().TarayiciTipi, L"");
  EXPECT_EQ(P().Program_Destek_Adresi, L"x");
  EXPECT_EQ(P().MesajYolu.rfind(L"https://", 0), 0u);  // missing: its default

  baglam_.Hata->HataBildir(L"Bo\u015f dil", HataModu::Bildir);  // the message file is the one named ".ini"
  EXPECT_TRUE(sandbox::FileExists(MessageFile(L"")));
}

TEST_F(AppSettings, InAFolderWhereNothingCanBeCreatedEveryKeyHasItsDefault) {
  Put(L"GenelAyarlar.ini", kGenel);
  Put(L"Parametre.ini", kParametre);
  std::set<std::wstring> before = frametest::FolderNames();
  {
    sandbox::LockedFolder locked(sandbox::Folder());
    if (!locked.Locked()) GTEST_SKIP() << "the test's folder cannot be made read-only here";
    Load();
  }
  EXPECT_EQ(P().Dil, kTurkce);
  EXPECT_EQ(P().TarayiciTipi.rfind(L"Mozilla/5.0", 0), 0u);
  EXPECT_EQ(frametest::FolderNames(), before);
}

}  // namespace
