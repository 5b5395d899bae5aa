#include "core/data/ValueText.h"

#include <charconv>
#include <cstdio>
#include <cwchar>
#include <cmath>
#include <cstdint>
#include <string>

namespace core {
namespace {

// Days from 0000-03-01 based civil calendar to days since 1970-01-01 (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int &year, int &month, int &day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

const std::int64_t kSerialEpoch = DaysFromCivil(1899, 12, 30);

bool IsBlank(wchar_t c) { return static_cast<unsigned>(c) <= 32; }

std::wstring_view Trim(std::wstring_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
  return kDays[m - 1];
}

// Reads 1 to maxDigits decimal digits at s[pos].
bool ReadNumber(std::wstring_view s, size_t &pos, int maxDigits, int &value, int &digits) {
  value = 0;
  digits = 0;
  while (pos < s.size() && s[pos] >= L'0' && s[pos] <= L'9' && digits < maxDigits) {
    value = value * 10 + (s[pos] - L'0');
    ++pos;
    ++digits;
  }
  return digits > 0;
}

bool ReadTime(std::wstring_view s, size_t pos, double &fraction) {
  int h, n, sec = 0, digits;
  if (!ReadNumber(s, pos, 2, h, digits)) return false;
  if (pos >= s.size() || s[pos] != L':') return false;
  ++pos;
  if (!ReadNumber(s, pos, 2, n, digits)) return false;
  if (pos < s.size() && s[pos] == L':') {
    ++pos;
    if (!ReadNumber(s, pos, 2, sec, digits)) return false;
  }
  if (pos != s.size() || h > 23 || n > 59 || sec > 59) return false;
  fraction = (h * 3600 + n * 60 + sec) / 86400.0;
  return true;
}

wchar_t Fold(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 32);
  if (c < 0xC0) return c;
  if (c <= 0xDE && c != 0xD7) return static_cast<wchar_t>(c + 32);  // Latin-1 capitals
  switch (c) {
    case 0x130: return L'i';         // capital I with dot
    case 0x11E: return 0x11F;        // G with breve
    case 0x15E: return 0x15F;        // S with cedilla
    default: return c;
  }
}

}  // namespace

double EncodeDate(int year, int month, int day) {
  return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                             kSerialEpoch);
}

void DecodeDate(double serial, int &year, int &month, int &day) {
  CivilFromDays(static_cast<std::int64_t>(std::trunc(serial)) + kSerialEpoch, year, month, day);
}

double DateOf(double serial) { return std::trunc(serial); }

double CutDateTime(double serial, TcxDataDateTimeGrouping grouping) {
  int y, m, d;
  switch (grouping) {
    case dtgByDate: return DateOf(serial);
    case dtgByMonth: DecodeDate(serial, y, m, d); return EncodeDate(y, m, 1);
    case dtgByYear: DecodeDate(serial, y, m, d); return EncodeDate(y, 1, 1);
    default: return serial;
  }
}

bool DefaultParseNumber(std::wstring_view text, wchar_t decimalSeparator, double &value) {
  text = Trim(text);
  if (text.empty() || text.size() > 64) return false;
  std::string ascii;
  ascii.reserve(text.size());
  size_t i = 0;
  if (text[i] == L'+' || text[i] == L'-') {
    if (text[i] == L'-') ascii.push_back('-');
    ++i;
  }
  int digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c >= L'0' && c <= L'9') {
      ascii.push_back(static_cast<char>(c));
      ++digits;
    } else if ((c == decimalSeparator || c == L'.') && !point) {
      point = true;
      ascii.push_back('.');
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
    ascii.push_back('e');
    ++i;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) ascii.push_back(static_cast<char>(text[i++]));
    int expDigits = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i, ++expDigits) ascii.push_back(static_cast<char>(text[i]));
    if (expDigits == 0) return false;
  }
  if (i != text.size()) return false;
  double v = 0;
  auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
  if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(v)) return false;
  value = v == 0 ? 0.0 : v;
  return true;
}

bool DefaultParseDateTime(std::wstring_view text, double &value) {
  text = Trim(text);
  size_t pos = 0;
  int a, b, c, da, db, dc;
  if (!ReadNumber(text, pos, 4, a, da) || pos >= text.size()) return false;
  const wchar_t sep = text[pos];
  if (sep != L'.' && sep != L'/' && sep != L'-') return false;
  ++pos;
  if (!ReadNumber(text, pos, 2, b, db) || pos >= text.size() || text[pos] != sep) return false;
  ++pos;
  if (!ReadNumber(text, pos, 4, c, dc)) return false;
  int year, month, day;
  if (da == 4) {  // yyyy-mm-dd
    if (sep != L'-' || dc > 2) return false;
    year = a, month = b, day = c;
  } else {
    if (da > 2 || (dc != 4 && dc != 2)) return false;
    day = a, month = b, year = dc == 2 ? (c < 50 ? 2000 + c : 1900 + c) : c;
  }
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  double fraction = 0;
  if (pos < text.size()) {
    if (text[pos] != L' ' && text[pos] != L'T') return false;
    while (pos < text.size() && (text[pos] == L' ' || text[pos] == L'T')) ++pos;
    if (!ReadTime(text, pos, fraction)) return false;
  }
  const double date = EncodeDate(year, month, day);
  // Before 1899-12-30 the time of day counts away from zero (the platform's encoding).
  value = date < 0 ? date - fraction : date + fraction;
  return true;
}

std::wstring DefaultFormatDateTime(double serial) {
  int y, m, d;
  DecodeDate(serial, y, m, d);
  int seconds = static_cast<int>(std::llround(std::fabs(serial - std::trunc(serial)) * 86400.0));
  if (seconds >= 86400) seconds = 86399;
  wchar_t buf[40];
  std::swprintf(buf, 40, L"%02d.%02d.%04d", d, m, y);
  std::wstring out = buf;
  if (seconds > 0) {
    std::swprintf(buf, 40, L" %02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    out += buf;
  }
  return out;
}

int DefaultCompareText(std::wstring_view a, std::wstring_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const wchar_t x = Fold(a[i]), y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool ParseNumberText(const DataLocale &locale, std::wstring_view text, double &value) {
  if (locale.ParseNumber) return locale.ParseNumber(text, value);
  return DefaultParseNumber(text, locale.DecimalSeparator, value);
}

bool ParseDateTimeText(const DataLocale &locale, std::wstring_view text, double &value) {
  if (locale.ParseDateTime) return locale.ParseDateTime(text, value);
  return DefaultParseDateTime(text, value);
}

std::wstring DateTimeText(const DataLocale &locale, double serial) {
  if (locale.FormatDateTime) return locale.FormatDateTime(serial);
  return DefaultFormatDateTime(serial);
}

int CompareTexts(const DataLocale &locale, std::wstring_view a, std::wstring_view b) {
  if (locale.CompareText) return locale.CompareText(a, b);
  return DefaultCompareText(a, b);
}

}  // namespace core
