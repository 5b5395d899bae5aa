// Number display formats, in the syntax that summaries and decimal columns use:
//   "0"  a digit always shown      "#"  a digit shown when significant
//   "."  the decimal separator      ","  thousands separators in the integer part
//   "E+0", "E-0" (and "e"): scientific notation
//   ";"  separates sections: positive;negative;zero (a missing section falls back to the first)
//   "..." or '...': literal text; any other character is copied as it is.
// Examples with decimal "," and thousands ".": ",0.00" 1234.5 -> "1.234,50"; "0" 2.5 -> "3";
// ",0" -1234567.4 -> "-1.234.567". An empty format gives the number's shortest general text.
#pragma once
#include <string>
#include <string_view>

namespace core {

struct NumberSeparators {
  wchar_t Decimal = L'.';
  wchar_t Thousand = L',';
};

// Rounds half away from zero on the number's 15 significant decimal digits (so 2.675 shows as
// 2.68, as a user who typed 2.675 expects). A value that shows as zero gets no minus sign.
// NaN and infinities give "NAN", "INF" and "-INF".
std::wstring FormatNumber(double value, std::wstring_view format, NumberSeparators separators = {});

// The general text of a number: at most 15 significant digits, no trailing zeros, the given decimal
// separator, scientific notation from 1E15 on and below 1E-4 ("1.5", "-0.1", "0.3" for 0.1 + 0.2,
// "1E20"). The text always reads back as a finite number: the largest doubles, which 15 digits would
// round past the largest finite value, are cut off to 15 digits instead ("1.79769313486231E308").
std::wstring GeneralNumberText(double value, wchar_t decimalSeparator = L'.');

}  // namespace core
