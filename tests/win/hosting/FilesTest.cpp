// Whole-file replacement: the new content or the old one, never a half-written file, and no temporary
// file left behind; INI files read by their encoding.
#include <gtest/gtest.h>
#include <windows.h>

#include "core/Exception.h"
#include "kit/Files.h"
#include "kit/IniFile.h"
#include "support/Sandbox.h"

namespace {

// Names of the files in the sandbox folder other than the test program itself.
std::vector<std::wstring> OtherFiles() {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW((sandbox::Folder() + L"*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    std::wstring name = fd.cFileName;
    if (name == L"." || name == L".." || name.ends_with(L".exe")) continue;
    names.push_back(name);
  } while (FindNextFileW(h, &fd));
  FindClose(h);
  return names;
}

TEST(WholeFile, WritesCreatesAndReplacesWithoutLeavingATemporaryFile) {
  const std::wstring path = sandbox::Path(L"a.ini");
  kit::WriteWholeFile(path, "first");
  EXPECT_EQ(sandbox::ReadFileBytes(path), "first");
  std::string big(3 << 20, 'x');  // several write chunks
  big[12345] = '\0';
  kit::WriteWholeFile(path, big);
  EXPECT_EQ(kit::ReadWholeFile(path), big);
  kit::WriteWholeFile(path, "");
  EXPECT_TRUE(kit::FileExists(path));
  EXPECT_EQ(kit::ReadWholeFile(path), "");
  EXPECT_EQ(OtherFiles(), std::vector<std::wstring>{L"a.ini"});
}

TEST(WholeFile, AFailedReplacementKeepsTheOldFileAndRemovesTheTemporaryOne) {
  const std::wstring path = sandbox::Path(L"kilitli.ini");
  ASSERT_TRUE(sandbox::WriteFileBytes(path, "old content"));
  // Another program holds the file open without sharing: it cannot be replaced now.
  HANDLE lock = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_THROW(kit::WriteWholeFile(path, "new content"), core::Exception);
  CloseHandle(lock);
  EXPECT_EQ(sandbox::ReadFileBytes(path), "old content");
  EXPECT_EQ(OtherFiles(), std::vector<std::wstring>{L"kilitli.ini"});

  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_THROW(kit::WriteWholeFile(path, "new content"), core::Exception);
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(sandbox::ReadFileBytes(path), "old content");
  EXPECT_EQ(OtherFiles(), std::vector<std::wstring>{L"kilitli.ini"});
}

TEST(WholeFile, WritingIntoAMissingFolderOrOverAFolderThrows) {
  EXPECT_THROW(kit::WriteWholeFile(sandbox::Path(L"yok\\a.ini"), "x"), core::Exception);
  ASSERT_TRUE(CreateDirectoryW(sandbox::Path(L"klasor").c_str(), nullptr));
  EXPECT_THROW(kit::WriteWholeFile(sandbox::Path(L"klasor"), "x"), core::Exception);
  EXPECT_FALSE(kit::FileExists(sandbox::Path(L"klasor")));
  EXPECT_THROW(kit::ReadWholeFile(sandbox::Path(L"klasor")), core::Exception);
  EXPECT_THROW(kit::ReadWholeFile(sandbox::Path(L"yok.ini")), core::Exception);
}

TEST(IniFile, DecodesByEncodingAndAMissingFileIsEmpty) {
  const std::wstring path = sandbox::Path(L"k.ini");
  EXPECT_TRUE(kit::LoadIniFile(path).Sections().empty());
  EXPECT_FALSE(kit::FileExists(path));

  // "Gün" in UTF-8, without and with the byte-order mark: both encodings read it alike.
  for (const char *bytes : {"[A]\r\nK=G\xC3\xBCn\r\n", "\xEF\xBB\xBF[A]\r\nK=G\xC3\xBCn\r\n"}) {
    ASSERT_TRUE(sandbox::WriteFileBytes(path, bytes));
    EXPECT_EQ(kit::LoadIniFile(path, kit::IniEncoding::BomOrUtf8).Read(L"A", L"K", L""), L"G\u00fcn") << bytes;
    EXPECT_EQ(kit::LoadIniFile(path, kit::IniEncoding::Utf8).Read(L"A", L"K", L""), L"G\u00fcn") << bytes;
  }
  ASSERT_TRUE(sandbox::WriteFileBytes(path, std::string("\xFF\xFE[\0A\0]\0\r\0\n\0K\0=\0\xFC\0", 18)));
  EXPECT_EQ(kit::LoadIniFile(path, kit::IniEncoding::BomOrUtf8).Read(L"A", L"K", L""), L"\u00fc");

  // A UTF-16 file that gets a value is written whole, in UTF-8 with its byte-order mark.
  kit::UpdateIniFile(path, [](core::IniDocument &doc) { doc.Write(L"S", L"Anahtar", L"de\u011fer"); });
  EXPECT_EQ(sandbox::ReadFileBytes(path),
            "\xEF\xBB\xBF[A]\r\nK=\xC3\xBC\r\n\r\n[S]\r\nAnahtar=de\xC4\x9F" "er\r\n\r\n");
}

}  // namespace
