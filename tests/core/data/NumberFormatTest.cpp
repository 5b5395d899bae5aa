/*
 * Checks number formatting against patterns under two separator pairs, fifteen-digit general
 * number text and its read-back, and date serials: encoding, decoding, parsing and default text.
 * Each pattern row is formatted twice, so one table covers both separator pairs. Date serials
 * count days from 30.12.1899 as zero, with the fraction as the time of day; the date tests build
 * on that scale.
 */
#include "core/data/NumberFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>

#include "core/Exception.h"
#include "core/data/ValueText.h"
#include "core/text/Numbers.h"

namespace core {
namespace {

// One table row: the same value and pattern give a text per separator pair.
struct FormatCase {
  double value;
  const wchar_t *format;
  const wchar_t *turkish;  // decimal ",", thousands "."
  const wchar_t *english;  // decimal ".", thousands ","
};

class NumberFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, Formats) {
  const FormatCase c = GetParam();
  // The brace pair is the decimal separator first and the thousands separator second, which
  // matches the field comments.
  EXPECT_EQ(FormatNumber(c.value, c.format, {L',', L'.'}), c.turkish);
  EXPECT_EQ(FormatNumber(c.value, c.format, {L'.', L','}), c.english);
}

// In these patterns a leading "," turns on grouping, "0" forces a digit, "#" writes one only if
// needed, quoted text is copied, ";" splits the positive, negative and zero sections, and
// "E+"/"E-" give an exponent. For example, 999.995 with ",0.00" rounds to 1000.00, which then
// gains a group separator. An empty pattern writes the shortest digits, so 0.1 + 0.2 comes out as
// 0.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatTest,
    ::testing::Values(
        FormatCase{1234.5, L",0.00", L"1.234,50", L"1,234.50"},
        FormatCase{-1234567.891, L",0.00", L"-1.234.567,89", L"-1,234,567.89"},
        FormatCase{999.995, L",0.00", L"1.000,00", L"1,000.00"},  // rounding carries into a new group
        FormatCase{2.675, L"0.00", L"2,68", L"2.68"},             // as typed, not as stored in binary
        FormatCase{1.005, L"0.00", L"1,01", L"1.01"},
        FormatCase{-0.004, L",0.00", L"0,00", L"0.00"},           // no "-0,00"
        FormatCase{2.5, L"0", L"3", L"3"},
        FormatCase{-2.5, L"0", L"-3", L"-3"},
        FormatCase{0.4, L"0", L"0", L"0"},
        FormatCase{123, L",0", L"123", L"123"},
        FormatCase{1234, L",0", L"1.234", L"1,234"},
        FormatCase{-100000, L",0", L"-100.000", L"-100,000"},
        FormatCase{7, L",0.00", L"7,00", L"7.00"},
        FormatCase{0, L",0.00", L"0,00", L"0.00"},
        FormatCase{0.5, L"#.##", L",5", L".5"},
        FormatCase{1.5, L"0.0#", L"1,5", L"1.5"},
        FormatCase{1.567, L"0.0#", L"1,57", L"1.57"},
        FormatCase{42, L"000", L"042", L"042"},
        FormatCase{1e15, L",0", L"1.000.000.000.000.000", L"1,000,000,000,000,000"},
        FormatCase{12.5, L"0.00 \"TL\"", L"12,50 TL", L"12.50 TL"},
        FormatCase{-3, L"0;(0)", L"(3)", L"(3)"},
        FormatCase{0, L"0;(0);\"yok\"", L"yok", L"yok"},
        FormatCase{12345, L"0.00E+00", L"1,23E+04", L"1.23E+04"},
        FormatCase{0.00012, L"0.0E-0", L"1,2E-4", L"1.2E-4"},
        FormatCase{1234.5, L"", L"1234,5", L"1234.5"},
        FormatCase{0.1 + 0.2, L"", L"0,3", L"0.3"},
        FormatCase{5, L"\"sabit\"", L"sabit", L"sabit"}));

// NaN and infinities ignore the pattern; these calls give no separators at all.
TEST(NumberFormat, NonFiniteValuesHaveFixedTexts) {
  EXPECT_EQ(FormatNumber(std::nan(""), L",0.00"), L"NAN");
  EXPECT_EQ(FormatNumber(-INFINITY, L",0.00"), L"-INF");
}

// Uses one value and its expected text, with a comma as the decimal separator.
struct GeneralCase {
  double value;
  const wchar_t *text;
};

class GeneralNumberTest : public ::testing::TestWithParam<GeneralCase> {};

