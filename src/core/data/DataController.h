// DataController: the data of a grid view. Records x items of Variant values, stored by item and by
// value type; sorting, grouping (with date grouping), the group tree, summaries, the display rows
// that a view shows (data rows, group rows, group footer rows) and the focused record.
//
// Recalculation: changing values, the record count, sorting or grouping only marks the controller
// as changed. Sort order, groups, rows and summaries are rebuilt once, on the first read after a
// change (so once after the outermost EndUpdate however many cells changed), never per cell.
// OnChanged is raised after every change made outside an update and once at the outermost
// EndUpdate when anything changed inside it: the view repaints then.
//
// Record indexes are the records' positions in the data (0 = the first record loaded), whatever
// the sort or grouping shown. Out-of-range indexes throw EArgumentError.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/Variant.h"
#include "core/data/DataGroups.h"
#include "core/data/DataTypes.h"
#include "core/data/Summary.h"

namespace core {

class ItemColumn;

// One display row.
struct RowInfo {
  RowKind Kind = RowKind::Data;
  int Level = 0;             // group rows and footers: the group's level; data rows: GroupingItemCount
  int RecordIndex = -1;      // data rows: the record; group rows and footers: the group's first record
  int DataGroupIndex = -1;   // group rows and footers: the group; data rows: the deepest group or -1
};

class DataController {
 public:
  DataController();
  ~DataController();
  DataController(const DataController &) = delete;
  DataController &operator=(const DataController &) = delete;

  // --- locale -----------------------------------------------------------------------------------
  const DataLocale &Locale() const { return locale_; }
  void SetLocale(DataLocale locale);  // re-sorts texts, re-formats summaries

  // --- items (the columns' data) ------------------------------------------------------------------
  int ItemCount() const { return static_cast<int>(items_.size()); }
  int AddItem(ItemType type = ItemType::Text);  // returns the new item's index; records get no value
  ItemType GetItemType(int item) const;
  void SetItemType(int item, ItemType type);  // converts the values already stored

  // --- records and values ---------------------------------------------------------------------------
  int RecordCount() const { return recordCount_; }
  // Keeps the records below the new count with their values, drops the others from the end, adds
  // records without values. A negative count throws EArgumentError; when memory runs out the
  // std::bad_alloc goes on and the controller is left as it was.
  void SetRecordCount(int count);
  // Stores a value, converted to the item's type (DataTypes.h).
  void SetValue(int record, int item, const Variant &value);
  Variant GetValue(int record, int item) const;
  bool IsEmptyValue(int record, int item) const;
  // Number of a value (integer, float, date-time serial, or a text read as a number); false when
  // the cell is empty or its text is no number.
  bool GetNumber(int record, int item, double &value) const;

  // --- loading ---------------------------------------------------------------------------------------
  // Typed access to an item's values for a loader that writes millions of cells inside one update
  // (ItemColumn's SetInt, SetDouble, SetDate, SetText, SetEmpty convert exactly as SetValue does). The
  // loader sets the record count first and calls ValuesChanged once when it has written the values.
  ItemColumn &ItemValues(int item);
  void ValuesChanged();

  // --- updates ---------------------------------------------------------------------------------------
  void BeginUpdate();
  void EndUpdate();  // the outermost EndUpdate raises OnChanged once when anything changed
  bool IsUpdating() const { return lockCount_ > 0; }
  std::function<void()> OnChanged;

  // --- sorting ---------------------------------------------------------------------------------------
  // The sorted items form a list (SortIndex = position). Grouped items sort first, in grouping order
  // (ascending when their SortOrder is soNone); then the other sorted items by SortIndex; then the
  // record index (the sort is stable). Empty values come first in ascending order.
  TcxDataSortOrder SortOrder(int item) const;
  void SetSortOrder(int item, TcxDataSortOrder order);  // soNone leaves the list; another joins its end
  int SortIndex(int item) const;                        // -1: not sorted
  int SortingItemCount() const { return static_cast<int>(sortItems_.size()); }
  void ClearSorting(bool keepGrouped = true);           // soNone for every (non-grouped) item

  // --- grouping --------------------------------------------------------------------------------------
  // Setting GroupIndex k inserts the item at grouping level k (clamped to the count), moving the
  // later ones down; -1 ungroups it. A grouped item with soNone becomes soAscending. Apply several
  // group indexes in ascending order of GroupIndex (as a stored layout lists them) or use SetGrouping.
  int GroupIndex(int item) const;  // -1: not grouped
  void SetGroupIndex(int item, int index);
  void SetGrouping(const std::vector<int> &items);  // grouping levels in order; replaces all
  int GroupingItemCount() const { return static_cast<int>(groupItems_.size()); }
  int GroupingItem(int level) const;
  TcxDataDateTimeGrouping DateTimeGrouping(int item) const;
  void SetDateTimeGrouping(int item, TcxDataDateTimeGrouping grouping);

