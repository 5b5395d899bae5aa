#include "DataFixture.h"

#include "core/data/ValueText.h"

namespace core::test {

Variant T(const wchar_t *text) {
  double v = 0;
  if (!DefaultParseDateTime(text, v)) throw std::invalid_argument("bad test date");
  return Variant::Date(v);
}

void Fill(DataController &dc, std::initializer_list<ItemType> types,
          std::initializer_list<std::vector<Variant>> rows) {
  dc.BeginUpdate();
  for (ItemType t : types) dc.AddItem(t);
  dc.SetRecordCount(static_cast<int>(rows.size()));
  int r = 0;
  for (const auto &row : rows) {
    for (size_t i = 0; i < row.size(); ++i) dc.SetValue(r, static_cast<int>(i), row[i]);
    ++r;
  }
  dc.EndUpdate();
}

std::vector<int> DisplayOrder(DataController &dc) {
  std::vector<int> out;
  if (dc.GroupingItemCount() > 0) {
    for (int g = 0; g < dc.Groups.DataGroupCount(); ++g)
      if (dc.Groups.Level(g) == dc.GroupingItemCount() - 1)
        for (int k = 0; k < dc.Groups.ChildCount(g); ++k) out.push_back(dc.Groups.ChildRecordIndex(g, k));
    return out;
  }
  for (int i = 0; i < dc.RowCount(); ++i) out.push_back(dc.Row(i).RecordIndex);
  return out;
}

std::wstring RowsText(DataController &dc) {
  std::wstring out;
  for (int i = 0; i < dc.RowCount(); ++i) {
    const RowInfo row = dc.Row(i);
    if (!out.empty()) out += L' ';
    switch (row.Kind) {
      case RowKind::Data: out += std::to_wstring(row.RecordIndex); break;
      case RowKind::GroupFooter: out += L"F" + std::to_wstring(row.Level); break;
      case RowKind::Group: {
        const Variant v = dc.Groups.GroupValue(row.DataGroupIndex);
        out += L"G" + std::to_wstring(row.Level) + L":";
        switch (v.Type()) {
          case VarType::Empty: out += L"-"; break;
          case VarType::Text: out += v.AsText(); break;
          case VarType::Integer: out += std::to_wstring(v.AsInt()); break;
          case VarType::DateTime: out += DefaultFormatDateTime(v.AsDouble()); break;
          case VarType::Double: out += std::to_wstring(v.AsDouble()); break;
        }
        break;
      }
    }
  }
  return out;
}

}  // namespace core::test
