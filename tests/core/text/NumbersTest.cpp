#include "core/text/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include <optional>
#include <random>
#include <string>

using namespace core::text;

namespace {
std::optional<std::int32_t> Int(std::wstring_view s) {
  std::int32_t v = 0;
  return TryStrToInt(s, v) ? std::optional(v) : std::nullopt;
}
}  // namespace

TEST(StrToInt, AcceptsTheRunTimeLibraryForms) {
  struct Case { std::wstring_view text; std::optional<std::int32_t> value; };
  const Case cases[] = {
      {L"0", 0}, {L"123", 123}, {L"+7", 7}, {L"-3", -3}, {L"   42", 42}, {L"007", 7},
      {L"$1A", 26}, {L"x1a", 26}, {L"X1A", 26}, {L"0x1A", 26}, {L"0X1a", 26}, {L"-$10", -16}, {L" +0x10", 16},
      {L"2147483647", 2147483647}, {L"-2147483648", INT32_MIN},
      {L"$7FFFFFFF", 2147483647}, {L"$80000000", INT32_MIN}, {L"$FFFFFFFF", -1}, {L"$000000001", 1},
      // failures
      {L"", std::nullopt}, {L" ", std::nullopt}, {L"-", std::nullopt}, {L"$", std::nullopt}, {L"0x", std::nullopt},
      {L"12 ", std::nullopt}, {L"1 2", std::nullopt}, {L"12.0", std::nullopt}, {L"1,5", std::nullopt},
      {L"\t3", std::nullopt}, {L"+-3", std::nullopt}, {L"--3", std::nullopt}, {L"12A", std::nullopt},
      {L"$G", std::nullopt}, {L"٣", std::nullopt},
      {L"2147483648", std::nullopt}, {L"-2147483649", std::nullopt}, {L"99999999999999999999", std::nullopt},
      {L"$100000000", std::nullopt},
  };
  for (const Case &c : cases) EXPECT_EQ(Int(c.text), c.value) << std::wstring(c.text);
}

TEST(StrToInt, NothingFrom2147483648UpComesOutAbovZero) {
  for (std::wstring_view s : {L"2147483648", L"4294967295", L"$80000000", L"0xFFFFFFFF", L"x80000001"})
    EXPECT_LE(StrToIntDef(s, 0), 0) << std::wstring(s);
}

TEST(TextToFloat, UsesOnlyTheGivenSeparator) {
  struct Case { std::wstring_view text; wchar_t sep; std::optional<double> value; };
  const Case cases[] = {
      {L"1,5", L',', 1.5}, {L"-7,25", L',', -7.25}, {L"+3", L',', 3.0}, {L" 2,5 ", L',', 2.5},
      {L",5", L',', 0.5}, {L"5,", L',', 5.0}, {L"1,5E3", L',', 1500.0}, {L"1e-2", L',', 0.01},
      {L"1.5", L'.', 1.5}, {L"1e-400", L',', 0.0},
      {L"1.5", L',', std::nullopt}, {L"1,5", L'.', std::nullopt}, {L"1,2,3", L',', std::nullopt},
      {L"", L',', std::nullopt}, {L",", L',', std::nullopt}, {L"e5", L',', std::nullopt}, {L"1e", L',', std::nullopt},
      {L"inf", L',', std::nullopt}, {L"nan", L',', std::nullopt}, {L"1e400", L',', std::nullopt},
      {L"0x10", L',', std::nullopt}, {L"1 000", L',', std::nullopt},
  };
  for (const Case &c : cases) {
    double v = -1;
    const bool ok = TryTextToFloat(c.text, c.sep, v);
    EXPECT_EQ(ok, c.value.has_value()) << std::wstring(c.text);
    if (ok && c.value) EXPECT_DOUBLE_EQ(v, *c.value) << std::wstring(c.text);
  }
}

TEST(TextToFloat, OrDotTakesTheDotForTheSeparatorToo) {
  struct Case { std::wstring_view text; wchar_t sep; std::optional<double> value; };
  const Case cases[] = {
      {L"1,5", L',', 1.5}, {L"1.5", L',', 1.5}, {L"-.5", L',', -0.5}, {L"2.5e1", L',', 25.0}, {L"1.5", L'.', 1.5},
      {L"1,5.0", L',', std::nullopt}, {L"1.5.0", L',', std::nullopt}, {L"1.2,3", L',', std::nullopt},
      {L"1,5", L'.', std::nullopt}, {L".", L',', std::nullopt},
  };
  for (const Case &c : cases) {
    double v = -1;
    EXPECT_EQ(TryTextToFloatOrDot(c.text, c.sep, v) ? std::optional(v) : std::nullopt, c.value) << std::wstring(c.text);
  }
}

