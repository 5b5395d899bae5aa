// The export of a grid's active view to an .xlsx workbook: a bold header row of the visible columns' captions in display order; then the
// rows as the view shows them, group rows (the group's column caption, " : ", the value, and the
// group summaries under their columns, all bold) heading outline groups whose records follow, and
// group footer rows (bold) where the view shows them; and a bold footer row with the footer summaries
// when the view shows a footer.
#pragma once
#include <string>

#include "core/xlsx/Sheet.h"

namespace kit {

class TcxGrid;
class TcxGridTableView;

struct TcxGridExportSettings {
  // Every group expanded in the workbook; false: groups expanded or collapsed as in the view (the
  // rows of collapsed groups are written as hidden rows of a collapsed outline group).
  bool Expand = true;
  // All records; false: only the selected record.
  bool SaveAll = true;
  // Values with their own types (numbers, dates); false: every cell as the text the grid shows.
  bool UseNativeFormat = true;
};

// The sheet of the view. Reads the view without changing it (the data controller keeps its groups'
// expanded state and its focus).
core::xlsx::Sheet ExportViewToSheet(TcxGridTableView &view, const TcxGridExportSettings &settings);

// The file name with its extension replaced by "." + fileExt (added when it has none).
std::wstring ChangeFileExt(const std::wstring &fileName, const std::wstring &fileExt);

// Writes the grid's active view to fileName with its extension replaced by fileExt, creating or
// replacing that file (through a temporary file beside it); returns the name written. Throws
// core::Exception when the grid has no view or the file cannot be written.
std::wstring ExportGridToXLSX(const std::wstring &fileName, TcxGrid *grid, bool expand, bool saveAll,
                              bool useNativeFormat, const std::wstring &fileExt = L"xlsx");

}  // namespace kit
