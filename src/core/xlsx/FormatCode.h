// Number formats of the grid (the syntax of core/data/NumberFormat.h) as workbook format
// codes: a "," anywhere in a section asks for thousands separators, which a workbook code writes as
// "#,##0" in the integer part; quoted literals keep their text in double quotes.
// ",0.00" -> "#,##0.00", ",0" -> "#,##0", "0.00" -> "0.00", "" -> "" (General).
#pragma once
#include <string>
#include <string_view>

namespace core::xlsx {

std::wstring WorkbookFormatCode(std::wstring_view gridFormat);

}  // namespace core::xlsx
