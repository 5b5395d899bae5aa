// An .xlsx workbook of one worksheet: written from a Sheet, and read back into one.
//
// The package: [Content_Types].xml, _rels/.rels, docProps/core.xml and app.xml, xl/workbook.xml,
// xl/_rels/workbook.xml.rels, xl/styles.xml (fonts normal and bold, one cell format per number
// format and weight), xl/sharedStrings.xml and xl/worksheets/sheet1.xml.
#pragma once
#include <string>
#include <string_view>

#include "core/xlsx/Sheet.h"

namespace core::xlsx {

// The workbook's bytes. Throws core::Exception when the sheet does not fit a workbook.
std::string WriteWorkbook(const Sheet &sheet);
// The text a number cell's value is written as: rounded to 15 significant digits, as a spreadsheet
// keeps a number, unless that rounding passes the largest double (or falls below the smallest);
// then the shortest text that reads back exactly.
std::string NumberCellText(double v);

// The first worksheet of a workbook: cells with their values, number formats and bold font, rows
// with their outline state, column widths and a frozen top pane. Formulas keep their last value;
// other content (merged cells, drawings, further sheets) is not read. Throws core::Exception when
// the bytes are no workbook.
Sheet ReadWorkbook(std::string_view bytes);

}  // namespace core::xlsx
