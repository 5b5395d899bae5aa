// The keys of the view and column sections with the members that hold them, listed once for the
// reader, the writer and the restore step, in the order of the file.
#pragma once
#include <tuple>

#include "core/layout/ViewLayout.h"

namespace core::layout::fields {

template <class Owner, class T>
struct Field {
  const wchar_t *key;
  std::optional<T> Owner::*member;
};

inline constexpr wchar_t kVersionKey[] = L"Version";

inline constexpr std::tuple kViewFields{
    Field<ViewLayout, int>{L"SourceDPI", &ViewLayout::SourceDPI},
    Field<ViewLayout, bool>{L"Footer", &ViewLayout::Footer},
    Field<ViewLayout, bool>{L"GroupByBox", &ViewLayout::GroupByBox},
    Field<ViewLayout, TcxGridGroupFootersMode>{L"GroupFooters", &ViewLayout::GroupFooters},
    Field<ViewLayout, bool>{L"NewItemRow", &ViewLayout::NewItemRow},
    Field<ViewLayout, bool>{L"EditFormUseDefaultLayout", &ViewLayout::EditFormUseDefaultLayout},
    Field<ViewLayout, bool>{L"RowUseDefaultLayout", &ViewLayout::RowUseDefaultLayout},
    Field<ViewLayout, bool>{L"ColumnsQuickCustomizationSorted", &ViewLayout::ColumnsQuickCustomizationSorted},
    Field<ViewLayout, int>{kVersionKey, &ViewLayout::Version},
};

inline constexpr std::tuple kColumnFields{
    Field<ColumnLayout, int>{L"SourceDPI", &ColumnLayout::SourceDPI},
    Field<ColumnLayout, std::wstring>{L"FilterRowOperator", &ColumnLayout::FilterRowOperator},
    Field<ColumnLayout, int>{L"GroupIndex", &ColumnLayout::GroupIndex},
    Field<ColumnLayout, bool>{L"IsChildInMergedGroup", &ColumnLayout::IsChildInMergedGroup},
    Field<ColumnLayout, int>{L"Width", &ColumnLayout::Width},
    Field<ColumnLayout, TAlignment>{L"AlignmentHorz", &ColumnLayout::AlignmentHorz},
    Field<ColumnLayout, int>{L"Index", &ColumnLayout::Index},
    Field<ColumnLayout, bool>{L"Visible", &ColumnLayout::Visible},
    Field<ColumnLayout, TcxDataSortOrder>{L"SortOrder", &ColumnLayout::SortOrder},
    Field<ColumnLayout, int>{L"SortIndex", &ColumnLayout::SortIndex},
    Field<ColumnLayout, bool>{L"WasVisibleBeforeGrouping", &ColumnLayout::WasVisibleBeforeGrouping},
    Field<ColumnLayout, std::wstring>{L"Expression", &ColumnLayout::Expression},
};

// Calls f(field) for each field of the list, in order.
template <class Fields, class F>
void ForEach(const Fields &list, F &&f) {
  std::apply([&f](const auto &...field) { (f(field), ...); }, list);
}

}  // namespace core::layout::fields
