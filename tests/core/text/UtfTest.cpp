#include "core/text/Bom.h"
#include "core/text/Utf.h"

#include <gtest/gtest.h>

using namespace core::text;

TEST(Utf, RoundTripsEveryWidth) {
  const std::string utf8 = "a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80";  // a ç € 😀
  const std::wstring w = Utf8ToWide(utf8);
  EXPECT_EQ(w, L"aç€\U0001F600");
  EXPECT_EQ(w.size(), sizeof(wchar_t) == 2 ? 5u : 4u);
  EXPECT_EQ(WideToUtf8(w), utf8);
}

TEST(Utf, MalformedUtf8BecomesReplacementCharacters) {
  struct Case { std::string in; std::wstring out; };
  const Case cases[] = {
      {"\xFF", L"\xFFFD"},
      {"a\xC3", L"a\xFFFD"},                // truncated at the end
      {"\xC3(", L"\xFFFD("},                // bad continuation: the '(' survives
      {"\xC0\xAF", L"\xFFFD\xFFFD"},        // overlong
      {"\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},  // encoded surrogate
      {"\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"},  // above U+10FFFF
      {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
  };
  for (const Case &c : cases) EXPECT_EQ(Utf8ToWide(c.in), c.out);
}

TEST(Utf, Utf16BytesInBothOrders) {
  const std::string le("A\0\x3D\xD8\x00\xDE", 6);  // A, U+1F600 as a surrogate pair
  const std::string be("\0A\xD8\x3D\xDE\x00", 6);
  EXPECT_EQ(Utf16BytesToWide(le, false), L"A\U0001F600");
  EXPECT_EQ(Utf16BytesToWide(be, true), L"A\U0001F600");
  EXPECT_EQ(Utf16BytesToWide(std::string("A\0B", 3), false), L"A\xFFFD");  // odd last byte
}

TEST(Bom, DetectsTheThreeMarksAndHandsTheRestToTheAnsiDecoder) {
  const AnsiDecoder upperAnsi = [](std::string_view b) {
    std::wstring w = L"ansi:";
    for (char c : b) w.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return w;
  };
  EXPECT_EQ(DecodeByBom("\xEF\xBB\xBFG\xC3\xBCn", upperAnsi), L"Gün");
  EXPECT_EQ(DecodeByBom(std::string("\xFF\xFEG\0\xFC\0", 6), upperAnsi), L"Gü");
  EXPECT_EQ(DecodeByBom(std::string("\xFE\xFF\0G\0\xFC", 6), upperAnsi), L"Gü");
  EXPECT_EQ(DecodeByBom("abc", upperAnsi), L"ansi:abc");
  EXPECT_EQ(DecodeByBom("", upperAnsi), L"ansi:");
  EXPECT_EQ(DecodeByBom("\xEF\xBB", upperAnsi), L"ansi:\xEF\xBB");  // a partial mark is no mark
  EXPECT_EQ(DecodeByBom("\xFC", nullptr), L"\xFC");               // no decoder: bytes as code points
}
