#include "kit/Localizer.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "FrameFixture.h"
#include "SourceTree.h"
#include "frame/Yukleme.h"

namespace {

using frametest::FrameTest;

std::string Utf8(const std::wstring &text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

class Localizer : public FrameTest {
 protected:
  std::wstring File() { return sandbox::Path(L"translation.ini"); }
  void Write(const std::wstring &text) { ASSERT_TRUE(sandbox::WriteFileBytes(File(), "\xEF\xBB\xBF" + Utf8(text))); }
  // Activated as the library does it: inactive, file name, active, then the locale.
  void Activate(kit::TcxLocalizer &l, int locale) {
    l.SetActive(false);
    l.FileName = File();
    l.SetActive(true);
    l.Locale = locale;
  }
};

TEST_F(Localizer, WithoutAnActiveLocalizerTheEnglishTextStays) {
  EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"OK");
  kit::TcxLocalizer inactive;
  inactive.FileName = File();
  EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"OK");
}

TEST_F(Localizer, TheSectionOfTheLocaleTranslates) {
  Write(L"[1055]\r\nsOK=Tamam\r\nsCancel=\u0130ptal\r\nsTwoLines=@\"bir\\r\\niki\"\r\n[1031]\r\nsOK=Gut\r\n");
  kit::TcxLocalizer l;
  Activate(l, 1055);
  EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"Tamam");
  EXPECT_EQ(kit::Localize(L"SOK", L"OK"), L"Tamam");  // ids compare without regard to case
  EXPECT_EQ(kit::Localize(L"sCancel", L"Cancel"), L"\u0130ptal");
  EXPECT_EQ(kit::Localize(L"sTwoLines", L"x"), L"bir\r\niki");
  EXPECT_EQ(kit::Localize(L"sMissing", L"Missing"), L"Missing");
  l.Locale = 1031;
  EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"Gut");
  EXPECT_EQ(kit::Localize(L"sCancel", L"Cancel"), L"Cancel");
  l.Locale = 1033;
  EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"OK");
}

TEST_F(Localizer, DeactivatingOrFreeingBringsBackEnglish) {
  Write(L"[1055]\r\nsOK=Tamam\r\n");
  {
    kit::TcxLocalizer l;
    Activate(l, 1055);
    EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"Tamam");
    l.SetActive(false);
    EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"OK");
    Activate(l, 1055);
    EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"Tamam");
  }
  EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"OK");
}

TEST_F(Localizer, TheFileIsReadAtActivation) {
  kit::TcxLocalizer l;
  Activate(l, 1055);  // no file yet: nothing is translated
  EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"OK");
  Write(L"[1055]\r\nsOK=Tamam\r\n");
  EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"OK");
  Activate(l, 1055);
  EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"Tamam");
}

TEST_F(Localizer, AUtf16FileIsReadToo) {
  ASSERT_TRUE(frametest::WriteUnicodeFile(File(), L"[1055]\r\nsOK=Tamam\r\n"));
  kit::TcxLocalizer l;
  Activate(l, 1055);
  EXPECT_EQ(kit::Localize(L"sOK", L"OK"), L"Tamam");
}

TEST_F(Localizer, TheShippedFileIsLoadedFromBesideTheHostProgram) {
  std::wstring shipped = sourcetree::Folder() + L"resources\\VelmoraTurkce.ini";
  ASSERT_TRUE(CopyFileW(shipped.c_str(), sandbox::Path(L"VelmoraTurkce.ini").c_str(), FALSE));
  ASSERT_EQ(DilYerellestirici, nullptr);
  DilDosyasiniYukle();
  ASSERT_NE(DilYerellestirici, nullptr);
  EXPECT_EQ(DilYerellestirici->Locale, 1055);
  EXPECT_EQ(kit::Localize(L"sCancel", L"Cancel"), L"\u0130ptal");
  EXPECT_EQ(kit::Localize(L"sGroupByBoxHint", L"Drag a column header here to group by that column"),
            L"Gruplamak istedi\u011finiz s\u00fctunun ba\u015fl\u0131\u011f\u0131n\u0131 buraya s\u00fcr\u00fckleyin");
  DilDosyasiniKapat();
  EXPECT_EQ(DilYerellestirici, nullptr);
  EXPECT_EQ(kit::Localize(L"sCancel", L"Cancel"), L"Cancel");
}

// Every text id in the kit's sources, a literal L"sName" followed by the literal English text (as in
// kit::Localize(L"sOK", L"OK") or a table or helper of such pairs), is translated by the shipped file.
TEST_F(Localizer, TheShippedFileTranslatesEveryIdTheKitUses) {
  std::vector<std::wstring> sources;
  sourcetree::Files(sourcetree::Folder() + L"src\\kit\\", {L".cpp", L".h", L".inl"}, sources);
  ASSERT_FALSE(sources.empty());
  std::set<std::string> ids;
  const std::regex pair(R"re(L"(s[A-Z][A-Za-z0-9_]*)",\s*L")re");
  for (const std::wstring &path : sources) {
    std::string text = sandbox::ReadFileBytes(path);
    for (std::sregex_iterator it(text.begin(), text.end(), pair), end; it != end; ++it) ids.insert((*it)[1]);
  }
  ASSERT_FALSE(ids.empty());

  core::IniDocument shipped =
      core::IniDocument::FromUtf8(sandbox::ReadFileBytes(sourcetree::Folder() + L"resources\\VelmoraTurkce.ini"));
  for (const std::string &id : ids) {
    std::wstring key(id.begin(), id.end());
    EXPECT_TRUE(shipped.HasKey(L"1055", key)) << "VelmoraTurkce.ini lacks " << id;
    EXPECT_NE(shipped.Read(L"1055", key, L""), L"") << id;
  }
}

}  // namespace
