// The INI value routine: one value read or written in a file beside the host program.
#include <gtest/gtest.h>
#include <windows.h>

#include "grid/Duzen.h"
#include "support/Sandbox.h"

namespace {

const std::wstring kDosya = L"Velmora_Ayarlari.ini";

TEST(IniAyarIslem, ReadsTheValueOrTheDefault) {
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(kDosya),
                                      "\xEF\xBB\xBF[GenelAyarlar]\r\nTarihGruplamaTuru=Ay\r\nBos=\r\nCiplak\r\n"));
  struct Case {
    const wchar_t *section, *key, *def, *expected;
  } cases[] = {
      {L"GenelAyarlar", L"TarihGruplamaTuru", L"G\u00fcn", L"Ay"},
      {L"genelayarlar", L"TARIHGRUPLAMATURU", L"G\u00fcn", L"Ay"},  // names ignore case
      {L"GenelAyarlar", L"Bos", L"x", L""},                           // present but empty
      {L"GenelAyarlar", L"Ciplak", L"x", L"x"},                       // a bare name reads as absent
      {L"GenelAyarlar", L"Yok", L"x", L"x"},
      {L"Yok", L"TarihGruplamaTuru", L"G\u00fcn", L"G\u00fcn"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(IniAyarIslem(kDosya, L"AL", c.section, c.key, c.def), c.expected) << c.section << L"/" << c.key;
  EXPECT_EQ(IniAyarIslem(L"yok.ini", L"AL", L"GenelAyarlar", L"TarihGruplamaTuru", L"G\u00fcn"), L"G\u00fcn");
}

TEST(IniAyarIslem, WritesOneValueAndLeavesEveryOtherByte) {
  const std::wstring path = sandbox::Path(kDosya);
  EXPECT_EQ(IniAyarIslem(kDosya, L"KAYDET", L"GenelAyarlar", L"TarihGruplamaTuru", L"Y\u0131l"), L"Y\u0131l");
  EXPECT_EQ(sandbox::ReadFileBytes(path), "\xEF\xBB\xBF[GenelAyarlar]\r\nTarihGruplamaTuru=Y\xC4\xB1l\r\n\r\n");

  // A file written by hand: a comment, a line before any section, LF line ends, a value in the ANSI
  // code page (not UTF-8) and no byte-order mark. A new key, a new section and a changed value leave
  // all of it as it was (a key keeps the spelling of its name).
  ASSERT_TRUE(sandbox::WriteFileBytes(path, "; el ile\n[GenelAyarlar]\nTarihGruplamaTuru=Ay\nNot=\xDD\xE7\n\n"
                                            "[CariHr_Q_Ayarlar]\nSayilacakSutunlar=C\n"));
  EXPECT_EQ(IniAyarIslem(kDosya, L"KAYDET", L"CariHr_Q_Ayarlar", L"ToplanacakSutunlar", L"A,B"), L"A,B");
  EXPECT_EQ(IniAyarIslem(kDosya, L"KAYDET", L"genelayarlar", L"tarihgruplamaturu", L"G\u00fcn"), L"G\u00fcn");
  EXPECT_EQ(IniAyarIslem(kDosya, L"KAYDET", L"Yeni_Ayarlar", L"K", L"v"), L"v");
  EXPECT_EQ(sandbox::ReadFileBytes(path),
            "; el ile\n[GenelAyarlar]\nTarihGruplamaTuru=G\xC3\xBCn\nNot=\xDD\xE7\n\n"
            "[CariHr_Q_Ayarlar]\nSayilacakSutunlar=C\nToplanacakSutunlar=A,B\n\n[Yeni_Ayarlar]\nK=v\n\n");
  EXPECT_EQ(IniAyarIslem(kDosya, L"AL", L"CariHr_Q_Ayarlar", L"SayilacakSutunlar", L""), L"C");
}

TEST(IniAyarIslem, AValueWithALineBreakStaysOnOneLineAndReadsBack) {
  const std::wstring value = L"ilk\r\n[GenelAyarlar]\r\nTarihGruplamaTuru=Ay";
  IniAyarIslem(kDosya, L"KAYDET", L"S", L"K", value);
  EXPECT_EQ(IniAyarIslem(kDosya, L"AL", L"S", L"K", L""), value);
  EXPECT_EQ(IniAyarIslem(kDosya, L"AL", L"GenelAyarlar", L"TarihGruplamaTuru", L"yok"), L"yok");
}

TEST(IniAyarIslem, OtherModesNeitherReadNorWrite) {
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(kDosya), "[S]\r\nK=var\r\n"));
  for (const wchar_t *mode : {L"kaydet", L"al", L"", L"SIL"}) {
    EXPECT_EQ(IniAyarIslem(kDosya, mode, L"S", L"K", L"v"), L"v") << mode;
    EXPECT_EQ(sandbox::ReadFileBytes(sandbox::Path(kDosya)), "[S]\r\nK=var\r\n") << mode;
  }
}

TEST(IniAyarIslem, AnErrorIsDroppedAndGivesTheValue) {
  // A folder where the file should be: it can be neither read nor written.
  ASSERT_TRUE(CreateDirectoryW(sandbox::Path(L"klasor.ini").c_str(), nullptr));
  EXPECT_EQ(IniAyarIslem(L"klasor.ini", L"KAYDET", L"S", L"K", L"v"), L"v");
  // A file that another program holds open without sharing.
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(kDosya), "[S]\r\nK=var\r\n"));
  HANDLE lock = CreateFileW(sandbox::Path(kDosya).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_EQ(IniAyarIslem(kDosya, L"AL", L"S", L"K", L"v"), L"v");
  EXPECT_EQ(IniAyarIslem(kDosya, L"KAYDET", L"S", L"K", L"yeni"), L"yeni");
  CloseHandle(lock);
  EXPECT_EQ(sandbox::ReadFileBytes(sandbox::Path(kDosya)), "[S]\r\nK=var\r\n");
}

}  // namespace
