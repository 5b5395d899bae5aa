// The library's number conversions: integers and decimal numbers from text.
#pragma once
#include <cstdint>
#include <type_traits>
#include <string_view>

namespace core::text {

namespace detail {
template <class Ch>
inline unsigned Code(Ch c) {
  return static_cast<std::make_unsigned_t<Ch>>(c);
}
template <class Ch>
inline int HexDigit(Ch ch) {
  const unsigned c = detail::Code(ch);
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

}  // namespace detail

// Integer conversion: leading blanks (U+0020), one optional sign, then decimal digits, or hexadecimal
// digits after "$", "x", "X", "0x" or "0X"; nothing else, not even a trailing blank. An empty text
// or a bare prefix fails.
// Range: a decimal number must fit a signed 32-bit integer (-2147483648 .. 2147483647), otherwise the
// conversion fails. A hexadecimal number may have up to 32 bits and is taken as their two's-complement
// value ("$FFFFFFFF" is -1, "$80000000" is -2147483648); more bits fail. So no text of 2147483648 or
// above ever gives a positive number.
bool TryStrToInt(std::wstring_view s, std::int32_t &out);
// The same for either character type, inline for the loader's inner loop (8-bit text in an ANSI
// code page or UTF-8 has the same ASCII codes).
template <class Ch>
inline bool TryStrToIntOf(std::basic_string_view<Ch> s, std::int32_t &out) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n && detail::Code(s[i]) == ' ') ++i;
  bool negative = false;
  if (i < n && (detail::Code(s[i]) == '+' || detail::Code(s[i]) == '-')) negative = detail::Code(s[i++]) == '-';
  if (i >= n) return false;
  bool hex = false;
  if (detail::Code(s[i]) == '$' || detail::Code(s[i]) == 'x' || detail::Code(s[i]) == 'X') {
    hex = true;
    ++i;
  } else if (detail::Code(s[i]) == '0' && i + 1 < n && (detail::Code(s[i + 1]) == 'x' || detail::Code(s[i + 1]) == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= n) return false;
  std::uint64_t v = 0;
  if (hex) {
    for (; i < n; ++i) {
      const int d = detail::HexDigit(s[i]);
      if (d < 0) return false;
      v = v * 16 + static_cast<unsigned>(d);
      if (v > 0xFFFFFFFFull) return false;
    }
    std::uint32_t u = static_cast<std::uint32_t>(v);
    if (negative) u = 0u - u;
    out = static_cast<std::int32_t>(u);
    return true;
  }
  const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
  for (; i < n; ++i) {
    const unsigned c = detail::Code(s[i]);
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > limit) return false;
  }
  out = negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v)) : static_cast<std::int32_t>(v);
  return true;
}

inline std::int32_t StrToIntDef(std::wstring_view s, std::int32_t def) {
  std::int32_t v;
  return TryStrToInt(s, v) ? v : def;
}

// Floating-point conversion with the given decimal separator and no thousands separator: blanks
// (U+0020) at both ends, an optional sign, digits with at most one decimal separator (at least one
// digit in all), then optionally "e" or "E", an optional sign and digits. A value too large for a double
// fails; one too small gives 0.
bool TryTextToFloat(std::wstring_view s, wchar_t decimalSeparator, double &out);
// The same where "." also stands for the decimal separator, whatever the separator is (still at most one
// of the two in all): with "," both "1,5" and "1.5" give 1.5, and "1,5.0" fails.
bool TryTextToFloatOrDot(std::wstring_view s, wchar_t decimalSeparator, double &out);

// The decimal rule of the grid data text, on a trimmed field:
//  empty -> 0.0; when both "." and "," occur, every "." is dropped (thousands separators); any "." left
//  becomes ","; the text is then converted with "," as the decimal separator; failure -> 0.0.
//  "1.234,56" -> 1234.56, "1234.56" -> 1234.56, "1.234" -> 1.234, "1,234.56" -> 1.23456,
//  "1,234,567.89" -> 0.0.
double DecimalRule(std::wstring_view trimmed);
double DecimalRule(std::string_view trimmed);

}  // namespace core::text
