// A cell value as plain text, as the colour rules, the double-click documents and the chart builder
// read it: numbers and dates in the user's locale (the data controller's), not in the column's
// display format.
#pragma once
#include <string>

#include "core/Variant.h"
#include "core/data/DataTypes.h"

// Empty: the empty text; integers in decimal; other numbers in their general form with the locale's
// decimal separator; date-times as the locale writes them; texts as they are.
std::wstring DegerMetni(const core::Variant &deger, const core::DataLocale &yerel);
