// Header and footer texts of a workbook: lines of TAB-separated cells.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace core::xlsx {

// Splits text into lines (CR LF, a lone LF or a lone CR; a line break at the very end starts no
// further line) and each line into cells. Cells are separated by TAB and by nothing else: blanks
// belong to the cell, two TABs in a row give an empty cell between them, a TAB at the end gives an
// empty last cell, and an empty line has no cell. A cell that begins with a double quote is quoted:
// the text up to the closing quote is the cell (a doubled quote inside stands for one quote, and a
// TAB inside belongs to the cell); whatever follows the closing quote up to the next TAB is added
// as it is, and a quote that is never closed runs to the end of the line.
std::vector<std::vector<std::wstring>> SplitCellLines(std::wstring_view text);
std::vector<std::wstring> SplitCells(std::wstring_view line);

}  // namespace core::xlsx
