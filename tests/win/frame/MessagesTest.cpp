#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "kit/Dialogs.h"
#include "support/ScriptedDialogs.h"

namespace {

using frametest::FrameTest;

const std::wstring kTanimsiz = L"Tan\u0131ms\u0131z : ";
const std::wstring kTurkce = L"T\u00fcrk\u00e7e";

class Messages : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    SetDil(kTurkce);
  }
  // By the mode's number, so that the numbers outside the four named modes can be tried too.
  std::wstring Report(const std::wstring &text, int mode) {
    return baglam_.Hata->HataBildir(text, static_cast<HataModu>(mode));
  }
  std::wstring Untranslated() { return frametest::Profile(MessageFile(kTurkce), L"Hatalar", L"TANIMSIZ : "); }
  // A message file for the current language with these lines in section "Hatalar".
  void Translations(const std::wstring &lines) {
    CreateDirectoryW(sandbox::Path(L"Hatalar").c_str(), nullptr);
    ASSERT_TRUE(frametest::WriteUnicodeFile(MessageFile(kTurkce), L"[Hatalar]\r\n" + lines));
  }
  std::vector<std::wstring> LogValues() {
    std::vector<std::wstring> out;
    for (auto &[key, value] : Log()) out.push_back(value);
    return out;
  }
  sandbox::ScriptedDialogs dialogs_;
  kit::ScopedDialogs scoped_{dialogs_};
};

struct ModeCase {
  int mode;
  bool lookedUp;  // the result is the text to use and an untranslated text is recorded
  bool kept;      // SonMesaj is set and the text logged
  bool shown;
};

const ModeCase kModes[] = {
    {1, true, true, false}, {2, false, true, false}, {3, false, true, true}, {4, true, false, false},
    {0, false, false, false}, {5, false, false, false}, {-1, false, false, false},
};

TEST_F(Messages, EachModeDoesWhatItsRowSays) {
  for (const ModeCase &c : kModes) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    frametest::CleanFolder();
    baglam_.SonMesaj = L"earlier";
    dialogs_.messages.clear();
    Translations(L"Bilinen=Known\r\n");

    std::wstring unknown = Report(L"Bilinmeyen", c.mode);
    EXPECT_EQ(unknown, c.lookedUp ? kTanimsiz + L"Bilinmeyen" : L"");
    EXPECT_EQ(Untranslated(), c.lookedUp ? L"Bilinmeyen" : L"<none>");
    EXPECT_EQ(baglam_.SonMesaj, c.kept ? L"Bilinmeyen" : L"earlier");
    EXPECT_EQ(LogValues(), c.kept ? std::vector<std::wstring>{L"Bilinmeyen"} : std::vector<std::wstring>{});
    EXPECT_EQ(dialogs_.messages, c.shown ? std::vector<std::wstring>{L"Bilinmeyen"} : std::vector<std::wstring>{});

    // A translated text: the translation is returned, the given text is kept, logged and shown.
    dialogs_.messages.clear();
    EXPECT_EQ(Report(L"Bilinen", c.mode), c.lookedUp ? L"Known" : L"");
    EXPECT_EQ(baglam_.SonMesaj, c.kept ? L"Bilinen" : L"earlier");
    EXPECT_EQ(dialogs_.messages, c.shown ? std::vector<std::wstring>{L"Bilinen"} : std::vector<std::wstring>{});
  }
}

TEST_F(Messages, TheFolderIsCreatedInEveryMode) {
  for (int mode : {1, 2, 3, 4, 0, 7}) {
    frametest::RemoveTree(sandbox::Path(L"Hatalar"));
    Report(L"x", mode);
    EXPECT_TRUE(frametest::FolderNames().count(L"Hatalar")) << mode;
  }
}

TEST_F(Messages, WithoutAMessageFileTheFirstRecordCreatesIt) {
  EXPECT_EQ(Report(L"Olmayan", 1), kTanimsiz + L"Olmayan");
  frametest::Entries entries = frametest::Section(MessageFile(kTurkce), L"Hatalar");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].second, L"Olmayan");
  EXPECT_EQ(Untranslated(), L"Olmayan");
  EXPECT_EQ(baglam_.SonMesaj, L"Olmayan");
  EXPECT_EQ(LogValues(), std::vector<std::wstring>{L"Olmayan"});
}

