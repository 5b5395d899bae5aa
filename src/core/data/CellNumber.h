// The number of a cell value as the chart builder reads it: Turkish and English decimal separators
// both accepted, everything but digits, signs and separators ignored.
#pragma once
#include "core/Variant.h"

namespace core {

// Empty: 0. Integer and double values: the number itself. Any other value (text, date-time) goes
// by its text: trimmed; only "0".."9", ",", "-" and "." are kept, in order; when both "." and ","
// remain every "." is dropped; every "." becomes ","; the text is then read with "," as the decimal
// separator and no thousands separator, else (commas back to points) with "."; a text that reads in
// neither way gives 0. So "1.234,56" is 1234.56, "1,234.56" is 1.23456, "12 TL" is 12, "1e3" is 13,
// and "1.000.000" or "5-" is 0. Throws only when memory runs out (std::bad_alloc).
double MetniSayiyaCevir(const Variant &value);

}  // namespace core