  DataGroups Groups;
  DataSummary Summary;

  // --- expanding -------------------------------------------------------------------------------------
  // The expanded state is kept per group by the path of its group values, so it survives new data,
  // a new sort order and anything else that keeps the grouping items. Changing the grouping items
  // collapses all groups (or expands all after FullExpand, until FullCollapse).
  bool IsGroupExpanded(int dataGroupIndex);
  void SetGroupExpanded(int dataGroupIndex, bool expanded, bool recursive = false);
  void FullExpand();
  void FullCollapse();

  // --- display rows ----------------------------------------------------------------------------------
  // The rows a view shows, top to bottom: group rows, the rows of expanded groups, data rows, and
  // footer rows as GroupFooterMode says. Without grouping: one data row per record in sort order.
  GroupFooterRows GroupFooterMode() const { return footerMode_; }
  void SetGroupFooterMode(GroupFooterRows mode);
  int RowCount();
  RowInfo Row(int rowIndex);
  int RowIndexOfRecord(int record);      // -1 when the record's row is not shown (collapsed)
  int RowIndexOfGroup(int dataGroupIndex);  // the group row; -1 when not shown

  // --- focus and selection ---------------------------------------------------------------------------
  // The focus is a record (kept by record index across sorting and grouping) or a group row (kept by
  // its path of group values). When the focused record's row is hidden in a collapsed group, the
  // nearest shown group row around it is the focused row. Collapsing a group that holds the focused
  // record focuses the group row.
  // Records dropped by SetRecordCount take the focus with them (no event: the data changed).
  int FocusedRecordIndex() const { return focusedRecord_; }  // -1: none; a group row: its first record
  int FocusedRowIndex();                     // -1: none
  void SetFocusedRowIndex(int rowIndex);     // -1 removes the focus; a footer row focuses its group row
  bool IsGroupRowFocused() const { return focusOnGroup_; }
  // Raised after the focused row or record changed (not for a mere re-sort that keeps the record).
  std::function<void(int previousRecord, int newRecord)> OnFocusedRecordChanged;
  // At most one selected row: the focused row.
  bool IsRowSelected(int rowIndex);

 private:
  friend class DataGroups;
  friend class DataSummary;

  struct GroupNode {
    std::int32_t parent;
    std::int32_t firstChild;   // groups: index of the first child group; deepest level: -1
    std::int32_t childCount;   // child groups, or records at the deepest level
    std::int32_t first;        // position of the first record in order_
    std::int32_t count;        // records at every depth
    std::int32_t level;
    std::uint64_t path;        // hash of the path of group values
  };

  DataLocale locale_;
  int recordCount_ = 0;
  std::vector<std::unique_ptr<ItemColumn>> items_;
  std::vector<int> sortItems_;
  std::vector<int> groupItems_;
  int lockCount_ = 0;
  bool changedInUpdate_ = false;

  // Derived state; rebuilt by Refresh* when the matching flag is set.
  bool orderDirty_ = true;
  bool rowsDirty_ = true;
  std::vector<std::int32_t> order_;      // record indexes in display order
  std::vector<GroupNode> groups_;        // level by level; children of a group are contiguous
  std::vector<std::int32_t> rows_;       // >= 0 record; -1-2g group row; -2-2g group footer
  std::vector<std::int32_t> recordRow_;  // record -> row, -1 hidden
  std::vector<std::int32_t> groupRow_;   // group -> row, -1 hidden
  std::vector<std::int32_t> recordGroup_;  // record -> deepest group
  int rootChildCount_ = 0;               // groups of level 0
  std::vector<std::uint8_t> expanded_;    // per group
  GroupFooterRows footerMode_ = GroupFooterRows::None;

  bool defaultExpanded_ = false;
  std::unordered_set<std::uint64_t> toggled_;  // paths whose state differs from defaultExpanded_

  int focusedRecord_ = -1;
  bool focusOnGroup_ = false;
  std::uint64_t focusedPath_ = 0;
  int focusedPathLevel_ = -1;
  int focusedRow_ = -1;

  void CheckItem(int item) const;
  void CheckRecord(int record) const;
  void Changed(bool structure);
  void EnsureOrder();
  void EnsureRows();
  void ResolveFocus();
  void RowsChanged();
  void CheckGroup(int dataGroupIndex) const;
  void GroupingChanged();
  int ShownAncestorRow(int deepestGroup) const;
  bool GroupHoldsRecord(int dataGroupIndex, int record) const;
  void SetFocus(int record, bool onGroup, int dataGroupIndex);
};

}  // namespace core
