#include "core/data/DataGroups.h"

#include <string>

#include "core/Exception.h"
#include "core/data/DataController.h"
#include "core/data/ItemColumn.h"
#include "core/data/ValueText.h"

namespace core {
namespace {

[[noreturn]] void BadChild(int child) {
  throw EArgumentError(L"Child index " + std::to_wstring(child) + L" out of range");
}

}  // namespace

int DataGroups::GroupingItemCount() const { return owner_.GroupingItemCount(); }

int DataGroups::DataGroupCount() const {
  owner_.EnsureOrder();
  return static_cast<int>(owner_.groups_.size());
}

int DataGroups::ChildCount(int dataGroupIndex) const {
  owner_.EnsureOrder();
  if (dataGroupIndex == -1) return owner_.rootChildCount_;
  owner_.CheckGroup(dataGroupIndex);
  return owner_.groups_[static_cast<size_t>(dataGroupIndex)].childCount;
}

int DataGroups::ChildDataGroupIndex(int parentDataGroupIndex, int childIndex) const {
  owner_.EnsureOrder();
  if (parentDataGroupIndex == -1) {
    if (childIndex < 0 || childIndex >= owner_.rootChildCount_) BadChild(childIndex);
    return childIndex;
  }
  owner_.CheckGroup(parentDataGroupIndex);
  const auto &node = owner_.groups_[static_cast<size_t>(parentDataGroupIndex)];
  if (node.firstChild < 0)
    throw EArgumentError(L"Data group " + std::to_wstring(parentDataGroupIndex) + L" holds records, not groups");
  if (childIndex < 0 || childIndex >= node.childCount) BadChild(childIndex);
  return node.firstChild + childIndex;
}

int DataGroups::ChildRecordIndex(int dataGroupIndex, int childIndex) const {
  owner_.EnsureOrder();
  owner_.CheckGroup(dataGroupIndex);
  const auto &node = owner_.groups_[static_cast<size_t>(dataGroupIndex)];
  if (node.firstChild >= 0)
    throw EArgumentError(L"Data group " + std::to_wstring(dataGroupIndex) + L" holds groups, not records");
  if (childIndex < 0 || childIndex >= node.count) BadChild(childIndex);
  return owner_.order_[static_cast<size_t>(node.first + childIndex)];
}

int DataGroups::Level(int dataGroupIndex) const {
  owner_.EnsureOrder();
  owner_.CheckGroup(dataGroupIndex);
  return owner_.groups_[static_cast<size_t>(dataGroupIndex)].level;
}

int DataGroups::ParentDataGroupIndex(int dataGroupIndex) const {
  owner_.EnsureOrder();
  owner_.CheckGroup(dataGroupIndex);
  return owner_.groups_[static_cast<size_t>(dataGroupIndex)].parent;
}

int DataGroups::GroupItemIndex(int dataGroupIndex) const {
  return owner_.GroupingItem(Level(dataGroupIndex));
}

Variant DataGroups::GroupValue(int dataGroupIndex) const {
  const int item = GroupItemIndex(dataGroupIndex);
  const auto &node = owner_.groups_[static_cast<size_t>(dataGroupIndex)];
  const int record = owner_.order_[static_cast<size_t>(node.first)];
  const ItemColumn &c = *owner_.items_[static_cast<size_t>(item)];
  if (c.Type() != ItemType::DateTime || !c.Has(record)) return c.Get(record);
  return Variant::Date(CutDateTime(c.DoubleAt(record), c.dateTimeGrouping));
}

int DataGroups::RecordCount(int dataGroupIndex) const {
  owner_.EnsureOrder();
  owner_.CheckGroup(dataGroupIndex);
  return owner_.groups_[static_cast<size_t>(dataGroupIndex)].count;
}

}  // namespace core
