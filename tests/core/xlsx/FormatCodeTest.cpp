#include "core/xlsx/FormatCode.h"

#include <gtest/gtest.h>

using core::xlsx::WorkbookFormatCode;

TEST(WorkbookFormatCode, ThousandsMarkersBecomeTheWorkbookPattern) {
  struct Case { const wchar_t *grid, *workbook; };
  const Case cases[] = {
      {L"", L""},
      {L",0.00", L"#,##0.00"},
      {L",0", L"#,##0"},
      {L",0.000", L"#,##0.000"},
      {L"#,##0.00", L"#,##0.00"},
      {L"0.00", L"0.00"},
      {L"0", L"0"},
      {L",0000", L"0,000"},
      {L",0.00 'TL'", L"#,##0.00 \"TL\""},
      {L"\"a,b\" 0", L"\"a,b\" 0"},               // a comma inside a literal is text
      {L",0.00;-,0.00;'sıfır'", L"#,##0.00;-#,##0.00;\"sıfır\""},
      {L"0.00E+00", L"0.00E+00"},
      {L"'a;b' ,0", L"\"a;b\" #,##0"},  // a semicolon inside a literal separates nothing
  };
  for (const Case &c : cases) EXPECT_EQ(WorkbookFormatCode(c.grid), c.workbook) << c.grid;
}
