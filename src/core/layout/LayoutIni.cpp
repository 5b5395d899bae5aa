#include "core/layout/LayoutIni.h"

#include "core/layout/LayoutFields.h"
#include "core/text/Numbers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>

namespace core::layout {
namespace {

using fields::kColumnFields;
using fields::kVersionKey;
using fields::kViewFields;
constexpr wchar_t kCountKey[] = L"Count";
constexpr wchar_t kAnonymousKey[] = L"";  // the entry of empty name and value that opens each section

std::optional<int> ParseInt(const std::wstring &text) {
  std::int32_t value;
  if (!text::TryStrToInt(text, value)) return std::nullopt;
  return value;
}

// Value forms, one overload per member type.
std::wstring Encode(int v) { return std::to_wstring(v); }
std::wstring Encode(bool v) { return QuoteValue(BoolName(v)); }
std::wstring Encode(const std::wstring &v) { return QuoteValue(v); }
template <class E>
  requires std::is_enum_v<E>
std::wstring Encode(E v) {
  return QuoteValue(ToName(v));
}

void Decode(const std::wstring &value, std::optional<int> &out) { out = ParseInt(UnquoteValue(value)); }
void Decode(const std::wstring &value, std::optional<bool> &out) { out = BoolFromName(UnquoteValue(value)); }
void Decode(const std::wstring &value, std::optional<std::wstring> &out) { out = UnquoteValue(value); }
void Decode(const std::wstring &value, std::optional<TAlignment> &out) {
  out = AlignmentFromName(UnquoteValue(value));
}
void Decode(const std::wstring &value, std::optional<TcxDataSortOrder> &out) {
  out = SortOrderFromName(UnquoteValue(value));
}
void Decode(const std::wstring &value, std::optional<TcxGridGroupFootersMode> &out) {
  out = GroupFootersFromName(UnquoteValue(value));
}

// Reads the fields of `list` from `section` into `target`; a missing key leaves its member unset.
template <class Fields, class Owner>
void ReadFields(const IniDocument &doc, const std::wstring &section, const Fields &list, Owner &target) {
  fields::ForEach(list, [&](const auto &field) {
    if (doc.HasKey(section, field.key)) Decode(doc.Read(section, field.key, L""), target.*field.member);
  });
}

// Writes the fields of `list` that are set in `source`.
template <class Fields, class Owner>
void WriteFields(IniDocument &doc, const std::wstring &section, const Fields &list, const Owner &source) {
  fields::ForEach(list, [&](const auto &field) {
    if (const auto &value = source.*field.member) doc.Write(section, field.key, Encode(*value));
  });
}

// Sorts by Index; columns without one keep their order after those with one.
std::vector<const ColumnLayout *> ByIndex(const std::vector<ColumnLayout> &columns) {
  std::vector<const ColumnLayout *> order;
  order.reserve(columns.size());
  for (const ColumnLayout &c : columns) order.push_back(&c);
  std::stable_sort(order.begin(), order.end(), [](const ColumnLayout *a, const ColumnLayout *b) {
    return a->Index.value_or(INT_MAX) < b->Index.value_or(INT_MAX);
  });
  return order;
}

}  // namespace

std::wstring LayoutViewName(const std::wstring &view) { return view.empty() ? kDefaultViewName : view; }

std::wstring ViewSection(const std::wstring &view) { return view + L": TcxGridTableView"; }

std::wstring ColumnSection(const std::wstring &view, const std::wstring &columnName) {
  return view + L"/" + columnName + L": TcxGridColumn";
}

std::wstring ConditionalFormattingSection(const std::wstring &view) {
  return view + L"/ConditionalFormattingProvider: TcxGridConditionalFormattingProvider";
}

ViewLayout ReadViewLayout(const IniDocument &doc, const std::wstring &view,
                          const std::vector<std::wstring> &columnNames) {
  ViewLayout layout;
  const std::wstring viewSection = ViewSection(view);
  ReadFields(doc, viewSection, kViewFields, layout);
  for (const std::wstring &name : columnNames) {
    const std::wstring section = ColumnSection(view, name);
    if (!doc.HasSection(section)) continue;
    ColumnLayout column;
    column.Name = name;
    ReadFields(doc, section, kColumnFields, column);
    layout.Columns.push_back(std::move(column));
  }
  const std::wstring cfSection = ConditionalFormattingSection(view);
  if (doc.HasKey(cfSection, kCountKey)) Decode(doc.Read(cfSection, kCountKey, L""), layout.ConditionalFormattingCount);
  return layout;
}

void WriteViewLayout(IniDocument &doc, const std::wstring &view, const ViewLayout &layout) {
  doc.Write(kMainSection, kVersionKey, std::to_wstring(kLayoutFormatVersion));

  const std::wstring viewSection = ViewSection(view);
  doc.Write(viewSection, kAnonymousKey, L"");
  WriteFields(doc, viewSection, kViewFields, layout);

  for (const ColumnLayout *column : ByIndex(layout.Columns)) {
    const std::wstring section = ColumnSection(view, column->Name);
    doc.Write(section, kAnonymousKey, L"");
    WriteFields(doc, section, kColumnFields, *column);
  }

  const std::wstring cfSection = ConditionalFormattingSection(view);
  doc.Write(cfSection, kAnonymousKey, L"");
  if (layout.ConditionalFormattingCount) doc.Write(cfSection, kCountKey, Encode(*layout.ConditionalFormattingCount));
}

std::wstring QuoteValue(const std::wstring &text) {
  std::wstring out = L"\"";
  for (const wchar_t c : text) {
    if (c == L'"') out += L'"';
    out += c;
  }
  out += L'"';
  return out;
}

std::wstring UnquoteValue(const std::wstring &value) {
  if (value.empty() || value[0] != L'"') return value;
  std::wstring out;
  for (std::size_t i = 1; i < value.size(); ++i) {
    if (value[i] != L'"') {
      out += value[i];
    } else if (i + 1 < value.size() && value[i + 1] == L'"') {
      out += L'"';
      ++i;
    } else {
      break;  // the closing quote; anything after it is not part of the text
    }
  }
  return out;
}

}  // namespace core::layout
