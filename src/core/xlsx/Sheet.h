// The model of one worksheet as the workbook writer writes it and the reader rebuilds it: rows of
// cells with a kind (empty, number, date, text), a number format and a bold flag; rows with an
// outline level and a hidden/collapsed state; column widths and an optional frozen top row.
// Rows and columns count from 0 here (row 0 is the sheet's row 1, column 0 is column A).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core::xlsx {

// The largest sheet a workbook holds.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

enum class CellKind : std::uint8_t { Empty, Number, Date, Text };

// One cell. Numbers and dates keep their value in Number (dates as the workbook's serial day number,
// see ExcelSerial); texts keep an index into the sheet's string table. Format indexes the sheet's
// number formats (0 = General). An empty cell may still be bold (a formatted blank cell).
struct Cell {
  double Number = 0;
  std::uint32_t Text = 0;
  std::uint16_t Format = 0;
  CellKind Kind = CellKind::Empty;
  bool Bold = false;

  bool IsBlank() const { return Kind == CellKind::Empty && !Bold && Format == 0; }
};

struct Row {
  std::vector<Cell> Cells;
  std::uint8_t OutlineLevel = 0;  // 0..7
  bool Hidden = false;
  bool Collapsed = false;  // the row that heads a collapsed outline group
};

class Sheet {
 public:
  Sheet();

  std::wstring Name = L"Sheet1";
  // Column widths in characters (the workbook's unit); 0 or missing: the default width.
  std::vector<double> ColumnWidths;
  // Rows frozen at the top (0: none); below kMaxRows.
  int FrozenRows = 0;
  // Outline group rows head their details (summary rows above the detail rows).
  bool SummaryRowsAbove = true;

  int RowCount() const { return static_cast<int>(rows_.size()); }
  // The row, created (with the rows before it) when missing. Throws core::Exception past kMaxRows.
  Row &RowAt(int row);
  const Row *FindRow(int row) const;
  // The cell, or null when the row or the cell does not exist.
  const Cell *FindCell(int row, int column) const;
  // The cell, created when missing. Throws core::Exception past the sheet's limits.
  Cell &CellAt(int row, int column);

  void SetText(int row, int column, std::wstring_view text, bool bold = false);
  void SetNumber(int row, int column, double value, std::wstring_view format = {}, bool bold = false);
  // serial: the workbook's date serial (ExcelSerial).
  void SetDate(int row, int column, double serial, std::wstring_view format, bool bold = false);
  void SetBold(int row, int column, bool bold);

  // The text of a text cell ("" for other cells and missing ones).
  std::wstring_view TextOf(int row, int column) const;
  const std::wstring &String(std::uint32_t index) const { return strings_[index]; }
  std::uint32_t AddString(std::wstring_view text);
  std::uint32_t StringCount() const { return static_cast<std::uint32_t>(strings_.size()); }
  const std::vector<std::wstring> &Strings() const { return strings_; }

  // Number formats: index 0 is General (""); AddFormat returns the index of an equal code or a new one.
  std::uint16_t AddFormat(std::wstring_view code);
  const std::wstring &Format(std::uint16_t index) const { return formats_[index]; }
  std::size_t FormatCount() const { return formats_.size(); }

  // Inserts count empty rows before row (existing rows from there move down); rows inserted inside
  // the frozen pane widen it, up to the sheet's last row. Throws core::Exception when rows would pass
  // kMaxRows.
  void InsertRows(int row, int count);
  // The rows from the first to the last that hold a cell that is not blank; false when none.
  bool UsedRows(int &first, int &last) const;

 private:
  std::vector<Row> rows_;
  std::vector<std::wstring> strings_;
  std::unordered_map<std::wstring, std::uint32_t> stringIndex_;
  std::vector<std::wstring> formats_;
  std::unordered_map<std::wstring, std::uint16_t> formatIndex_;
};

// OLE date-times (days since 30 December 1899) to the workbook's serials (1900 date system, whose
// day 60 is the non-existent 29 February 1900). Dates from 1 March 1900 on keep their number;
// 1 January to 28 February 1900 are one less. False for dates the workbook cannot show (before
// 1 January 1900 or after 31 December 9999).
bool ExcelSerial(double oleDate, double &serial);

// Whether a number format shows dates or times (day, month, year, hour or second codes outside
// quoted text and brackets).
bool IsDateFormat(std::wstring_view code);

// The cell reference "A1" of a row and column (from 0), and back; false for a malformed reference.
std::string CellReference(int row, int column);
bool ParseCellReference(std::string_view ref, int &row, int &column);

}  // namespace core::xlsx
