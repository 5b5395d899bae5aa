// The run-time library's number conversions, as the library uses them.
#pragma once
#include <cstdint>
#include <string_view>

namespace core::text {

// Integer conversion: leading blanks (U+0020), one optional sign, then decimal digits, or hexadecimal
// digits after "$", "x", "X", "0x" or "0X"; nothing else, not even a trailing blank. An empty text
// or a bare prefix fails.
// Range: a decimal number must fit a signed 32-bit integer (-2147483648 .. 2147483647), otherwise the
// conversion fails. A hexadecimal number may have up to 32 bits and is taken as their two's-complement
// value ("$FFFFFFFF" is -1, "$80000000" is -2147483648); more bits fail. So no text of 2147483648 or
// above ever gives a positive number.
// The std::string_view forms read 8-bit text in an ANSI code page or UTF-8 (the same ASCII codes).
bool TryStrToInt(std::wstring_view s, std::int32_t &out);
bool TryStrToInt(std::string_view s, std::int32_t &out);
inline std::int32_t StrToIntDef(std::wstring_view s, std::int32_t def) {
  std::int32_t v;
  return TryStrToInt(s, v) ? v : def;
}
inline std::int32_t StrToIntDef(std::string_view s, std::int32_t def) {
  std::int32_t v;
  return TryStrToInt(s, v) ? v : def;
}

// Floating-point conversion with the given decimal separator and no thousands separator: blanks
// (U+0020) at both ends, an optional sign, digits with at most one decimal separator (at least one
// digit in all), then optionally "e" or "E", an optional sign and digits. A value too large for a double
// fails; one too small gives 0.
bool TryTextToFloat(std::wstring_view s, wchar_t decimalSeparator, double &out);

// The decimal rule of the grid data text, on a trimmed field:
//  empty -> 0.0; when both "." and "," occur, every "." is dropped (thousands separators); any "." left
//  becomes ","; the text is then converted with "," as the decimal separator; failure -> 0.0.
//  "1.234,56" -> 1234.56, "1234.56" -> 1234.56, "1.234" -> 1.234, "1,234.56" -> 1.23456,
//  "1,234,567.89" -> 0.0.
double DecimalRule(std::wstring_view trimmed);
double DecimalRule(std::string_view trimmed);

}  // namespace core::text
