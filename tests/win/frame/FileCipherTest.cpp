#include "frame/DosyaSifre.h"

#include "FrameFixture.h"
#include "core/crypto/Rc4.h"
#include "support/LockedFolder.h"

namespace {

using frametest::FrameTest;

std::string Hex(const std::string &bytes, size_t at, size_t length) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t n = at; n < at + length && n < bytes.size(); ++n) {
    out += digits[static_cast<unsigned char>(bytes[n]) >> 4];
    out += digits[static_cast<unsigned char>(bytes[n]) & 15];
  }
  return out;
}

std::string Pattern(size_t length) {
  std::string s(length, '\0');
  for (size_t n = 0; n < length; ++n) s[n] = static_cast<char>(n * 31 + 7);
  return s;
}

class FileCipher : public FrameTest {
 protected:
  static std::wstring P(const std::wstring &name) { return sandbox::Path(name); }
  static std::string A(const std::wstring &name) {  // the path in the ANSI code page
    std::wstring path = P(name);
    int n = WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, out.data(), n, nullptr, nullptr);
    out.resize(static_cast<size_t>(n - 1));
    return out;
  }
  static void Put(const std::wstring &name, const std::string &bytes) {
    ASSERT_TRUE(sandbox::WriteFileBytes(P(name), bytes));
  }
  static std::string Get(const std::wstring &name) { return sandbox::ReadFileBytes(P(name)); }
  static bool Exists(const std::wstring &name) { return sandbox::FileExists(P(name)); }
};

// Zeros enciphered with the key 01 02 03 04 05 show the keystream from byte 3073 on, continuous
// over the 1024-byte blocks: its bytes 0, 1008 and 1024 are the published RC4 keystream (RFC 6229)
// at offsets 3072, 4080 and 4096.
TEST_F(FileCipher, TheFileCarriesThePublishedKeystreamFromByte3073) {
  Put(L"zeros", std::string(1040, '\0'));
  Rc4DosyaIsle(A(L"zeros").c_str(), A(L"out").c_str(), "\x01\x02\x03\x04\x05");
  std::string out = Get(L"out");
  ASSERT_EQ(out.size(), 1040u);
  EXPECT_EQ(Hex(out, 0, 16), "ec0e11c479dc329dc8da7968fe965681");
  EXPECT_EQ(Hex(out, 1008, 16), "068326a2118416d21f9d04b2cd1ca050");
  EXPECT_EQ(Hex(out, 1024, 16), "ff25b58995996707e51fbdf08b34d875");
}

TEST_F(FileCipher, DecipheringGivesBackThePlainBytes) {
  for (size_t length : {0u, 1u, 1023u, 1024u, 1025u, 9000u}) {
    SCOPED_TRACE(length);
    std::string plain = Pattern(length);
    Put(L"plain.ini", plain);
    DosyaSifreIslemi(P(L"sealed"), P(L"plain.ini"), L"Sifrele", L"6847");
    std::string sealed = Get(L"sealed");
    ASSERT_TRUE(Exists(L"sealed"));
    EXPECT_EQ(sealed.size(), length);
    if (length > 16) EXPECT_NE(sealed, plain);
    std::string expected = plain;
    core::Rc4(reinterpret_cast<const std::uint8_t *>("6847"), 4).Apply(reinterpret_cast<std::uint8_t *>(expected.data()), expected.size());
    EXPECT_EQ(sealed, expected);
    DosyaSifreIslemi(P(L"opened"), P(L"sealed"), L"SifreCoz", L"6847");
    EXPECT_EQ(Get(L"opened"), plain);
  }
}

TEST_F(FileCipher, ALongerDestinationIsCutToTheSourcesLength) {
  Put(L"dest", Pattern(5000));
  Put(L"src", "abc");
  DosyaSifreIslemi(P(L"dest"), P(L"src"), L"Sifrele", L"6847");
  EXPECT_EQ(Get(L"dest").size(), 3u);
}

TEST_F(FileCipher, AnyOtherOperationTouchesNothing) {
  Put(L"src", "plain");
  Put(L"dest", "old");
  for (const wchar_t *operation :
       {L"sifrele", L"SIFRELE", L"Sifrele ", L"\u015eifrele", L"sifreCoz", L"SifreCOZ", L""}) {
    DosyaSifreIslemi(P(L"dest"), P(L"src"), operation, L"6847");
    DosyaSifreIslemi(P(L"new"), P(L"src"), operation, L"6847");
    EXPECT_EQ(Get(L"dest"), "old");
    EXPECT_FALSE(Exists(L"new"));
  }
}

TEST_F(FileCipher, AnEmptyKeyOrAMissingSourceTouchesNothing) {
  Put(L"src", "plain");
  Put(L"dest", "old");
  std::set<std::wstring> before = frametest::FolderNames();
  DosyaSifreIslemi(P(L"dest"), P(L"src"), L"Sifrele", L"");
  DosyaSifreIslemi(P(L"new"), P(L"src"), L"Sifrele", L"");
  DosyaSifreIslemi(P(L"dest"), P(L"missing"), L"Sifrele", L"6847");
  DosyaSifreIslemi(P(L"new"), P(L"missing"), L"SifreCoz", L"6847");
  Rc4DosyaIsle(A(L"src").c_str(), A(L"new").c_str(), "");
  EXPECT_EQ(frametest::FolderNames(), before);
  EXPECT_EQ(Get(L"dest"), "old");
}

TEST_F(FileCipher, ADestinationThatCannotBeWrittenKeepsWhatItHad) {
  Put(L"src", "plain");
  ASSERT_TRUE(CreateDirectoryW(P(L"taken").c_str(), nullptr));  // the destination's name is a folder
  std::set<std::wstring> before = frametest::FolderNames();
  DosyaSifreIslemi(P(L"taken"), P(L"src"), L"Sifrele", L"6847");
  EXPECT_EQ(frametest::FolderNames(), before);  // no temporary file left behind either

  Put(L"dest", "old");
  sandbox::LockedFolder locked(sandbox::Folder());
  if (!locked.Locked()) GTEST_SKIP() << "the test's folder cannot be made read-only here";
  DosyaSifreIslemi(P(L"dest"), P(L"src"), L"Sifrele", L"6847");
  EXPECT_EQ(Get(L"dest"), "old");
}

// A path the ANSI code page cannot express cannot be opened; in particular it never reaches a
// look-alike file ("ał" must not become "al").
TEST_F(FileCipher, APathOutsideTheAnsiCodePageCannotBeOpened) {
  Put(L"al", "look-alike");
  Put(L"\u0416.ini", "cyrillic");  // exists, but has no name in code page 1254
  DosyaSifreIslemi(P(L"out1"), P(L"a\u0142"), L"Sifrele", L"6847");
  DosyaSifreIslemi(P(L"out2"), P(L"\u0416.ini"), L"Sifrele", L"6847");
  DosyaSifreIslemi(P(L"a\u0142"), P(L"al"), L"Sifrele", L"6847");
  EXPECT_FALSE(Exists(L"out1"));
  EXPECT_FALSE(Exists(L"out2"));
  EXPECT_EQ(Get(L"al"), "look-alike");
  EXPECT_FALSE(Exists(L"a\u0142"));
}

}  // namespace