// Out of the doubles' range on either side, whatever the exponent's sign: too large fails, too small
// is 0 (with the text's sign).
TEST(TextToFloat, OnlyAValueTooSmallGivesZero) {
  const std::wstring zeros(400, L'0');
  struct Case { std::wstring text; std::optional<double> value; };
  const Case cases[] = {
      {L"1" + zeros + L"e-1", std::nullopt}, {L"-1" + zeros + L",5e-80", std::nullopt},
      {L"1" + zeros, std::nullopt}, {L"1e99999999999999999999999", std::nullopt},
      {L"0,0001e313", std::nullopt},
      {L"0," + zeros + L"1", 0.0}, {L"-0," + zeros + L"1e+5", -0.0}, {L"1e-99999999999999999999999", 0.0},
      {L"1000e-330", 0.0}, {L"1e-400", 0.0},
      // large digits and a large exponent that bring the value back into range
      {L"1" + zeros + L"e-100", 1e300}, {L"0," + zeros + L"1e400", 0.1}, {L"1" + zeros + L"e-400", 1.0},
      {L"0e99999999999999999999999", 0.0},
  };
  for (const Case &c : cases) {
    for (const bool orDot : {false, true}) {
      double v = -1;
      const bool ok = orDot ? TryTextToFloatOrDot(c.text, L',', v) : TryTextToFloat(c.text, L',', v);
      const std::string shown(c.text.begin(), c.text.begin() + std::min<std::size_t>(c.text.size(), 12));
      EXPECT_EQ(ok ? std::optional(v) : std::nullopt, c.value) << shown << "... " << c.text.size() << (orDot ? " or dot" : "");
      if (ok && c.value) EXPECT_EQ(std::signbit(v), std::signbit(*c.value)) << shown;
    }
  }
}

TEST(DecimalRule, EveryExampleOfTheTable) {
  struct Case { std::wstring_view text; double value; };
  const Case cases[] = {
      {L"1.234,56", 1234.56}, {L"1234.56", 1234.56}, {L"1234,56", 1234.56}, {L"1.234", 1.234},
      {L"1,234.56", 1.23456}, {L"1,234,567.89", 0.0}, {L"-7,5", -7.5}, {L"abc", 0.0},
      // further cases of the same rule
      {L"", 0.0}, {L"12,5", 12.5}, {L"1.234.567,89", 1234567.89}, {L"1.2.3", 0.0}, {L"0", 0.0}, {L"42", 42.0},
  };
  for (const Case &c : cases) EXPECT_DOUBLE_EQ(DecimalRule(c.text), c.value) << std::wstring(c.text);
}

TEST(DecimalRule, AVeryLongNumberStillConverts) {
  std::wstring s(5000, L'0');
  s += L"1,5";
  EXPECT_DOUBLE_EQ(DecimalRule(s), 1.5);
  EXPECT_DOUBLE_EQ(DecimalRule(std::wstring(100000, L'9') + L"x"), 0.0);
}

// The rule as written, on the general conversion: the loader's one-pass form must always agree.
TEST(DecimalRule, AgreesWithTheRuleAsWritten) {
  const auto reference = [](std::wstring t) {
    if (t.empty()) return 0.0;
    if (t.find(L'.') != t.npos && t.find(L',') != t.npos) std::erase(t, L'.');
    std::replace(t.begin(), t.end(), L'.', L',');
    double v = 0.0;
    return TryTextToFloat(t, L',', v) ? v : 0.0;
  };
  std::mt19937 rng(7);
  const std::wstring alphabet = L"0123456789012345678901234567890123456789.,.,-+eE x";
  for (int k = 0; k < 200000; ++k) {
    std::wstring t(1 + rng() % 26, L'0');
    for (wchar_t &c : t) c = alphabet[rng() % alphabet.size()];
    const double a = DecimalRule(t), b = reference(t);
    ASSERT_TRUE(a == b || (a != a && b != b)) << std::string(t.begin(), t.end()) << " " << a << " " << b;
    const std::string narrow(t.begin(), t.end());
    ASSERT_EQ(DecimalRule(std::string_view(narrow)), a) << narrow;
  }
}

// Every build (native, the shipped i686 DLL, x86_64) must turn a text into the one correctly rounded
// double, from wide and from 8-bit text alike. The compiler rounds each literal below exactly; the
// texts are ones whose digits / 10^k rounds twice, and so one bit off, where doubles are computed with
// 80-bit intermediates (the x87 unit), and ones that take the general conversion.
TEST(DecimalRule, GivesTheCorrectlyRoundedDoubleInEveryBuild) {
  struct Case { std::string_view text; double value; };
  const Case cases[] = {
      {"+188,7081.6356675", 188.70816356675}, {"319,6994228026239", 319.6994228026239},
      {"7,21080736422627", 7.21080736422627}, {"6066,299583359802", 6066.299583359802},
      {"730.421.797,5486359", 730421797.5486359}, {"17591871.63604456", 17591871.63604456},
      {"-21.116.584,12166561", -21116584.12166561}, {"864,5216820939483", 864.5216820939483},
      {"6,578223433030153", 6.578223433030153}, {"0,1", 0.1}, {"4445912,28", 4445912.28},
      // beyond the one-division form: more than 2^53 in the digits, an exponent, a long fraction
      {"12345678901234567890,125", 12345678901234567890.125}, {"1,5e-300", 1.5e-300},
      {"9007199254740993", 9007199254740993.0}, {"0,1000000000000000055511151231257827", 0.1000000000000000055511151231257827},
      {"2,2250738585072011e-308", 2.2250738585072011e-308}, {"1,7976931348623157e308", 1.7976931348623157e308},
  };
  for (const Case &c : cases) {
    const std::wstring wide(c.text.begin(), c.text.end());
    const double narrow = DecimalRule(c.text);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(narrow), std::bit_cast<std::uint64_t>(c.value)) << c.text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(DecimalRule(wide)), std::bit_cast<std::uint64_t>(c.value)) << c.text;
    if (c.text.find('.') == c.text.npos) {  // the general conversion with the Turkish separator
      double v = 0;
      ASSERT_TRUE(TryTextToFloat(wide, L',', v)) << c.text;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(c.value)) << c.text;
    }
  }
}
