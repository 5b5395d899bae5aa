#include "core/xlsx/CellLines.h"

#include "core/text/Split.h"

namespace core::xlsx {

std::vector<std::wstring> SplitCells(std::wstring_view line) {
  std::vector<std::wstring> cells;
  std::size_t i = 0;
  while (i < line.size()) {
    std::wstring cell;
    if (line[i] == L'"') {
      ++i;
      while (i < line.size()) {
        if (line[i] == L'"') {
          if (i + 1 < line.size() && line[i + 1] == L'"') {
            cell.push_back(L'"');
            i += 2;
            continue;
          }
          ++i;  // the closing quote
          break;
        }
        cell.push_back(line[i++]);
      }
    }
    const std::size_t tab = line.find(L'\t', i);
    const std::size_t end = tab == std::wstring_view::npos ? line.size() : tab;
    cell.append(line.substr(i, end - i));
    cells.push_back(std::move(cell));
    if (tab == std::wstring_view::npos) break;
    i = tab + 1;
    if (i == line.size()) cells.emplace_back();  // a TAB at the end: an empty last cell
  }
  return cells;
}

std::vector<std::vector<std::wstring>> SplitCellLines(std::wstring_view text) {
  std::vector<std::vector<std::wstring>> lines;
  for (std::wstring_view line : core::text::SplitLines(text)) lines.push_back(SplitCells(line));
  return lines;
}

}  // namespace core::xlsx
