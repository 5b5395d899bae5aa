#include "core/data/ValueText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>
#include <type_traits>

#include "core/Exception.h"
#include "core/text/CaseMap.h"
#include "core/text/DateTime.h"
#include "core/text/Numbers.h"
#include "core/text/Split.h"
#include "core/text/Utf.h"

namespace core {
namespace {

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

// "h:n" or "h:n:s" up to the end of s; the ranges are checked when the parts are encoded.
bool ReadTime(std::wstring_view s, size_t pos, text::DateTimeParts &parts) {
  int digits;
  if (!ReadNumber(s, pos, 2, parts.hour, digits)) return false;
  if (pos >= s.size() || s[pos] != L':') return false;
  ++pos;
  if (!ReadNumber(s, pos, 2, parts.minute, digits)) return false;
  if (pos < s.size() && s[pos] == L':') {
    ++pos;
    if (!ReadNumber(s, pos, 2, parts.second, digits)) return false;
  }
  return pos == s.size();
}

// A high surrogate starts a code point of two units (only where wchar_t has 2 bytes).
bool StartsPair(wchar_t c) { return sizeof(wchar_t) == 2 && c >= 0xD800 && c <= 0xDBFF; }

// The lower-case form of the code point at s[i], advancing i past it. ASCII, which sorted texts meet
// most, is mapped here (as ToLowerChar maps it) to keep the comparison free of calls.
char32_t LowerAt(std::wstring_view s, size_t &i) {
  const auto c = static_cast<std::make_unsigned_t<wchar_t>>(s[i]);
  if (c < 0x80) {
    ++i;
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
  }
  size_t next = i;  // a copy, so that i can stay in a register
  const char32_t code = text::NextCodePoint(s, next);
  i = next;
  return text::ToLowerChar(code);
}

}  // namespace

double EncodeDate(int year, int month, int day) {
  double serial = 0;
  if (!text::TryEncodeDate(year, month, day, serial)) throw EConvertError(L"Invalid argument to date encode");
  return serial;
}

void DecodeDate(double serial, int &year, int &month, int &day) {
  // As text::DecodeDateTime; compared as a double, since no int64 holds a value far beyond the limit.
  if (!(std::fabs(serial) < static_cast<double>(text::kMaxDayNumber))) serial = 0;
  text::DecodeDayNumber(static_cast<std::int64_t>(DateOf(serial)), year, month, day);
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
  text = text::TrimView(text);
  if (text.empty() || text.size() > 64) return false;
  double v = 0;
  if (!text::TryTextToFloatOrDot(text, decimalSeparator, v)) return false;
  value = v == 0 ? 0.0 : v;
  return true;
}

bool DefaultParseDateTime(std::wstring_view text, double &value) {
  text = text::TrimView(text);
  size_t pos = 0;
  int a, b, c, da, db, dc;
  if (!ReadNumber(text, pos, 4, a, da) || pos >= text.size()) return false;
  const wchar_t sep = text[pos];
  if (sep != L'.' && sep != L'/' && sep != L'-') return false;
  ++pos;
  if (!ReadNumber(text, pos, 2, b, db) || pos >= text.size() || text[pos] != sep) return false;
  ++pos;
  if (!ReadNumber(text, pos, 4, c, dc)) return false;
  text::DateTimeParts parts;
  if (da == 4) {  // yyyy-mm-dd
    if (sep != L'-' || dc > 2) return false;
    parts.year = a, parts.month = b, parts.day = c;
  } else {
    if (da > 2 || (dc != 4 && dc != 2)) return false;
    parts.day = a, parts.month = b, parts.year = dc == 2 ? (c < 50 ? 2000 + c : 1900 + c) : c;
  }
  if (pos < text.size()) {
    if (text[pos] != L' ' && text[pos] != L'T') return false;
    while (pos < text.size() && (text[pos] == L' ' || text[pos] == L'T')) ++pos;
    if (!ReadTime(text, pos, parts)) return false;
  }
  return text::TryEncodeDateTime(parts, value);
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
  // Sorted texts often share a long start: pass it unit by unit, then step back into a code point
  // that it would split.
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  if (i > 0 && StartsPair(a[i - 1])) --i;
  size_t j = i;
  while (i < a.size() && j < b.size()) {
    if (a[i] == b[j] && !StartsPair(a[i])) {
      ++i, ++j;
      continue;
    }
    const char32_t x = LowerAt(a, i), y = LowerAt(b, j);
    if (x != y) return x < y ? -1 : 1;
  }
  if (i == a.size()) return j == b.size() ? 0 : -1;
  return 1;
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
