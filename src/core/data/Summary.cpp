/*
 * Keeps the footer and group summary lists, and computes their values from a data controller's
 * item columns. Each list reports changes through owner_ to DataSummary, which asks the controller
 * to repaint. Values are built lazily by Ensure, which recomputes every cell when Calculate has
 * set dirty_ or when the item and kind pairs of either list differ from those used last time.
 * Group cells are filled per record and folded up the group tree; footer cells either reuse
 * first-level group cells or take their own pass. The Values accessors turn a Cell into a Variant,
 * and the Texts accessors format it with the controller's locale.
 */
#include "core/data/Summary.h"

#include <string>

#include "core/Exception.h"
#include "core/data/DataController.h"
#include "core/data/ItemColumn.h"
#include "core/data/NumberFormat.h"
#include "core/data/ValueText.h"

namespace core {

// --- TcxDataSummaryItems -------------------------------------------------------------------------

TcxDataSummaryItem *TcxDataSummaryItems::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EArgumentError(L"Summary item index " + std::to_wstring(index) + L" out of range");
  return items_[static_cast<size_t>(index)].get();
}

TcxDataSummaryItem *TcxDataSummaryItems::Add() {
  items_.push_back(std::make_unique<TcxDataSummaryItem>());
  items_.back()->Position = defaultPosition_;
  TcxDataSummaryItem *item = items_.back().get();
  Changed();
  return item;
}

TcxDataSummaryItem *TcxDataSummaryItems::Add(int itemIndex, TcxSummaryKind kind, std::wstring format) {
  // Add() notifies before ItemIndex and Kind are set; Ensure still picks them up, because it
  // compares the lists' shape on every call.
  TcxDataSummaryItem *item = Add();
  item->ItemIndex = itemIndex;
  item->Kind = kind;
  item->Format = std::move(format);
  return item;
}

void TcxDataSummaryItems::Delete(int index) {
  // Called only for its range check, so an out-of-range index throws before anything is erased.
  Items(index);
  items_.erase(items_.begin() + index);
  Changed();
}

void TcxDataSummaryItems::Changed() {
  // owner_ is null for a list not attached to a DataSummary, and then changes notify no one.
  if (owner_) owner_->ItemsChanged();
}

// --- DataSummary -----------------------------------------------------------------------------------

namespace {

using Shape = std::vector<std::pair<int, int>>;

Shape ShapeOf(const TcxDataSummaryItems &items) {
  Shape shape;
  // Only the item and kind make up the shape; a changed Format needs no recompute because it is
  // applied at display time.
  for (int i = 0; i < items.Count(); ++i) shape.emplace_back(items[i]->ItemIndex, items[i]->Kind);
  return shape;
}

}  // namespace

DataSummary::DataSummary(DataController &owner) : owner_(owner) {
  // Attaching both lists lets their Add and Delete reach ItemsChanged.
  FooterSummaryItems.owner_ = this;
  DefaultGroupSummaryItems.owner_ = this;
}

// The footer and group rows show other summaries: the controller's views paint again.
void DataSummary::ItemsChanged() { owner_.Changed(false); }

// Adds the cell of a part (a group) into the cell of the whole.
void DataSummary::Fold(int kind, const Cell &from, Cell &to) {
  // Min and max keep the extreme value; every other kind adds. For an average this sums the sums
  // and the counts, so value / count stays the average over all records below. Counts are added
  // even when from has no value, because skCount cells never set has.
  if (from.has) {
    if (kind == skMin) {
      if (!to.has || from.value < to.value) to.value = from.value;
    } else if (kind == skMax) {
      if (!to.has || from.value > to.value) to.value = from.value;
    } else {
      to.value += from.value;
    }
    to.has = true;
  }
  to.count += from.count;
}

// level is not used, so every group level shows the same items.
const TcxDataSummaryItems &DataSummary::GroupSummaryItems(int level) const { return DefaultGroupSummaryItems; }

