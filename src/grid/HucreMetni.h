// A cell value as text the way the run-time library turns a variant into text: numbers and dates in
// the user's locale (the data controller's), not in the column's display format.
#pragma once
#include <string>

#include "core/Variant.h"
#include "core/data/DataTypes.h"

// Empty: the empty text; integers in decimal; other numbers in their general form with the locale's
// decimal separator; date-times as the locale writes them; texts as they are.
std::wstring DegerMetni(const core::Variant &deger, const core::DataLocale &yerel);
