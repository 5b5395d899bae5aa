// How the grid shows values: cell texts by the column's editor and display format, group values by
// the column's date grouping, and the data locale of the user's Windows settings.
#pragma once
#include <string>

#include "core/Variant.h"
#include "core/data/DataTypes.h"

namespace kit {

class TcxGridColumn;

// The text a cell of the column shows for value: texts as they are; numbers through the display
// format of a currency editor (",0.00" when it has none), else in general form; date-times as
// dates, with the time of day when it is not midnight.
std::wstring CellText(const TcxGridColumn &column, const core::Variant &value, const core::DataLocale &locale);

// The text of a group value in a group row: by month "January 2024" (the user's month names), by
// year "2024", by day the date; otherwise the cell text.
std::wstring GroupValueText(const TcxGridColumn &column, const core::Variant &value, const core::DataLocale &locale);

// The user's decimal and thousands separators and the locale's text order for sorting and grouping.
core::DataLocale UserDataLocale();

}  // namespace kit
