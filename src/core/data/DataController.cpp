#include "core/data/DataController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Parallel.h"
#include "core/data/ItemColumn.h"

namespace core {
namespace {

// The place of item in an item list (sorting or grouping), or -1.
int PlaceOf(const std::vector<int> &list, int item) {
  const auto it = std::find(list.begin(), list.end(), item);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Moves item to place index of the list (adding it when it is not there); an index past the end
// puts it last.
void MoveTo(std::vector<int> &list, int item, int index) {
  std::erase(list, item);
  index = std::min(index, static_cast<int>(list.size()));
  list.insert(list.begin() + index, item);
}

}  // namespace

DataController::DataController() : Groups(*this), Summary(*this) {
  Summary.FooterSummaryItems.defaultPosition_ = spFooter;
}

DataController::~DataController() = default;

void DataController::CheckItem(int item) const {
  if (item < 0 || item >= ItemCount())
    throw EArgumentError(L"Item index " + std::to_wstring(item) + L" out of range");
}

void DataController::CheckRecord(int record) const {
  if (record < 0 || record >= recordCount_)
    throw EArgumentError(L"Record index " + std::to_wstring(record) + L" out of range");
}

// Every change goes through here: structure changes need a new order (and so new groups, rows and
// summaries).
void DataController::Changed(bool structure) {
  if (structure) orderDirty_ = true;
  rowsDirty_ = true;
  Summary.Invalidate();
  if (lockCount_ > 0) {
    changedInUpdate_ = true;
  } else if (OnChanged) {
    OnChanged();
  }
}

void DataController::SetLocale(DataLocale locale) {
  locale_ = std::move(locale);
  for (auto &item : items_) item->InvalidateRanks();
  Changed(true);
}

// --- items ---------------------------------------------------------------------------------------

int DataController::AddItem(ItemType type) {
  items_.push_back(std::make_unique<ItemColumn>(type, recordCount_));
  Changed(false);
  return ItemCount() - 1;
}

ItemType DataController::GetItemType(int item) const {
  CheckItem(item);
  return items_[static_cast<size_t>(item)]->Type();
}

void DataController::SetItemType(int item, ItemType type) {
  CheckItem(item);
  if (items_[static_cast<size_t>(item)]->Type() == type) return;
  items_[static_cast<size_t>(item)]->ChangeType(type, locale_);
  Changed(true);
}

// --- records and values --------------------------------------------------------------------------------

void DataController::SetRecordCount(int count) {
  if (count < 0) throw EArgumentError(L"Record count " + std::to_wstring(count) + L" is negative");
  if (count == recordCount_) return;
  // New memory costs most of a large resize: the items share it among threads.
  const std::size_t growth = count > recordCount_ ? static_cast<std::size_t>(count - recordCount_) : 0;
  const unsigned parts = ThreadsForRecords(growth, items_.size());
  try {
    RunInParts(parts, [&](unsigned k) {
      for (std::size_t i = k; i < items_.size(); i += parts) items_[i]->Resize(count);
    });
  } catch (...) {
    // Only growing can fail (no memory for an item's values). The items that grew go back to the old
    // count, which allocates nothing, so the controller is left as it was.
    for (const auto &item : items_) item->Resize(recordCount_);
    throw;
  }
  recordCount_ = count;
  if (focusedRecord_ >= count) {
    focusedRecord_ = -1;
    focusOnGroup_ = false;
  }
  Changed(true);
}

void DataController::SetValue(int record, int item, const Variant &value) {
  CheckRecord(record);
  CheckItem(item);
  items_[static_cast<size_t>(item)]->Set(record, value, locale_);
  Changed(true);
}

Variant DataController::GetValue(int record, int item) const {
  CheckRecord(record);
  CheckItem(item);
  return items_[static_cast<size_t>(item)]->Get(record);
}

bool DataController::IsEmptyValue(int record, int item) const {
  CheckRecord(record);
  CheckItem(item);
  return !items_[static_cast<size_t>(item)]->Has(record);
}

bool DataController::GetNumber(int record, int item, double &value) const {
  CheckRecord(record);
  CheckItem(item);
  return items_[static_cast<size_t>(item)]->Number(record, locale_, value);
}

ItemColumn &DataController::ItemValues(int item) {
  CheckItem(item);
  return *items_[static_cast<size_t>(item)];
}

void DataController::ValuesChanged() { Changed(true); }

// --- updates -------------------------------------------------------------------------------------------

void DataController::BeginUpdate() { ++lockCount_; }

void DataController::EndUpdate() {
  if (lockCount_ == 0) return;  // an unmatched EndUpdate changes nothing
  if (--lockCount_ > 0) return;
  for (auto &item : items_) item->CompactTexts();
  if (changedInUpdate_) {
    changedInUpdate_ = false;
    if (OnChanged) OnChanged();
  }
}

// --- sorting -----------------------------------------------------------------------------------------

TcxDataSortOrder DataController::SortOrder(int item) const {
  CheckItem(item);
  return items_[static_cast<size_t>(item)]->sortOrder;
}

void DataController::SetSortOrder(int item, TcxDataSortOrder order) {
  CheckItem(item);
  if (order != soNone && order != soAscending && order != soDescending) order = soNone;
  ItemColumn &c = *items_[static_cast<size_t>(item)];
  if (c.sortOrder == order) return;
  c.sortOrder = order;
  if (order == soNone) {
    std::erase(sortItems_, item);
  } else if (PlaceOf(sortItems_, item) < 0) {
    sortItems_.push_back(item);
  }
  Changed(true);
}

int DataController::SortIndex(int item) const {
  CheckItem(item);
  return PlaceOf(sortItems_, item);
}

void DataController::ClearSorting(bool keepGrouped) {
  std::vector<int> kept;
  for (int item : sortItems_) {
    if (keepGrouped && GroupIndex(item) >= 0) kept.push_back(item);
    else items_[static_cast<size_t>(item)]->sortOrder = soNone;
  }
  if (kept.size() == sortItems_.size()) return;
  sortItems_ = std::move(kept);
  Changed(true);
}

// --- grouping ------------------------------------------------------------------------------------------

int DataController::GroupIndex(int item) const {
  CheckItem(item);
  return PlaceOf(groupItems_, item);
}

void DataController::SetGroupIndex(int item, int index) {
  CheckItem(item);
  std::vector<int> grouping = groupItems_;
  if (index >= 0) {
    MoveTo(grouping, item, index);
  } else if (std::erase(grouping, item) == 0) {
    return;
  }
  SetGrouping(grouping);
}

void DataController::SetGrouping(const std::vector<int> &items) {
  std::vector<int> grouping;
  for (int item : items) {
    CheckItem(item);
    if (PlaceOf(grouping, item) < 0) grouping.push_back(item);
  }
  if (grouping == groupItems_) return;
  BeginUpdate();  // one notification for the whole change
  groupItems_ = std::move(grouping);
  for (int item : groupItems_)
    if (items_[static_cast<size_t>(item)]->sortOrder == soNone) SetSortOrder(item, soAscending);
  GroupingChanged();
  Changed(true);
  EndUpdate();
}

void DataController::GroupingChanged() {
  toggled_.clear();
  if (focusOnGroup_) focusOnGroup_ = false;  // the focus stays on the group's first record
}

int DataController::GroupingItem(int level) const {
  if (level < 0 || level >= GroupingItemCount())
    throw EArgumentError(L"Grouping level " + std::to_wstring(level) + L" out of range");
  return groupItems_[static_cast<size_t>(level)];
}

TcxDataDateTimeGrouping DataController::DateTimeGrouping(int item) const {
  CheckItem(item);
  return items_[static_cast<size_t>(item)]->dateTimeGrouping;
}

void DataController::SetDateTimeGrouping(int item, TcxDataDateTimeGrouping grouping) {
  CheckItem(item);
  if (grouping < dtgDefault || grouping > dtgByYear) grouping = dtgDefault;
  ItemColumn &c = *items_[static_cast<size_t>(item)];
  if (c.dateTimeGrouping == grouping) return;
  c.dateTimeGrouping = grouping;
  if (GroupIndex(item) >= 0) Changed(true);
}

}  // namespace core
