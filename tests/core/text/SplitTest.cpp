#include "core/text/CommaList.h"
#include "core/text/Split.h"

#include <gtest/gtest.h>

using namespace core::text;
using Views = std::vector<std::wstring_view>;
using Strings = std::vector<std::wstring>;

TEST(Trim, RemovesEveryCodeUpTo32AtBothEnds) {
  EXPECT_EQ(Trim(std::wstring(L"\0\t\r\n \x1F" L"a b\x20\x01", 10)), L"a b");
  EXPECT_EQ(Trim(L"\x21x\x7F"), L"\x21x\x7F");
  EXPECT_EQ(Trim(L"   "), L"");
}

TEST(SplitLines, BreaksAtCrLfCrAndLf) {
  struct Case { std::wstring_view text; Views lines; };
  const Case cases[] = {
      {L"", {}},
      {L"a", {L"a"}},
      {L"a\r\n", {L"a"}},
      {L"a\r\nb\rc\nd", {L"a", L"b", L"c", L"d"}},
      {L"a\n\r", {L"a", L""}},       // LF then a lone CR: two breaks
      {L"\r\n\r\n", {L"", L""}},
      {L"a\r\r\nb", {L"a", L"", L"b"}},
  };
  for (const Case &c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << std::wstring(c.text).size();
}

TEST(CommaList, SplitsAtEveryCommaAndUnquotesQuotedPieces) {
  struct Case { std::wstring_view text; Strings pieces; };
  const Case cases[] = {
      {L"", {}},
      {L"KPB_ATUT,KPB_BTUT", {L"KPB_ATUT", L"KPB_BTUT"}},
      {L" kpb_atut , , KPB_BTUT,", {L" kpb_atut ", L" ", L" KPB_BTUT", L""}},
      {L"a b,c", {L"a b", L"c"}},
      {L"\"a,b\",c", {L"a,b", L"c"}},
      {L"\"say \"\"hi\"\"\",x", {L"say \"hi\"", L"x"}},
      {L"\"ab\"cd,e", {L"abcd", L"e"}},
      {L"\"open,never closed", {L"open,never closed"}},
      {L" \"a,b\"", {L" \"a", L"b\""}},  // a blank first: no quoting
      {L"x\"y", {L"x\"y"}},
  };
  for (const Case &c : cases) EXPECT_EQ(SplitCommaList(c.text), c.pieces) << std::wstring(c.text);
}

TEST(CommaList, JoinReadsBackToThePieces) {
  const Strings pieces = {L"A", L"b,c", L"\"q", L"say \"hi\"", L"d"};
  const std::wstring joined = JoinCommaList(pieces);
  EXPECT_EQ(joined, L"A,\"b,c\",\"\"\"q\",say \"hi\",d");
  EXPECT_EQ(SplitCommaList(joined), pieces);
}

TEST(CommaList, EveryListOfPiecesReadsBack) {
  struct Case { Strings pieces; std::wstring_view joined; };
  const Case cases[] = {
      {{}, L""},
      {{L""}, L"\"\""},  // the empty text would be no piece at all
      {{L"", L""}, L","},
      {{L"a", L""}, L"a,"},
      {{L" "}, L" "},
      {{L"\"\""}, L"\"\"\"\"\"\""},
      {{L","}, L"\",\""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(JoinCommaList(c.pieces), c.joined) << c.pieces.size();
    EXPECT_EQ(SplitCommaList(JoinCommaList(c.pieces)), c.pieces) << std::wstring(c.joined);
  }
}
