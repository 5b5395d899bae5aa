#include "core/xlsx/Sheet.h"

#include <algorithm>
#include <cmath>

#include "core/Exception.h"

namespace core::xlsx {

namespace {

void CheckPlace(int row, int column) {
  if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
    throw core::Exception(L"Cell outside the worksheet (row " + std::to_wstring(row + 1) + L", column " +
                          std::to_wstring(column + 1) + L")");
}

}  // namespace

Sheet::Sheet() { formats_.emplace_back(); }

Row &Sheet::RowAt(int row) {
  CheckPlace(row, 0);
  if (row >= RowCount()) rows_.resize(static_cast<std::size_t>(row) + 1);
  return rows_[static_cast<std::size_t>(row)];
}

const Row *Sheet::FindRow(int row) const {
  return row >= 0 && row < RowCount() ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

const Cell *Sheet::FindCell(int row, int column) const {
  const Row *r = FindRow(row);
  if (!r || column < 0 || column >= static_cast<int>(r->Cells.size())) return nullptr;
  return &r->Cells[static_cast<std::size_t>(column)];
}

Cell &Sheet::CellAt(int row, int column) {
  CheckPlace(row, column);
  Row &r = RowAt(row);
  if (column >= static_cast<int>(r.Cells.size())) r.Cells.resize(static_cast<std::size_t>(column) + 1);
  return r.Cells[static_cast<std::size_t>(column)];
}

void Sheet::SetText(int row, int column, std::wstring_view text, bool bold) {
  Cell &c = CellAt(row, column);
  c = Cell{};
  c.Kind = CellKind::Text;
  c.Text = AddString(text);
  c.Bold = bold;
}

void Sheet::SetNumber(int row, int column, double value, std::wstring_view format, bool bold) {
  Cell &c = CellAt(row, column);
  c = Cell{};
  c.Kind = CellKind::Number;
  c.Number = value;
  c.Format = AddFormat(format);
  c.Bold = bold;
}

void Sheet::SetDate(int row, int column, double serial, std::wstring_view format, bool bold) {
  SetNumber(row, column, serial, format, bold);
  CellAt(row, column).Kind = CellKind::Date;
}

void Sheet::SetBold(int row, int column, bool bold) { CellAt(row, column).Bold = bold; }

std::wstring_view Sheet::TextOf(int row, int column) const {
  const Cell *c = FindCell(row, column);
  return c && c->Kind == CellKind::Text ? std::wstring_view(strings_[c->Text]) : std::wstring_view();
}

std::uint32_t Sheet::AddString(std::wstring_view text) {
  std::wstring key(text);
  auto it = stringIndex_.find(key);
  if (it != stringIndex_.end()) return it->second;
  const auto index = static_cast<std::uint32_t>(strings_.size());
  strings_.push_back(key);
  stringIndex_.emplace(std::move(key), index);
  return index;
}

std::uint16_t Sheet::AddFormat(std::wstring_view code) {
  if (code.empty()) return 0;  // General
  std::wstring key(code);
  if (const auto it = formatIndex_.find(key); it != formatIndex_.end()) return it->second;
  if (formats_.size() >= 0xFFFF) throw core::Exception(L"Too many number formats");
  const auto index = static_cast<std::uint16_t>(formats_.size());
  formats_.push_back(key);
  formatIndex_.emplace(std::move(key), index);
  return index;
}

void Sheet::InsertRows(int row, int count) {
  if (row < 0 || count < 0) throw core::Exception(L"Invalid row insertion");
  if (count == 0 || row >= RowCount()) return;  // nothing below moves
  if (static_cast<long long>(RowCount()) + count > kMaxRows)
    throw core::Exception(L"The worksheet has no room for " + std::to_wstring(count) + L" more rows");
  rows_.insert(rows_.begin() + row, static_cast<std::size_t>(count), Row{});
  // Rows inserted inside the frozen pane widen it, so the rows frozen before stay frozen.
  if (row < FrozenRows)
    FrozenRows = static_cast<int>(std::min<long long>(static_cast<long long>(FrozenRows) + count, kMaxRows - 1));
}

bool Sheet::UsedRows(int &first, int &last) const {
  first = last = -1;
  for (int r = 0; r < RowCount(); ++r) {
    for (const Cell &c : rows_[static_cast<std::size_t>(r)].Cells) {
      if (!c.IsBlank()) {
        if (first < 0) first = r;
        last = r;
        break;
      }
    }
  }
  return first >= 0;
}

bool ExcelSerial(double oleDate, double &serial) {
  // 2 = 1 January 1900; 2958466 = 1 January 10000.
  if (!std::isfinite(oleDate) || oleDate < 2 || oleDate >= 2958466) return false;
  serial = oleDate < 61 ? oleDate - 1 : oleDate;
  return true;
}


bool IsDateFormat(std::wstring_view code) {
  bool quoted = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const wchar_t c = code[i];
    if (quoted) {
      if (c == L'"') quoted = false;
      continue;
    }
    switch (c) {
      case L'"': quoted = true; break;
      case L'\\': ++i; break;
      case L'[': {
        const std::size_t close = code.find(L']', i);
        if (close == std::wstring_view::npos) return false;
        // Elapsed-time codes ([h], [mm], [ss]) are times; colours and conditions are not.
        const std::wstring_view inside = code.substr(i + 1, close - i - 1);
        if (!inside.empty() && (inside[0] == L'h' || inside[0] == L'H' || inside[0] == L'm' || inside[0] == L'M' ||
                                inside[0] == L's' || inside[0] == L'S'))
          return true;
        i = close;
        break;
      }
      case L'd': case L'D': case L'm': case L'M': case L'y': case L'Y':
      case L'h': case L'H': case L's': case L'S':
        return true;
      default: break;
    }
  }
  return false;
}

std::string CellReference(int row, int column) {
  std::string letters;
  for (int c = column + 1; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(row + 1);
}

bool ParseCellReference(std::string_view ref, int &row, int &column) {
  std::size_t i = 0;
  long long c = 0, r = 0;
  while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') {
    c = c * 26 + (ref[i] - 'A' + 1);
    if (c > kMaxColumns) return false;
    ++i;
  }
  if (i == 0 || i == ref.size()) return false;
  for (; i < ref.size(); ++i) {
    if (ref[i] < '0' || ref[i] > '9') return false;
    r = r * 10 + (ref[i] - '0');
    if (r > kMaxRows) return false;
  }
  if (r == 0) return false;
  row = static_cast<int>(r - 1);
  column = static_cast<int>(c - 1);
  return true;
}

}  // namespace core::xlsx
