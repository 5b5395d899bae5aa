// The text of a value label: the label's text format with its placeholders filled in.
#pragma once
#include <string>

#include "core/data/NumberFormat.h"

namespace kit {

// "{A}" becomes the argument, "{V}" the value's general text and "{V:format}" the value in the number
// format (NumberFormat.h: "#,##0" groups the digits with the thousands separator). Any other text,
// also an unknown or unclosed placeholder, is copied as it is. An empty text format shows the value.
std::wstring ValueLabelText(const std::wstring &textFormat, const std::wstring &argument, double value,
                            core::NumberSeparators separators);

// The value as the text format shows it: its first "{V}" or "{V:format}" placeholder filled in (the
// value's general text for an empty text format); "" when the text format shows no value.
std::wstring ValueLabelValueText(const std::wstring &textFormat, double value, core::NumberSeparators separators);

// The user's decimal and thousands separators.
core::NumberSeparators UserNumberSeparators();

}  // namespace kit
