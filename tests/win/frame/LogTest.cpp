#include "frame/Log.h"

#include <regex>

#include "FrameFixture.h"
#include "support/LockedFolder.h"

namespace {

using frametest::FrameTest;

// The entry number of a log key, after checking its form "Bilgi" + n + "-yyyy-mm-dd hh:nn".
int Number(const std::wstring &key) {
  static const std::wregex form(L"Bilgi([1-9][0-9]*)-(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2})");
  std::wsmatch m;
  if (!std::regex_match(key, m, form)) {
    ADD_FAILURE() << "log key of the wrong form";
    return -1;
  }
  EXPECT_GE(std::stoi(m[3]), 1);
  EXPECT_LE(std::stoi(m[3]), 12);
  EXPECT_GE(std::stoi(m[4]), 1);
  EXPECT_LE(std::stoi(m[4]), 31);
  EXPECT_LE(std::stoi(m[5]), 23);
  EXPECT_LE(std::stoi(m[6]), 59);
  return std::stoi(m[1]);
}

using LogWriter = FrameTest;

TEST_F(LogWriter, EntriesAreNumberedInOrderUnderTimeStampedKeys) {
  LogYaz(L"birinci");
  LogYaz(L"");
  LogYaz(L"\u00fc\u00e7\u00fcnc\u00fc \u0131\u015f\u0131k");  // "üçüncü ışık"
  frametest::Entries log = Log();
  ASSERT_EQ(log.size(), 3u);
  int first = Number(log[0].first);
  EXPECT_EQ(Number(log[1].first), first + 1);
  EXPECT_EQ(Number(log[2].first), first + 2);
  EXPECT_EQ(log[0].second, L"birinci");
  EXPECT_EQ(log[1].second, L"");
  EXPECT_EQ(log[2].second, L"\u00fc\u00e7\u00fcnc\u00fc \u0131\u015f\u0131k");
}

TEST_F(LogWriter, AnEntryThatCannotBeWrittenIsLostAndKeepsItsNumber) {
  LogYaz(L"before");
  int first = Number(Log().at(0).first);
  ASSERT_TRUE(DeleteFileW(LogFile().c_str()));
  ASSERT_TRUE(CreateDirectoryW(LogFile().c_str(), nullptr));  // the log's name is taken by a folder
  LogYaz(L"lost");
  ASSERT_TRUE(RemoveDirectoryW(LogFile().c_str()));
  LogYaz(L"after");
  frametest::Entries log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(Number(log[0].first), first + 2);
  EXPECT_EQ(log[0].second, L"after");
}

TEST_F(LogWriter, AReadOnlyFolderLosesEntriesSilently) {
  {
    sandbox::LockedFolder locked(sandbox::Folder());
    if (!locked.Locked()) GTEST_SKIP() << "the test's folder cannot be made read-only here";
    LogYaz(L"lost");
  }
  EXPECT_FALSE(sandbox::FileExists(LogFile()));
}

}  // namespace
