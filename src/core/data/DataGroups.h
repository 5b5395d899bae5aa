// DataGroups: the group tree of a grouped data controller, read by data-group index.
// The root has index -1; its children are the groups of the first grouping level (level 0). A
// group of the deepest level (Level == GroupingItemCount - 1) has records as children, every other
// group has groups. Children come in display order (the sort order of their grouping item).
// Data-group indexes are valid until the next change of data, sorting or grouping.
// Out-of-range indexes throw EArgumentError.
#pragma once
#include "core/Variant.h"

namespace core {

class DataController;

class DataGroups {
 public:
  explicit DataGroups(DataController &owner) : owner_(owner) {}
  DataGroups(const DataGroups &) = delete;
  DataGroups &operator=(const DataGroups &) = delete;

  int GroupingItemCount() const;
  int DataGroupCount() const;  // number of data groups of all levels

  // Number of children of a group (-1: the root). Not grouped: the root has 0 children.
  int ChildCount(int dataGroupIndex) const;
  // Data-group index of the k-th child group of a group (-1: the root) above the deepest level.
  int ChildDataGroupIndex(int parentDataGroupIndex, int childIndex) const;
  // Record index of the k-th record of a deepest-level group.
  int ChildRecordIndex(int dataGroupIndex, int childIndex) const;

  int Level(int dataGroupIndex) const;
  int ParentDataGroupIndex(int dataGroupIndex) const;  // -1 for a group of level 0
  // Item index of the grouping item of the group's level.
  int GroupItemIndex(int dataGroupIndex) const;
  // The group's value: the grouping item's value of its first record, cut by the item's
  // DateTimeGrouping (by date: the day; by month: the first of the month; by year: 1 January).
  Variant GroupValue(int dataGroupIndex) const;
  // Number of records in the group, at every depth.
  int RecordCount(int dataGroupIndex) const;

 private:
  DataController &owner_;
};

}  // namespace core
