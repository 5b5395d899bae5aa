#include "core/layout/ViewLayout.h"

#include <array>
#include <utility>

#include "core/text/CaseMap.h"

namespace core::layout {
namespace {

template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, const wchar_t *>, N>;

constexpr NameTable<bool, 2> kBoolNames{{{true, L"True"}, {false, L"False"}}};
constexpr NameTable<TAlignment, 3> kAlignmentNames{{
    {TAlignment::taLeftJustify, L"taLeftJustify"},
    {TAlignment::taRightJustify, L"taRightJustify"},
    {TAlignment::taCenter, L"taCenter"},
}};
constexpr NameTable<TcxDataSortOrder, 3> kSortOrderNames{{
    {TcxDataSortOrder::soNone, L"soNone"},
    {TcxDataSortOrder::soAscending, L"soAscending"},
    {TcxDataSortOrder::soDescending, L"soDescending"},
}};
constexpr NameTable<TcxGridGroupFootersMode, 3> kGroupFootersNames{{
    {TcxGridGroupFootersMode::gfInvisible, L"gfInvisible"},
    {TcxGridGroupFootersMode::gfVisibleWhenExpanded, L"gfVisibleWhenExpanded"},
    {TcxGridGroupFootersMode::gfAlwaysVisible, L"gfAlwaysVisible"},
}};

template <class E, std::size_t N>
std::wstring NameOf(const NameTable<E, N> &table, E value) {
  for (const auto &[e, name] : table) {
    if (e == value) return name;
  }
  return {};
}

template <class E, std::size_t N>
std::optional<E> ValueOf(const NameTable<E, N> &table, const std::wstring &name) {
  for (const auto &[e, text] : table) {
    if (text::EqualsIgnoreCase(name, text)) return e;
  }
  return std::nullopt;
}

}  // namespace

const ColumnLayout *ViewLayout::FindColumn(const std::wstring &name) const {
  for (const ColumnLayout &column : Columns) {
    if (column.Name == name) return &column;
  }
  return nullptr;
}

std::wstring BoolName(bool value) { return NameOf(kBoolNames, value); }
std::optional<bool> BoolFromName(const std::wstring &name) { return ValueOf(kBoolNames, name); }

std::wstring ToName(TAlignment value) { return NameOf(kAlignmentNames, value); }
std::wstring ToName(TcxDataSortOrder value) { return NameOf(kSortOrderNames, value); }
std::wstring ToName(TcxGridGroupFootersMode value) { return NameOf(kGroupFootersNames, value); }

std::optional<TAlignment> AlignmentFromName(const std::wstring &name) { return ValueOf(kAlignmentNames, name); }
std::optional<TcxDataSortOrder> SortOrderFromName(const std::wstring &name) {
  return ValueOf(kSortOrderNames, name);
}
std::optional<TcxGridGroupFootersMode> GroupFootersFromName(const std::wstring &name) {
  return ValueOf(kGroupFootersNames, name);
}

}  // namespace core::layout
