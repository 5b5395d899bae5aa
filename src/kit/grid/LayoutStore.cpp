// The table view's layout store: the view and its columns mapped to the stored layout model
// (core/layout) and back. Columns are stored under their number in the order of creation (their data
// item), widths at 96 dots per inch.
#include <algorithm>
#include <string>
#include <vector>

#include "core/layout/LayoutIni.h"
#include "core/layout/LayoutRestore.h"
#include "kit/IniFile.h"
#include "kit/grid/TableView.h"

namespace kit {

namespace {

namespace cl = core::layout;

// The stored enumerations list their values in the order of the kit's.
static_assert(int(cl::TAlignment::taRightJustify) == taRightJustify && int(cl::TAlignment::taCenter) == taCenter);
static_assert(int(cl::TcxDataSortOrder::soAscending) == soAscending &&
              int(cl::TcxDataSortOrder::soDescending) == soDescending);
static_assert(int(cl::TcxGridGroupFootersMode::gfVisibleWhenExpanded) == gfVisibleWhenExpanded &&
              int(cl::TcxGridGroupFootersMode::gfAlwaysVisible) == gfAlwaysVisible);

template <class To, class From>
To As(From value) {
  return static_cast<To>(static_cast<int>(value));
}

constexpr int kStoredDpi = 96;

// The view as it is now, its columns in the order of creation.
cl::ViewLayout Describe(const TcxGridTableView &view) {
  cl::ViewLayout v;
  v.SourceDPI = kStoredDpi;
  v.Footer = view.OptionsView.Footer;
  v.GroupByBox = view.OptionsView.GroupByBox;
  v.GroupFooters = As<cl::TcxGridGroupFootersMode>(view.OptionsView.GroupFooters);
  v.NewItemRow = view.OptionsView.NewItemRow;
  v.EditFormUseDefaultLayout = true;
  v.RowUseDefaultLayout = true;
  v.ColumnsQuickCustomizationSorted = view.OptionsCustomize.ColumnsQuickCustomizationSorted;
  v.Version = cl::kTableViewVersion;
  v.ConditionalFormattingCount = 0;
  for (int item = 0; item < view.DataController.ItemCount(); ++item) {
    const TcxGridColumn *c = view.ColumnOfItem(item);
    if (!c) continue;
    cl::ColumnLayout col;
    col.Name = std::to_wstring(item);
    col.SourceDPI = kStoredDpi;
    col.FilterRowOperator = L"foEqual";
    col.GroupIndex = c->GroupIndex();
    col.IsChildInMergedGroup = false;
    col.Width = c->Width();
    col.AlignmentHorz = As<cl::TAlignment>(c->Properties.Alignment.Horz);
    col.Index = c->Index();
    col.Visible = c->Visible();
    col.SortOrder = As<cl::TcxDataSortOrder>(c->SortOrder());
    col.SortIndex = c->SortIndex();
    col.WasVisibleBeforeGrouping = c->WasVisibleBeforeGrouping;
    col.Expression = L"";
    v.Columns.push_back(std::move(col));
  }
  return v;
}

// Makes the view look as the layout says (a layout from RestoreLayout: every value set, positions,
// grouping and sorting renumbered).
void Apply(TcxGridTableView &view, const cl::ViewLayout &v) {
  if (v.Footer) view.OptionsView.Footer = *v.Footer;
  if (v.GroupByBox) view.OptionsView.GroupByBox = *v.GroupByBox;
  if (v.GroupFooters) view.OptionsView.GroupFooters = As<TcxGridGroupFootersMode>(*v.GroupFooters);
  if (v.NewItemRow) view.OptionsView.NewItemRow = *v.NewItemRow;
  if (v.ColumnsQuickCustomizationSorted) view.OptionsCustomize.ColumnsQuickCustomizationSorted = *v.ColumnsQuickCustomizationSorted;

  struct Placed {
    TcxGridColumn *column;
    const cl::ColumnLayout *layout;
  };
  std::vector<Placed> columns;
  for (const cl::ColumnLayout &c : v.Columns) {
    int item = std::stoi(c.Name);
    if (TcxGridColumn *column = view.ColumnOfItem(item)) columns.push_back({column, &c});
  }
  core::DataController &data = view.DataController;
  data.BeginUpdate();
  try {
    std::vector<std::pair<int, const Placed *>> grouped, sorted;  // by GroupIndex, by SortIndex
    for (const Placed &p : columns) {
      const cl::ColumnLayout &c = *p.layout;
      if (c.Width) p.column->SetWidth(*c.Width);
      if (c.AlignmentHorz) p.column->Properties.Alignment.Horz = As<TAlignment>(*c.AlignmentHorz);
      if (c.Visible) p.column->SetVisible(*c.Visible);
      if (c.WasVisibleBeforeGrouping) p.column->WasVisibleBeforeGrouping = *c.WasVisibleBeforeGrouping;
      if (c.GroupIndex && *c.GroupIndex >= 0) grouped.emplace_back(*c.GroupIndex, &p);
      if (c.SortOrder && *c.SortOrder != cl::TcxDataSortOrder::soNone)
        sorted.emplace_back(c.SortIndex.value_or(INT32_MAX), &p);
    }
    // Positions: the columns in the order of their restored Index.
    std::vector<Placed> byIndex = columns;
    std::stable_sort(byIndex.begin(), byIndex.end(), [](const Placed &a, const Placed &b) {
      return a.layout->Index.value_or(0) < b.layout->Index.value_or(0);
    });
    for (size_t i = 0; i < byIndex.size(); ++i) byIndex[i].column->SetIndex(static_cast<int>(i));
    // Grouping levels, then the sort orders in the order of their SortIndex.
    auto byFirst = [](const auto &a, const auto &b) { return a.first < b.first; };
    std::stable_sort(grouped.begin(), grouped.end(), byFirst);
    std::stable_sort(sorted.begin(), sorted.end(), byFirst);
    std::vector<int> groupItems;
    for (auto &g : grouped) groupItems.push_back(g.second->column->ItemIndex());
    data.ClearSorting(false);
    data.SetGrouping(groupItems);
    for (auto &s : sorted) s.second->column->SetSortOrder(As<TcxDataSortOrder>(*s.second->layout->SortOrder));
  } catch (...) {
    data.EndUpdate();
    throw;
  }
  data.EndUpdate();
  view.Changed();
}

}  // namespace

void TcxGridTableView::StoreToIniFile(const std::wstring &fileName, const std::wstring &viewName) {
  const cl::ViewLayout layout = Describe(*this);
  UpdateIniFile(fileName, [&](core::IniDocument &doc) { cl::WriteViewLayout(doc, cl::LayoutViewName(viewName), layout); });
}

void TcxGridTableView::RestoreFromIniFile(const std::wstring &fileName, const std::wstring &viewName) {
  core::IniDocument doc = LoadIniFile(fileName, IniEncoding::BomOrUtf8);
  cl::ViewLayout current = Describe(*this);
  std::vector<std::wstring> names;
  for (const cl::ColumnLayout &c : current.Columns) names.push_back(c.Name);
  cl::ViewLayout stored = cl::ReadViewLayout(doc, cl::LayoutViewName(viewName), names);
  Apply(*this, cl::RestoreLayout(current, stored, kStoredDpi));
}

}  // namespace kit