void DataSummary::Calculate() {
  // Forces a full recompute even when neither list has changed.
  dirty_ = true;
  Ensure();
}

void DataSummary::Ensure() {
  owner_.EnsureOrder();
  Shape footerShape = ShapeOf(FooterSummaryItems);
  Shape groupShape = ShapeOf(DefaultGroupSummaryItems);
  // Cached cells are kept only when nothing has set dirty_ and both lists still have the item and
  // kind pairs they were built with.
  if (!dirty_ && footerShape == footerShape_ && groupShape == groupShape_) return;

  const int n = owner_.RecordCount();
  const DataLocale &locale = owner_.Locale();
  // Accumulates item `item` of kind `kind` over every record into cells[target(r) * stride].
  auto accumulate = [&](int item, int kind, Cell *cells, size_t stride, auto target) {
    if (kind == skNone) return;
    // An item index outside the controller's items leaves c null: a count then counts every
    // record, and any other kind leaves its cells empty.
    const ItemColumn *c = item >= 0 && item < owner_.ItemCount() ? owner_.items_[static_cast<size_t>(item)].get() : nullptr;
    if (kind == skCount) {
      if (!c) {
        for (int r = 0; r < n; ++r) cells[target(r) * stride].count += 1;
      } else {
        c->ForEachPresent([&](int r) { cells[target(r) * stride].count += 1; });
      }
      return;
    }
    if (!c) return;
    auto add = [&](auto better) {
      // ForEachNumber skips texts that are not numbers, so the min, max, sum and average of a text
      // item use only its numeric texts.
      c->ForEachNumber(locale, [&](int r, double x) {
        Cell &cell = cells[target(r) * stride];
        if (!cell.has || better(x, cell.value)) cell.value = x;
        cell.count += 1;
        cell.has = true;
      });
    };
    if (kind == skMin) {
      add([](double x, double v) { return x < v; });
    } else if (kind == skMax) {
      add([](double x, double v) { return x > v; });
    } else {
      // Sum, average and any other kind add the values; CellValue divides out the average.
      c->ForEachNumber(locale, [&](int r, double x) {
        Cell &cell = cells[target(r) * stride];
        cell.value += x;
        cell.count += 1;
        cell.has = true;
      });
    }
  };

  const size_t groupCount = owner_.groups_.size();
  const size_t m = groupShape.size();
  // groups_ holds m cells per group. Passing &groups_[i] with stride m sends record r to
  // groups_[group * m + i]: with m 2, a record in group 3 and summary 1 go to cell 7.
  groups_.assign(groupCount * m, Cell{});
  if (groupCount > 0 && m > 0) {
    const std::vector<std::int32_t> &recordGroup = owner_.recordGroup_;
    for (size_t i = 0; i < m; ++i)
      accumulate(groupShape[i].first, groupShape[i].second, &groups_[i], m,
                 [&recordGroup](int r) { return static_cast<size_t>(recordGroup[static_cast<size_t>(r)]); });
    // Deeper groups come after their parents: fold each group into its parent, last first.
    for (size_t g = groupCount; g-- > 0;) {
      const std::int32_t parent = owner_.groups_[g].parent;
      // Groups without a parent keep their own totals.
      if (parent < 0) continue;
      for (size_t i = 0; i < m; ++i)
        Fold(groupShape[i].second, groups_[g * m + i], groups_[static_cast<size_t>(parent) * m + i]);
    }
  }

  // A footer item that a group item repeats is the fold of the first-level groups, which hold
  // every record; the others take a pass of their own.
  footer_.assign(footerShape.size(), Cell{});
  for (size_t i = 0; i < footerShape.size(); ++i) {
    // same starts at m, meaning no match, and becomes the index of the first group item with the
    // same item and kind.
    size_t same = m;
    if (groupCount > 0)
      for (size_t j = 0; j < m && same == m; ++j)
        if (groupShape[j] == footerShape[i]) same = j;
    if (same < m) {
      // Groups 0 to rootChildCount_ - 1 are taken to be the first level.
      for (int g = 0; g < owner_.rootChildCount_; ++g)
        Fold(footerShape[i].second, groups_[static_cast<size_t>(g) * m + same], footer_[i]);
    } else {
      // Stride 0 and target 0 send every record into footer_[i].
      accumulate(footerShape[i].first, footerShape[i].second, &footer_[i], 0, [](int) { return size_t{0}; });
    }
  }
  // The shapes are saved so that the next Ensure can tell whether the lists changed.
  footerShape_ = std::move(footerShape);
  groupShape_ = std::move(groupShape);
  dirty_ = false;
}

