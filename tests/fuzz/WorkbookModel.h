// The workbook harnesses' idea of "reads back equal": a sheet read from the workbook written from
// another holds what the writer promises to keep. The writer leaves out what a workbook cannot hold:
// characters XML cannot carry, blank cells and rows, non-finite numbers (the cell stays, empty), widths
// not above 0 (and caps them at 255), and sheet-name characters that workbooks forbid. Whether a number
// is a date follows from its number format.
#pragma once
#include <charconv>

#include "core/xlsx/Workbook.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/xlsx/Sheet.h"
#include "core/xlsx/Xml.h"

namespace fuzz {

inline std::wstring Carried(std::wstring_view text) {
  std::wstring out;
  for (wchar_t c : text)
    if (core::xlsx::IsXmlChar(static_cast<char32_t>(c))) out.push_back(c);
  return out;
}

inline std::wstring SheetName(const std::wstring &name) {
  std::wstring kept;
  for (wchar_t c : name)
    if (std::wstring_view(L":\\/?*[]").find(c) == std::wstring_view::npos && kept.size() < 31) kept.push_back(c);
  return kept.empty() ? L"Sheet1" : Carried(kept);
}

inline double Width(const core::xlsx::Sheet &s, std::size_t c) {
  const double w = c < s.ColumnWidths.size() ? s.ColumnWidths[c] : 0;
  return w > 0 && std::isfinite(w) ? std::min(w, 255.0) : 0;
}

// The cell as the reader gives it back.
struct CellSeen {
  core::xlsx::CellKind kind = core::xlsx::CellKind::Empty;
  double number = 0;
  std::wstring text, format;
  bool bold = false;
  bool operator==(const CellSeen &o) const {
    return kind == o.kind && std::memcmp(&number, &o.number, sizeof number) == 0 && text == o.text &&
           format == o.format && bold == o.bold;
  }
};

inline CellSeen Seen(const core::xlsx::Sheet &s, const core::xlsx::Cell *c, bool written) {
  using core::xlsx::CellKind;
  CellSeen seen;
  if (!c || c->IsBlank()) return seen;
  seen.bold = c->Bold;
  seen.format = written ? Carried(s.Format(c->Format)) : s.Format(c->Format);
  switch (c->Kind) {
    case CellKind::Empty: break;
    case CellKind::Text:
      seen.format.clear();  // a text cell is written with its font only
      seen.text = written ? Carried(s.String(c->Text)) : s.String(c->Text);
      break;
    case CellKind::Number:
    case CellKind::Date:
      if (!std::isfinite(c->Number)) break;
      seen.kind = core::xlsx::IsDateFormat(seen.format) ? CellKind::Date : CellKind::Number;
      seen.number = c->Number;
      if (written && c->Kind == CellKind::Number) {  // written with at most 15 significant digits
        const std::string text = core::xlsx::NumberCellText(c->Number);
        std::from_chars(text.data(), text.data() + text.size(), seen.number);
      }
      break;
  }
  return seen;
}

// `read` is the sheet read from the workbook written from `written`.
inline void CheckSameSheet(const core::xlsx::Sheet &written, const core::xlsx::Sheet &read) {
  FUZZ_CHECK(read.Name == SheetName(written.Name));
  FUZZ_CHECK(read.FrozenRows == std::max(written.FrozenRows, 0));
  FUZZ_CHECK(read.SummaryRowsAbove == written.SummaryRowsAbove);
  for (std::size_t c = 0; c < std::max(written.ColumnWidths.size(), read.ColumnWidths.size()); ++c)
    FUZZ_CHECK(Width(written, c) == Width(read, c));
  const core::xlsx::Row none;
  for (int r = 0; r < std::max(written.RowCount(), read.RowCount()); ++r) {
    const core::xlsx::Row *w = written.FindRow(r), *g = read.FindRow(r);
    if (!w) w = &none;
    if (!g) g = &none;
    FUZZ_CHECK(g->OutlineLevel == w->OutlineLevel && g->Hidden == w->Hidden && g->Collapsed == w->Collapsed);
    for (std::size_t c = 0; c < std::max(w->Cells.size(), g->Cells.size()); ++c) {
      const int column = static_cast<int>(c);
      FUZZ_CHECK(Seen(written, written.FindCell(r, column), true) == Seen(read, read.FindCell(r, column), false));
    }
  }
}

}  // namespace fuzz
