#include "core/text/DateTime.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>

using namespace core::text;

namespace {
std::optional<double> Date(std::wstring_view s) {
  double v = 0;
  return TryParseDateRule(s, v) ? std::optional(v) : std::nullopt;
}
double Encoded(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  double v = 0;
  EXPECT_TRUE(TryEncodeDateTime({y, m, d, h, n, s, 0}, v));
  return v;
}
}  // namespace

TEST(DateTime, SerialNumbersCountFrom30December1899) {
  EXPECT_EQ(Encoded(1899, 12, 30), 0.0);
  EXPECT_EQ(Encoded(1900, 1, 1), 2.0);
  EXPECT_EQ(Encoded(2024, 12, 31), 45657.0);
  EXPECT_DOUBLE_EQ(Encoded(2024, 12, 31, 12), 45657.5);
  EXPECT_DOUBLE_EQ(Encoded(1899, 12, 29, 6), -1.25);  // before the epoch the time is subtracted
  EXPECT_EQ(Encoded(1, 1, 1), -693593.0);
  EXPECT_EQ(Encoded(9999, 12, 31), 2958465.0);
}

TEST(DateTime, RefusesImpossibleDatesAndTimes) {
  double v;
  EXPECT_FALSE(TryEncodeDate(2023, 2, 29, v));
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29, v));
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29, v));
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29, v));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1, v));
  EXPECT_FALSE(TryEncodeDate(10000, 1, 1, v));
  EXPECT_FALSE(TryEncodeDate(2024, 13, 1, v));
  EXPECT_FALSE(TryEncodeDate(2024, 4, 31, v));
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, v));
  EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, v));
}

TEST(DateTime, DecodeInvertsEncode) {
  const DateTimeParts samples[] = {
      {2024, 12, 31, 13, 45, 10, 0}, {1899, 12, 29, 6, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0},
      {9999, 12, 31, 23, 59, 59, 999}, {1900, 2, 28, 0, 0, 1, 500}, {1850, 7, 4, 18, 30, 0, 0},
  };
  for (const DateTimeParts &p : samples) {
    double v = 0;
    ASSERT_TRUE(TryEncodeDateTime(p, v));
    const DateTimeParts d = DecodeDateTime(v);
    EXPECT_EQ(std::tie(d.year, d.month, d.day, d.hour, d.minute, d.second, d.millisecond),
              std::tie(p.year, p.month, p.day, p.hour, p.minute, p.second, p.millisecond))
        << p.year << "-" << p.month << "-" << p.day;
  }
  const DateTimeParts nearMidnight = DecodeDateTime(45657.0 - 1e-10);  // rounds into the next day
  EXPECT_EQ(std::tie(nearMidnight.day, nearMidnight.hour), std::make_tuple(31, 0));
}

TEST(DateTime, DayNumbersDecodeAsTheWholeDaysOfDateTimes) {
  for (int dayNumber : {0, -1, 2, 45657, -693593, 2958465, 59, 60, 61}) {
    int y = 0, m = 0, d = 0;
    DecodeDayNumber(dayNumber, y, m, d);
    const DateTimeParts p = DecodeDateTime(dayNumber);
    EXPECT_EQ(std::tie(y, m, d), std::tie(p.year, p.month, p.day)) << dayNumber;
  }
  int y = 0, m = 0, d = 0;
  DecodeDayNumber(2958466, y, m, d);  // past the range of TryEncodeDate, the calendar goes on
  EXPECT_EQ(std::tie(y, m, d), std::make_tuple(10000, 1, 1));
}

TEST(DateTime, ValuesBeyondTheCalendarDecodeAsNaNDoes) {
  for (double value : {-1e19, 1e19, -DBL_MAX, 7.0e11 + 1, -7.0e11 - 1, std::nan(""), HUGE_VAL}) {
    const DateTimeParts p = DecodeDateTime(value);
    EXPECT_EQ(std::tie(p.year, p.month, p.day, p.hour, p.millisecond), std::make_tuple(1899, 12, 30, 0, 0)) << value;
  }
  for (std::int64_t dayNumber : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                                 kMaxDayNumber + 1, -kMaxDayNumber - 1}) {
    int y = 0, m = 0, d = 0;
    DecodeDayNumber(dayNumber, y, m, d);
    EXPECT_EQ(std::tie(y, m, d), std::make_tuple(1899, 12, 30)) << dayNumber;
  }
  int y = 0, m = 0, d = 0;
  DecodeDayNumber(kMaxDayNumber, y, m, d);  // the farthest day still has its date
  EXPECT_GT(y, 1'900'000'000);
  DecodeDayNumber(-kMaxDayNumber, y, m, d);
  EXPECT_LT(y, -1'900'000'000);
}

TEST(DateRule, EveryExampleOfTheTable) {
  EXPECT_EQ(Date(L"31.12.2024"), Encoded(2024, 12, 31));
  EXPECT_EQ(Date(L"31.12.2024 13:45:10"), Encoded(2024, 12, 31, 13, 45, 10));
  EXPECT_EQ(Date(L"2024-12-31"), std::nullopt);
  EXPECT_EQ(Date(L"31/12/2024"), std::nullopt);
}

TEST(DateRule, FurtherForms) {
  struct Case { std::wstring_view text; std::optional<double> value; };
  const Case cases[] = {
      {L"1.2.2024", Encoded(2024, 2, 1)},
      {L"01.02.2024", Encoded(2024, 2, 1)},
      {L"31.12.2024 8:05", Encoded(2024, 12, 31, 8, 5)},
      {L"31.12.2024   23:59:59", Encoded(2024, 12, 31, 23, 59, 59)},
      {L"29.02.2024", Encoded(2024, 2, 29)},
      {L"", std::nullopt}, {L"29.02.2023", std::nullopt}, {L"31.12.24", std::nullopt},
      {L"31.12.20245", std::nullopt}, {L"31.12", std::nullopt}, {L"31.12.2024 24:00", std::nullopt},
      {L"31.12.2024 13", std::nullopt}, {L"31.12.2024 13:45:10 x", std::nullopt}, {L"31.12.2024x", std::nullopt},
      {L"131.12.2024", std::nullopt}, {L"31.12.2024 13:45:", std::nullopt}, {L"abc", std::nullopt},
  };
  for (const Case &c : cases) EXPECT_EQ(Date(c.text), c.value) << std::wstring(c.text);
}
