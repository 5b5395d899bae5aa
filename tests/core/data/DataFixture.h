// Small helpers for data controller tests: build a controller from a table of values and read back
// the display order.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "core/data/DataController.h"

namespace core::test {

inline Variant I(int v) { return Variant::Int(v); }
inline Variant D(double v) { return Variant::Dbl(v); }
inline Variant S(const wchar_t *v) { return Variant::Str(v); }
inline Variant N() { return Variant(); }
// A date-time from "yyyy-mm-dd" or "yyyy-mm-dd hh:nn".
Variant T(const wchar_t *text);

// The default locale with "," as decimal and "." as thousands separator.
inline DataLocale TurkishSeparators() {
  DataLocale locale;
  locale.DecimalSeparator = L',';
  locale.ThousandSeparator = L'.';
  return locale;
}

// Adds one item per type and one record per row (rows may be shorter: missing cells stay empty).
void Fill(DataController &dc, std::initializer_list<ItemType> types,
          std::initializer_list<std::vector<Variant>> rows);

// Record indexes of the data rows in display order, all groups expanded.
std::vector<int> DisplayOrder(DataController &dc);

// The rows as text: "G0:value" for group rows (level and group value text), "F0" for footers and
// the record index for data rows, joined with blanks.
std::wstring RowsText(DataController &dc);

}  // namespace core::test