// Plain notation runs from 0.0001 up to fifteen integer digits, with trailing zeros dropped;
// beyond that range an exponent is written, so 1e15 gives "1E15" and 0.00001 gives "1E-5".
TEST_P(GeneralNumberTest, WritesFifteenSignificantDigits) {
  EXPECT_EQ(GeneralNumberText(GetParam().value, L','), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneralNumberTest,
                         ::testing::Values(GeneralCase{0, L"0"}, GeneralCase{-0.1, L"-0,1"}, GeneralCase{100, L"100"},
                                           GeneralCase{123456789012345.0, L"123456789012345"},
                                           GeneralCase{1e15, L"1E15"}, GeneralCase{1.5e20, L"1,5E20"},
                                           GeneralCase{0.0001, L"0,0001"}, GeneralCase{0.00001, L"1E-5"},
                                           GeneralCase{2.0 / 3, L"0,666666666666667"},
                                           // 15 digits would round past the largest double: cut off instead
                                           GeneralCase{DBL_MAX, L"1,79769313486231E308"},
                                           GeneralCase{-DBL_MAX, L"-1,79769313486231E308"},
                                           GeneralCase{1.7976931348623e308, L"1,7976931348623E308"},
                                           GeneralCase{9.99999999999999e307, L"9,99999999999999E307"}));

// Fifteen significant digits keep the relative error under 1e-14. For DBL_MAX, rounding to
// 1.79769313486232E308 would exceed the largest double and read back as infinity, so ASSERT_TRUE
// and the bound both depend on the cut-off digit.
TEST_P(GeneralNumberTest, ReadsBackAsAFiniteNumber) {
  double back = 0;
  ASSERT_TRUE(core::text::TryTextToFloat(GeneralNumberText(GetParam().value, L','), L',', back));
  EXPECT_LE(std::fabs(back - GetParam().value), std::fabs(GetParam().value) * 1e-14);
}

// Accepts day.month.year with surrounding spaces, year-month-day with "T" before the time, and
// day/month/two-digit year (99 reads as 1999). It rejects incomplete dates, out-of-range fields,
// mixed separators, an hour without minutes, and trailing characters.
TEST(DateText, ParsesAndWritesTheDefaultForms) {
  double v = 0;
  ASSERT_TRUE(DefaultParseDateTime(L" 1.2.2024 ", v));
  EXPECT_EQ(v, EncodeDate(2024, 2, 1));
  ASSERT_TRUE(DefaultParseDateTime(L"2024-02-01T12:00", v));
  EXPECT_EQ(v, EncodeDate(2024, 2, 1) + 0.5);
  ASSERT_TRUE(DefaultParseDateTime(L"31/12/99", v));
  EXPECT_EQ(v, EncodeDate(1999, 12, 31));
  for (const wchar_t *bad : {L"", L"1.2", L"32.01.2024", L"1.13.2024", L"1.2.2024 25:00", L"1.2-2024",
                             L"2024-02-01 12", L"1.2.2024x"})
    EXPECT_FALSE(DefaultParseDateTime(bad, v)) << bad;
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  // Serial 0 is the day before 31.12.1899, and 1.3.1900 is 61.
  EXPECT_EQ(EncodeDate(1900, 3, 1), 61);  // the spreadsheet serial from March 1900 on
  int y, m, d;
  // The day is taken from the part before the point, so -1.25 is day -1, 29.12.1899, not the
  // floored day -2.
  DecodeDate(-1.25, y, m, d);
  EXPECT_EQ((std::vector<int>{y, m, d}), (std::vector<int>{1899, 12, 29}));
  // 0.75 of a day is 18:00, and the default text always includes seconds.
  EXPECT_EQ(DefaultFormatDateTime(EncodeDate(2023, 12, 31) + 0.75), L"31.12.2023 18:00:00");
}

// Feb 29 of a common year, month 13 and April 31 throw, as do years outside 1 to 9999.
TEST(DateText, EncodingAnImpossibleDateIsAnError) {
  for (auto [y, m, d] : {std::array{2023, 2, 29}, std::array{2024, 13, 1}, std::array{2024, 4, 31},
                         std::array{0, 1, 1}, std::array{10000, 1, 1}})
    EXPECT_THROW(EncodeDate(y, m, d), EConvertError) << y << "-" << m << "-" << d;
  // The calendar's last and first days bound the valid serials.
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
}

TEST(DateText, SerialsBeyondTheCalendarGiveItsFirstDay) {
  // As a NaN does; the whole-day part of these has no 64-bit integer, nor a year an int holds.
  for (double serial : {-1e19, 1e19, 1e300, -DBL_MAX, 7.1e11, -7.1e11, std::nan(""), -HUGE_VAL}) {
    int y = 0, m = 0, d = 0;
    DecodeDate(serial, y, m, d);
    // Every out-of-range or NaN serial decodes to serial zero's day.
    EXPECT_EQ((std::vector<int>{y, m, d}), (std::vector<int>{1899, 12, 30})) << serial;
    // The first ten characters of the default text are the date part.
    EXPECT_EQ(DefaultFormatDateTime(serial).substr(0, 10), L"30.12.1899") << serial;
  }
}

}  // namespace
}  // namespace core
