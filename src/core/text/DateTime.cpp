#include "core/text/DateTime.h"

#include <cmath>
#include <cstdint>

namespace core::text {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int &y, int &m, int &d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

const std::int64_t kEpoch = DaysFromCivil(1899, 12, 30);

// Reads minDigits..maxDigits decimal digits at s[i].
template <class Ch>
bool Digits(std::basic_string_view<Ch> s, std::size_t &i, std::size_t minDigits, std::size_t maxDigits, int &out) {
  std::size_t k = 0;
  int v = 0;
  while (i < s.size() && k < maxDigits && s[i] >= Ch('0') && s[i] <= Ch('9')) {
    v = v * 10 + (s[i] - Ch('0'));
    ++i;
    ++k;
  }
  out = v;
  return k >= minDigits;
}

template <class Ch>
bool ParseDateRule(std::basic_string_view<Ch> s, double &out) {
  DateTimeParts p;
  std::size_t i = 0;
  if (!Digits(s, i, 1, 2, p.day) || i >= s.size() || s[i++] != Ch('.')) return false;
  if (!Digits(s, i, 1, 2, p.month) || i >= s.size() || s[i++] != Ch('.')) return false;
  if (!Digits(s, i, 4, 4, p.year)) return false;
  if (i < s.size()) {
    if (s[i] != Ch(' ')) return false;
    while (i < s.size() && s[i] == Ch(' ')) ++i;
    if (!Digits(s, i, 1, 2, p.hour) || i >= s.size() || s[i++] != Ch(':')) return false;
    if (!Digits(s, i, 1, 2, p.minute)) return false;
    if (i < s.size()) {
      if (s[i++] != Ch(':') || !Digits(s, i, 1, 2, p.second)) return false;
    }
    if (i != s.size()) return false;
  }
  return TryEncodeDateTime(p, out);
}

}  // namespace

bool TryEncodeDate(int year, int month, int day, double &out) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  out = static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch);
  return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, double &out) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return false;
  out = static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond) / kMsPerDay;
  return true;
}

bool TryEncodeDateTime(const DateTimeParts &p, double &out) {
  double date = 0, time = 0;
  if (!TryEncodeDate(p.year, p.month, p.day, date) ||
      !TryEncodeTime(p.hour, p.minute, p.second, p.millisecond, time))
    return false;
  out = date < 0 ? date - time : date + time;
  return true;
}

DateTimeParts DecodeDateTime(double value) {
  DateTimeParts p;
  // Compared as a double: a value that no int64 holds may not be converted to one.
  if (!(std::fabs(value) < static_cast<double>(kMaxDayNumber))) return p;
  double whole = std::trunc(value);
  std::int64_t ms = std::llround(std::fabs(value - whole) * kMsPerDay);
  if (ms >= kMsPerDay) {  // rounding reached the next day
    ms -= kMsPerDay;
    whole += value < 0 ? -1 : 1;
  }
  CivilFromDays(static_cast<std::int64_t>(whole) + kEpoch, p.year, p.month, p.day);
  p.millisecond = static_cast<int>(ms % 1000);
  p.second = static_cast<int>(ms / 1000 % 60);
  p.minute = static_cast<int>(ms / 60000 % 60);
  p.hour = static_cast<int>(ms / 3600000);
  return p;
}

void DecodeDayNumber(std::int64_t dayNumber, int &year, int &month, int &day) {
  if (dayNumber > kMaxDayNumber || dayNumber < -kMaxDayNumber) dayNumber = 0;
  CivilFromDays(dayNumber + kEpoch, year, month, day);
}

bool TryParseDateRule(std::wstring_view s, double &out) { return ParseDateRule(s, out); }
bool TryParseDateRule(std::string_view s, double &out) { return ParseDateRule(s, out); }

}  // namespace core::text