const DataSummary::Cell &DataSummary::FooterCell(int index) {
  // Range check first. The returned reference points into footer_, which the next recomputing
  // Ensure overwrites.
  FooterSummaryItems.Items(index);
  Ensure();
  return footer_[static_cast<size_t>(index)];
}

const DataSummary::Cell &DataSummary::GroupCell(int dataGroupIndex, int index) {
  DefaultGroupSummaryItems.Items(index);
  Ensure();
  owner_.CheckGroup(dataGroupIndex);
  // After Ensure, groupShape_ matches the group items, so index is below its size.
  return groups_[static_cast<size_t>(dataGroupIndex) * groupShape_.size() + static_cast<size_t>(index)];
}

Variant DataSummary::CellValue(const TcxDataSummaryItem &item, const Cell &cell) const {
  switch (item.Kind) {
    case skCount: return Variant::Int(static_cast<std::int32_t>(cell.count));
    case skSum: return cell.has ? Variant::Dbl(cell.value) : Variant();
    // has is set only together with a count increment, so the count is at least 1 here.
    case skAverage: return cell.has ? Variant::Dbl(cell.value / cell.count) : Variant();
    case skMin:
    case skMax: {
      if (!cell.has) return Variant();
      // Min and max of a date-time item come back as dates; a sum or average stays a plain number.
      const bool date = item.ItemIndex >= 0 && item.ItemIndex < owner_.ItemCount() &&
                        owner_.GetItemType(item.ItemIndex) == ItemType::DateTime;
      return date ? Variant::Date(cell.value) : Variant::Dbl(cell.value);
    }
    default: return Variant();
  }
}

Variant DataSummary::FooterSummaryValues(int index) {
  const Cell &cell = FooterCell(index);
  return CellValue(*FooterSummaryItems[index], cell);
}

std::wstring DataSummary::FooterSummaryTexts(int index) {
  return FormatValue(*FooterSummaryItems[index], FooterSummaryValues(index));
}

Variant DataSummary::GroupSummaryValues(int dataGroupIndex, int index) {
  const Cell &cell = GroupCell(dataGroupIndex, index);
  return CellValue(*DefaultGroupSummaryItems[index], cell);
}

std::wstring DataSummary::GroupSummaryTexts(int dataGroupIndex, int index) {
  return FormatValue(*DefaultGroupSummaryItems[index], GroupSummaryValues(dataGroupIndex, index));
}

std::wstring DataSummary::FormatValue(const TcxDataSummaryItem &item, const Variant &value) const {
  const DataLocale &locale = owner_.Locale();
  switch (value.Type()) {
    case VarType::Empty: return L"";
    case VarType::Text: return value.AsText();
    case VarType::DateTime:
      // A date-time with no format is shown as a date; with a format it falls through, and its
      // serial number is formatted as a number.
      if (item.Format.empty()) return DateTimeText(locale, value.AsDouble());
      [[fallthrough]];
    default:
      // Counts arrive as integers and, with an empty format, get the general number text.
      return FormatNumber(value.AsDouble(), item.Format, {locale.DecimalSeparator, locale.ThousandSeparator});
  }
}

}  // namespace core
