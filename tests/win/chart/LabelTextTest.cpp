// Value-label texts under the user's Turkish number settings ("," decimal, "." thousands).
#include <gtest/gtest.h>

#include "kit/chart/LabelText.h"

namespace {

TEST(ValueLabelText, FillsArgumentAndValueWithTheUsersSeparators) {
  const core::NumberSeparators user = kit::UserNumberSeparators();
  ASSERT_EQ(user.Decimal, L',');
  ASSERT_EQ(user.Thousand, L'.');
  struct Case {
    const wchar_t *format, *argument;
    double value;
    const wchar_t *text;
  };
  const Case cases[] = {
      {L"{V:#,##0}", L"a", 1234567.4, L"1.234.567"},
      {L"{V:#,##0}", L"a", 999.5, L"1.000"},
      {L"{V:#,##0}", L"a", -1234, L"-1.234"},
      {L"{A}: {V:#,##0}", L"Ankara - Ocak | Tutar", 2500, L"Ankara - Ocak | Tutar: 2.500"},
      {L"{V}", L"a", 2.5, L"2,5"},
      {L"", L"a", 0.25, L"0,25"},
      {L"{X} {A", L"a", 1, L"{X} {A"},
      {L"Toplam {V:0.00} TL", L"a", 3.14159, L"Toplam 3,14 TL"},
  };
  for (const Case &c : cases) EXPECT_EQ(kit::ValueLabelText(c.format, c.argument, c.value, user), c.text) << c.format;
}

}  // namespace
