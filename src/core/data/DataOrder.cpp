// The display order of the records and the group tree built over it.
#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>

#include "core/data/DataController.h"
#include "core/data/ItemColumn.h"
#include "core/data/RadixSort.h"
#include "core/data/ValueText.h"

namespace core {
namespace {

// Keys order the way the values sort: 0 is "no value" (first), then values ascending.
std::uint64_t DoubleKey(double d) {
  // Copies the raw IEEE bits. A set sign bit means a negative value: flipping all bits reverses
  // the negatives' order and puts them below every positive. Otherwise only the sign bit is set.
  // For example, 1.0 (0x3FF0…) becomes 0xBFF0…, and -1.0 (0xBFF0…) becomes 0x400F…, which is
  // smaller.
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return (b >> 63) ? ~b : (b | (std::uint64_t{1} << 63));
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  // Folds v into the running hash h. Group paths are chains of these calls, so a path depends on
  // the order of its parts.
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 31);
}

// Sort keys of every record for one item; `cut` applies the item's date grouping.
std::vector<std::uint64_t> BuildKeys(const ItemColumn &c, int n, bool cut, bool descending,
                                     const DataLocale &locale) {
  std::vector<std::uint64_t> keys(static_cast<size_t>(n));
  const TcxDataDateTimeGrouping grouping = cut ? c.dateTimeGrouping : dtgDefault;
  // Text values sort by their locale rank, not by text id; equal-comparing texts share a rank and
  // so share a key.
  const std::vector<std::uint32_t> *ranks = c.Type() == ItemType::Text ? &c.TextRanks(locale) : nullptr;
  // Cutting a date decodes it; loaded dates repeat the same days, so remember recent days.
  struct Cut {
    double day = -1e300, cut = 0;
  };
  // A direct-mapped cache of 4096 slots, indexed by the day number's low 12 bits. It is only
  // allocated for month and year cuts, the only cuts that call CutDateTime. The -1e300 start value
  // never equals a real day, so an unfilled slot always misses.
  std::vector<Cut> cuts(grouping == dtgByMonth || grouping == dtgByYear ? 4096 : 0);
  auto cutDate = [&](double serial) {
    const double day = DateOf(serial);
    Cut &slot = cuts[static_cast<std::uint64_t>(static_cast<std::int64_t>(day)) & 4095];
    if (slot.day != day) slot = {day, CutDateTime(day, grouping)};
    return slot.cut;
  };
  for (int r = 0; r < n; ++r) {
    std::uint64_t k = 0;
    if (c.Has(r)) {
      switch (c.Type()) {
        // Ranks start at 0, so the +1 keeps 0 free for "no value".
        case ItemType::Text: k = std::uint64_t{(*ranks)[c.TextIdAt(r)]} + 1; break;
        // Shifts the signed range up so that INT_MIN maps to 1 (-2147483648 + 2147483649) and 0
        // stays "no value".
        case ItemType::Integer: k = static_cast<std::uint64_t>(std::int64_t{c.IntAt(r)} + 2147483649LL); break;
        case ItemType::Float: k = DoubleKey(c.DoubleAt(r)); break;
        case ItemType::DateTime:
          k = DoubleKey(grouping == dtgDefault  ? c.DoubleAt(r)
                        : grouping == dtgByDate ? DateOf(c.DoubleAt(r))
                                                : cutDate(c.DoubleAt(r)));
          break;
      }
    }
    // Complementing reverses the order, so in a descending item records without a value (key 0)
    // sort last instead of first.
    keys[static_cast<size_t>(r)] = descending ? ~k : k;
  }
  return keys;
}

// Identity of a group value for the expanded-state path.
std::uint64_t ValueHash(const ItemColumn &c, int record) {
  // A fixed constant marks "no value", so all empty records of one level hash alike.
  if (!c.Has(record)) return 0x6E756C6Cull;
  switch (c.Type()) {
    // Hashes the text itself, not its id or rank, so the same value gets the same identity after
    // the pool or the ranks are rebuilt. The | 1 makes every text hash odd.
    case ItemType::Text: return std::hash<std::wstring_view>{}(c.Text(c.TextIdAt(record))) | 1;
    case ItemType::Integer: return static_cast<std::uint64_t>(c.IntAt(record)) * 3 + 2;
    default: {
      // Date-times are hashed after the item's own cut, matching the cut keys that formed the
      // group.
      const double d = c.Type() == ItemType::DateTime ? CutDateTime(c.DoubleAt(record), c.dateTimeGrouping)
                                                      : c.DoubleAt(record);
      return DoubleKey(d);
    }
  }
}

}  // namespace