TEST_F(Messages, TheLanguageNamesTheFile) {
  SetDil(L"");  // before the settings have been read
  Report(L"a", 1);
  EXPECT_TRUE(sandbox::FileExists(MessageFile(L"")));
  SetDil(L"English");
  Report(L"b", 1);
  EXPECT_EQ(frametest::Profile(MessageFile(L"English"), L"Hatalar", L"TANIMSIZ : "), L"b");
  EXPECT_EQ(frametest::Profile(MessageFile(L""), L"Hatalar", L"TANIMSIZ : "), L"a");
}

TEST_F(Messages, LineBreaksAreWrittenAsMarksInKeys) {
  Translations(L"Sat\u0131r 1-_-Sat\u0131r 2=Tek sat\u0131r\r\n");
  EXPECT_EQ(Report(L"Sat\u0131r 1\r\nSat\u0131r 2", 1), L"Tek sat\u0131r");
  EXPECT_EQ(baglam_.SonMesaj, L"Sat\u0131r 1\r\nSat\u0131r 2");
  EXPECT_EQ(Report(L"Yeni\r\nMesaj\r\n", 4), kTanimsiz + L"Yeni\r\nMesaj\r\n");
  EXPECT_EQ(Untranslated(), L"Yeni-_-Mesaj-_-");
}

TEST_F(Messages, AnEntryThatIsItselfUntranslatedIsReturnedAndRecorded) {
  Translations(L"Eski=" + kTanimsiz + L"Eski\r\n");
  EXPECT_EQ(Report(L"Eski", 1), kTanimsiz + L"Eski");
  EXPECT_EQ(Untranslated(), L"Eski");
}

TEST_F(Messages, OnlyTheLastUntranslatedTextIsKept) {
  Report(L"ilk", 1);
  Report(L"ikinci", 4);
  EXPECT_EQ(Untranslated(), L"ikinci");
  EXPECT_EQ(frametest::Section(MessageFile(kTurkce), L"Hatalar").size(), 1u);
}

TEST_F(Messages, AMessageFileThatCannotBeWrittenStillKeepsAndLogs) {
  CreateDirectoryW(sandbox::Path(L"Hatalar").c_str(), nullptr);
  ASSERT_TRUE(CreateDirectoryW(MessageFile(kTurkce).c_str(), nullptr));  // the file's name is a folder
  EXPECT_EQ(Report(L"Kay\u0131ts\u0131z", 1), kTanimsiz + L"Kay\u0131ts\u0131z");
  EXPECT_EQ(baglam_.SonMesaj, L"Kay\u0131ts\u0131z");
  EXPECT_EQ(LogValues(), std::vector<std::wstring>{L"Kay\u0131ts\u0131z"});
}

TEST_F(Messages, ReportsFromOtherPartsUseModeOne) {
  HataRaporla(L"Grid hatas\u0131");
  EXPECT_EQ(baglam_.SonMesaj, L"Grid hatas\u0131");
  EXPECT_EQ(Untranslated(), L"Grid hatas\u0131");
  EXPECT_EQ(LogValues(), std::vector<std::wstring>{L"Grid hatas\u0131"});
}

struct Replacement {
  const wchar_t *text, *old, *nw, *expected;
};

TEST_F(Messages, ReplacementIsLeftToRightWithoutOverlapsAndCaseSensitive) {
  const Replacement cases[] = {
      {L"a\r\nb", L"\r\n", L"-_-", L"a-_-b"},
      {L"a\rb\nc", L"\r\n", L"-_-", L"a\rb\nc"},  // a lone CR or LF stays
      {L"\r\r\n\n", L"\r\n", L"-_-", L"\r-_-\n"},
      {L"a\r\n\r\nb", L"\r\n", L"-_-", L"a-_--_-b"},
      {L"aaa", L"aa", L"b", L"ba"},
      {L"Aa", L"a", L"x", L"Ax"},
      {L"abc", L"", L"x", L"abc"},
      {L"", L"a", L"b", L""},
      {L"xyx", L"x", L"", L"y"},
  };
  for (const Replacement &r : cases) EXPECT_EQ(baglam_.TumunuDegistir(r.text, r.old, r.nw), r.expected) << r.text;
}

}  // namespace
