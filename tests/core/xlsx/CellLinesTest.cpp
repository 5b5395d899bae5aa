#include "core/xlsx/CellLines.h"

#include <gtest/gtest.h>

using core::xlsx::SplitCellLines;
using core::xlsx::SplitCells;
using Cells = std::vector<std::wstring>;

TEST(SplitCells, TabIsTheOnlySeparator) {
  struct Case { std::wstring_view line; Cells cells; };
  const Case cases[] = {
      {L"", {}},
      {L"a", {L"a"}},
      {L"a\tb", {L"a", L"b"}},
      {L" a ,b\t c", {L" a ,b", L" c"}},    // blanks and commas belong to the cell
      {L"a\t\tb", {L"a", L"", L"b"}},       // two TABs: an empty cell between
      {L"a\t", {L"a", L""}},                // a TAB at the end: an empty last cell
      {L"\t", {L"", L""}},
      {L"\"q\"\tb", {L"q", L"b"}},          // quotes removed
      {L"\"say \"\"hi\"\"\"", {L"say \"hi\""}},
      {L"\"a\tb\"\tc", {L"a\tb", L"c"}},    // a TAB inside quotes belongs to the cell
      {L"\"ab\"cd\te", {L"abcd", L"e"}},    // text after the closing quote stays with the cell
      {L"\"open", {L"open"}},               // never closed: to the end of the line
      {L"a\"b\"", {L"a\"b\""}},             // quotes not at the start are ordinary
  };
  for (const Case &c : cases) EXPECT_EQ(SplitCells(c.line), c.cells) << std::wstring(c.line).size();
}

TEST(SplitCellLines, LinesBreakAtCrLfLfAndCr) {
  const auto lines = SplitCellLines(L"a\tb\r\nc\nd\re\r\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (Cells{L"a", L"b"}));
  EXPECT_EQ(lines[3], (Cells{L"e"}));
  EXPECT_TRUE(SplitCellLines(L"").empty());
  // An empty line in the middle has no cells.
  const auto gap = SplitCellLines(L"x\r\n\r\ny");
  ASSERT_EQ(gap.size(), 3u);
  EXPECT_TRUE(gap[1].empty());
}