void DataController::EnsureOrder() {
  if (!orderDirty_) return;
  const int n = recordCount_;
  const size_t groupLevels = groupItems_.size();

  // Keys: the grouped items (date-cut), then the other sorted items.
  std::vector<std::vector<std::uint64_t>> keys;
  // Grouped items come first so that each group's records are contiguous in the sorted order.
  // Their keys are built with the date cut, so records in one month or year compare equal.
  for (int item : groupItems_) {
    const ItemColumn &c = *items_[static_cast<size_t>(item)];
    keys.push_back(BuildKeys(c, n, true, c.sortOrder == soDescending, locale_));
  }
  for (int item : sortItems_) {
    // A sort item that is also grouped already has a key, so it is skipped.
    if (std::find(groupItems_.begin(), groupItems_.end(), item) != groupItems_.end()) continue;
    const ItemColumn &c = *items_[static_cast<size_t>(item)];
    keys.push_back(BuildKeys(c, n, false, c.sortOrder == soDescending, locale_));
  }

  order_.resize(static_cast<size_t>(n));
  std::iota(order_.begin(), order_.end(), 0);
  RadixSortByKeys(order_, keys);  // stable: equal keys keep the record order

  // The group tree, level by level: children of a group are contiguous in the next level.
  groups_.clear();
  recordGroup_.clear();
  rootChildCount_ = 0;
  if (groupLevels > 0 && n > 0) {
    // Appends one child group per run of equal keys for this level inside order_[first, first +
    // count). Each node is {parent, firstChild = -1, childCount = 0, first, count, level, path}.
    // The path mixes the parent's path, the level and the value hash, so expanded state and group
    // focus can find the same group after a rebuild. It expects count > 0, because it finishes the
    // last run through groups_.back().
    auto split = [&](int parent, int level, std::int32_t first, std::int32_t count) {
      const std::vector<std::uint64_t> &k = keys[static_cast<size_t>(level)];
      const ItemColumn &c = *items_[static_cast<size_t>(groupItems_[static_cast<size_t>(level)])];
      const std::uint64_t parentPath = parent < 0 ? 0 : groups_[static_cast<size_t>(parent)].path;
      const auto firstChild = static_cast<std::int32_t>(groups_.size());
      for (std::int32_t p = first; p < first + count; ++p) {
        const std::int32_t r = order_[static_cast<size_t>(p)];
        if (p == first || k[static_cast<size_t>(r)] != k[static_cast<size_t>(order_[static_cast<size_t>(p - 1)])]) {
          if (p != first) groups_.back().count = p - groups_.back().first;
          groups_.push_back({parent, -1, 0, p, 0, level, Mix(Mix(parentPath, static_cast<std::uint64_t>(level)), ValueHash(c, r))});
        }
      }
      // Closes the last run, which the loop never ends itself.
      groups_.back().count = first + count - groups_.back().first;
      if (parent >= 0) {
        groups_[static_cast<size_t>(parent)].firstChild = firstChild;
        groups_[static_cast<size_t>(parent)].childCount = static_cast<std::int32_t>(groups_.size()) - firstChild;
      }
    };
    // Root children are appended first, so they occupy indexes 0 … rootChildCount_ - 1.
    split(-1, 0, 0, n);
    rootChildCount_ = static_cast<int>(groups_.size());
    size_t levelBegin = 0;
    // Each pass appends the children of the previous level's groups in order. The groups of one
    // level are therefore contiguous and in display order, and levelBegin ends at the first group
    // of the deepest level.
    for (size_t level = 1; level < groupLevels; ++level) {
      const size_t levelEnd = groups_.size();
      for (size_t g = levelBegin; g < levelEnd; ++g)
        split(static_cast<int>(g), static_cast<int>(level), groups_[g].first, groups_[g].count);
      levelBegin = levelEnd;
    }
    recordGroup_.resize(static_cast<size_t>(n));
    for (size_t g = levelBegin; g < groups_.size(); ++g) {
      GroupNode &node = groups_[g];
      // Deepest groups list records, not groups. Their firstChild stays -1, and their children are
      // order_[first, first + count).
      node.childCount = node.count;  // records
      for (std::int32_t p = node.first; p < node.first + node.count; ++p)
        recordGroup_[static_cast<size_t>(order_[static_cast<size_t>(p)])] = static_cast<std::int32_t>(g);
    }
  }
  orderDirty_ = false;
  // Rows and summaries are derived from the order and the groups, so both go stale here.
  rowsDirty_ = true;
  Summary.Invalidate();
}

}  // namespace core
