// Display rows, the expanded state of groups and the focus.
#include <string>

#include "core/Exception.h"
#include "core/data/DataController.h"

namespace core {

void DataController::CheckGroup(int dataGroupIndex) const {
  // Used after EnsureRows, since groups_ is rebuilt by a reordering.
  if (dataGroupIndex < 0 || dataGroupIndex >= static_cast<int>(groups_.size()))
    throw EArgumentError(L"Data group index " + std::to_wstring(dataGroupIndex) + L" out of range");
}

void DataController::RowsChanged() {
  rowsDirty_ = true;
  // Inside an update lock the notification is held back; changedInUpdate_ records that one is
  // owed.
  if (lockCount_ > 0) changedInUpdate_ = true;
  else if (OnChanged) OnChanged();
}

// Rows are encoded in one int32 vector: a record index (>= 0), a group header as -1 - 2g, and a
// group footer as -2 - 2g. Group 3, for example, gives header -7 and footer -8. recordRow_ and
// groupRow_ give each record's or group's row, or -1 while it is hidden inside a collapsed group.
void DataController::EnsureRows() {
  EnsureOrder();
  if (!rowsDirty_) return;
  const size_t n = static_cast<size_t>(recordCount_);
  rows_.clear();
  recordRow_.assign(n, -1);
  groupRow_.assign(groups_.size(), -1);
  if (groupItems_.empty() || groups_.empty()) {
    // Without grouping every record is a row, in sorted order.
    rows_ = order_;
    for (size_t i = 0; i < n; ++i) recordRow_[static_cast<size_t>(order_[i])] = static_cast<std::int32_t>(i);
  } else {
    expanded_.resize(groups_.size());
    for (size_t g = 0; g < groups_.size(); ++g) {
      // The expanded state is the default, flipped for each group whose path is in toggled_.
      // Storing paths instead of indexes keeps the state across rebuilds of the group tree.
      bool e = defaultExpanded_;
      if (!toggled_.empty() && toggled_.count(groups_[g].path)) e = !e;
      expanded_[g] = e;
    }
    const int deepest = GroupingItemCount() - 1;
    // Recursive depth-first walk in display order: header, then the shown contents, then an
    // optional footer. Children of a collapsed group are not visited, so their rows stay -1.
    auto walk = [&](auto &self, std::int32_t g) -> void {
      const GroupNode &node = groups_[static_cast<size_t>(g)];
      groupRow_[static_cast<size_t>(g)] = static_cast<std::int32_t>(rows_.size());
      rows_.push_back(-1 - 2 * g);
      const bool open = expanded_[static_cast<size_t>(g)] != 0;
      if (open) {
        if (node.level == deepest) {
          for (std::int32_t p = node.first; p < node.first + node.count; ++p) {
            const std::int32_t r = order_[static_cast<size_t>(p)];
            recordRow_[static_cast<size_t>(r)] = static_cast<std::int32_t>(rows_.size());
            rows_.push_back(r);
          }
        } else {
          for (std::int32_t c = 0; c < node.childCount; ++c) self(self, node.firstChild + c);
        }
      }
      if (footerMode_ == GroupFooterRows::Always || (footerMode_ == GroupFooterRows::WhenExpanded && open))
        rows_.push_back(-2 - 2 * g);
    };
    for (std::int32_t g = 0; g < rootChildCount_; ++g) walk(walk, g);
  }
  rowsDirty_ = false;
  // Focus is resolved against the new rows, because its row index may have moved.
  ResolveFocus();
}

// The row of the outermost collapsed group around a deepest group (or -1 when all are expanded).
int DataController::ShownAncestorRow(int deepestGroup) const {
  // Collects the group and its ancestors from the inside out, at most 64 of them. The scan then
  // starts at the outermost group: the first collapsed one is the row actually shown, since every
  // group above it is expanded.
  std::int32_t chain[64];
  int depth = 0;
  for (std::int32_t g = deepestGroup; g >= 0 && depth < 64; g = groups_[static_cast<size_t>(g)].parent) chain[depth++] = g;
  for (int i = depth - 1; i >= 0; --i)
    if (!expanded_[static_cast<size_t>(chain[i])]) return groupRow_[static_cast<size_t>(chain[i])];
  return -1;
}

bool DataController::GroupHoldsRecord(int dataGroupIndex, int record) const {
  if (record < 0 || recordGroup_.empty()) return false;
  // Climbs from the record's deepest group to the root. It returns false when the data is not
  // grouped.
  for (std::int32_t g = recordGroup_[static_cast<size_t>(record)]; g >= 0; g = groups_[static_cast<size_t>(g)].parent)
    if (g == dataGroupIndex) return true;
  return false;
}

void DataController::ResolveFocus() {
  focusedRow_ = -1;
  // Group focus is kept as a path plus a level, found again by a linear search over all groups.
  // The level check separates groups at different depths whose paths could be equal.
  if (focusOnGroup_) {
    int found = -1;
    for (size_t g = 0; g < groups_.size(); ++g) {
      if (groups_[g].path == focusedPath_ && groups_[g].level == focusedPathLevel_) {
        found = static_cast<int>(g);
        break;
      }
    }
    if (found >= 0) {
      const GroupNode &node = groups_[static_cast<size_t>(found)];
      // The focused record follows the group's first record in display order.
      focusedRecord_ = order_[static_cast<size_t>(node.first)];
      focusedRow_ = groupRow_[static_cast<size_t>(found)];
      if (focusedRow_ < 0 && node.parent >= 0) {
        // A collapsed group above hides it: that group's row stands for it.
        focusedRow_ = ShownAncestorRow(node.parent);
      }
      return;
    }
    // Falls through to record focus: focusedRecord_ still holds the first record of the lost
    // group.
    focusOnGroup_ = false;  // the group is gone: its first record keeps the focus
  }
  if (focusedRecord_ < 0 || focusedRecord_ >= recordCount_) return;
  // A hidden record takes the row of its outermost collapsed group; without grouping every record
  // has a row.
  focusedRow_ = recordRow_[static_cast<size_t>(focusedRecord_)];
  if (focusedRow_ < 0 && !recordGroup_.empty())
    focusedRow_ = ShownAncestorRow(recordGroup_[static_cast<size_t>(focusedRecord_)]);
}

int DataController::RowCount() {
  EnsureRows();
  return static_cast<int>(rows_.size());
}

RowInfo DataController::Row(int rowIndex) {
  EnsureRows();
  if (rowIndex < 0 || rowIndex >= static_cast<int>(rows_.size()))
    throw EArgumentError(L"Row index " + std::to_wstring(rowIndex) + L" out of range");
  const std::int32_t v = rows_[static_cast<size_t>(rowIndex)];
  RowInfo info;
  if (v >= 0) {
    info.Kind = RowKind::Data;
    // Data rows report one level below the deepest group level.
    info.Level = GroupingItemCount();
    info.RecordIndex = v;
    info.DataGroupIndex = recordGroup_.empty() ? -1 : recordGroup_[static_cast<size_t>(v)];
  } else {
    // Decodes -1 - 2g (header) and -2 - 2g (footer). For example, v = -8 gives -1 - v = 7, so g =
    // 3 and the odd remainder marks a footer.
    const std::int32_t g = (-1 - v) / 2;
    const GroupNode &node = groups_[static_cast<size_t>(g)];
    info.Kind = (-1 - v) % 2 == 0 ? RowKind::Group : RowKind::GroupFooter;
    info.Level = node.level;
    info.RecordIndex = order_[static_cast<size_t>(node.first)];
    info.DataGroupIndex = g;
  }
  return info;
}

int DataController::RowIndexOfRecord(int record) {
  CheckRecord(record);
  EnsureRows();
  // -1 when the record is hidden by a collapsed group.
  return recordRow_[static_cast<size_t>(record)];
}

int DataController::RowIndexOfGroup(int dataGroupIndex) {
  EnsureRows();
  // Checked after EnsureRows, since a pending reorder can change the number of groups.
  CheckGroup(dataGroupIndex);
  return groupRow_[static_cast<size_t>(dataGroupIndex)];
}

void DataController::SetGroupFooterMode(GroupFooterRows mode) {
  if (mode == footerMode_) return;
  footerMode_ = mode;
  RowsChanged();
}

// --- expanding -------------------------------------------------------------------------------------

bool DataController::IsGroupExpanded(int dataGroupIndex) {
  EnsureRows();
  CheckGroup(dataGroupIndex);
  return expanded_[static_cast<size_t>(dataGroupIndex)] != 0;
}

void DataController::SetGroupExpanded(int dataGroupIndex, bool expanded, bool recursive) {
  EnsureRows();
  CheckGroup(dataGroupIndex);
  auto apply = [&](auto &self, std::int32_t g) -> void {
    const GroupNode &node = groups_[static_cast<size_t>(g)];
    // toggled_ holds only groups that differ from the default, so setting the default value
    // removes the path again.
    if (expanded != defaultExpanded_) toggled_.insert(node.path);
    else toggled_.erase(node.path);
    // Recursion reaches child groups only: deepest groups have firstChild -1.
    if (recursive && node.firstChild >= 0)
      for (std::int32_t c = 0; c < node.childCount; ++c) self(self, node.firstChild + c);
  };
  apply(apply, dataGroupIndex);
  // Collapsing the group that holds the focused record moves the focus to the group row.
  const bool moveFocus = !expanded && !focusOnGroup_ && GroupHoldsRecord(dataGroupIndex, focusedRecord_);
  RowsChanged();
  // RowsChanged left rowsDirty_ set, so SetFocus only stores the group focus; the row is resolved
  // by the next EnsureRows.
  if (moveFocus) SetFocus(order_[static_cast<size_t>(groups_[static_cast<size_t>(dataGroupIndex)].first)], true, dataGroupIndex);
}

void DataController::FullExpand() {
  defaultExpanded_ = true;
  // Clearing toggled_ makes every group follow the new default.
  toggled_.clear();
  RowsChanged();
}

void DataController::FullCollapse() {
  EnsureRows();
  int top = -1;
  // Finds the level-0 group around the focused record, since after a full collapse only level-0
  // rows remain.
  if (!focusOnGroup_ && focusedRecord_ >= 0 && !recordGroup_.empty()) {
    top = recordGroup_[static_cast<size_t>(focusedRecord_)];
    while (groups_[static_cast<size_t>(top)].parent >= 0) top = groups_[static_cast<size_t>(top)].parent;
  }
  defaultExpanded_ = false;
  toggled_.clear();
  RowsChanged();
  if (top >= 0) SetFocus(order_[static_cast<size_t>(groups_[static_cast<size_t>(top)].first)], true, top);
}

// --- focus -------------------------------------------------------------------------------------------

void DataController::SetFocus(int record, bool onGroup, int dataGroupIndex) {
  const int previous = focusedRecord_;
  const bool previousOnGroup = focusOnGroup_;
  const std::uint64_t previousPath = focusedPath_;
  focusedRecord_ = record;
  focusOnGroup_ = onGroup;
  if (onGroup) {
    // Expects a valid dataGroupIndex whenever onGroup is true; it is read without a check.
    focusedPath_ = groups_[static_cast<size_t>(dataGroupIndex)].path;
    focusedPathLevel_ = groups_[static_cast<size_t>(dataGroupIndex)].level;
  }
  // With rows pending, EnsureRows resolves the focus later.
  if (!rowsDirty_) ResolveFocus();
  // Moving between two groups with the same first record still counts as a change, because their
  // paths differ.
  const bool same = previous == record && previousOnGroup == onGroup && (!onGroup || previousPath == focusedPath_);
  if (!same && OnFocusedRecordChanged) OnFocusedRecordChanged(previous, record);
}

int DataController::FocusedRowIndex() {
  EnsureRows();
  return focusedRow_;
}

void DataController::SetFocusedRowIndex(int rowIndex) {
  // -1 clears the focus.
  if (rowIndex == -1) return SetFocus(-1, false, -1);
  const RowInfo row = Row(rowIndex);
  if (row.Kind == RowKind::Data) SetFocus(row.RecordIndex, false, -1);
  else SetFocus(row.RecordIndex, true, row.DataGroupIndex);
}

// Only the focused row counts as selected.
bool DataController::IsRowSelected(int rowIndex) { return rowIndex >= 0 && rowIndex == FocusedRowIndex(); }

}  // namespace core
