#include "core/layout/LayoutRestore.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>

#include "core/layout/LayoutFields.h"

namespace core::layout {
namespace {

int ValidDpi(int dpi) { return dpi > 0 ? dpi : kDefaultDPI; }

// The positions 0..n-1 of `items` ordered by key(i), ties by i.
template <class Key>
std::vector<std::size_t> OrderBy(std::size_t n, Key key) {
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  return order;
}

void RenumberIndex(std::vector<ColumnLayout> &columns, const std::vector<bool> &indexStored) {
  const auto order = OrderBy(columns.size(), [&](std::size_t i) {
    // Unstored after stored on the same position.
    return std::pair{static_cast<std::int64_t>(columns[i].Index.value_or(INT_MAX)), indexStored[i] ? 0 : 1};
  });
  for (std::size_t pos = 0; pos < order.size(); ++pos) columns[order[pos]].Index = static_cast<int>(pos);
}

// Numbers the columns that `takes` selects 0..k-1 in the order of rank(i), then of Index; the others get -1.
template <class Takes, class Rank>
void Renumber(std::vector<ColumnLayout> &columns, std::optional<int> ColumnLayout::*member, Takes takes,
              Rank rank) {
  const auto order = OrderBy(columns.size(), [&](std::size_t i) {
    return std::tuple{takes(columns[i]) ? 0 : 1, rank(columns[i]), columns[i].Index.value_or(INT_MAX)};
  });
  int next = 0;
  for (std::size_t i : order) columns[i].*member = takes(columns[i]) ? next++ : -1;
}

}  // namespace

int ScaleToDpi(int value, int fromDpi, int toDpi) {
  const std::int64_t from = ValidDpi(fromDpi);
  const std::int64_t product = static_cast<std::int64_t>(value) * ValidDpi(toDpi);
  const std::int64_t half = from / 2;
  const std::int64_t scaled = product >= 0 ? (product + half) / from : -((-product + half) / from);
  return static_cast<int>(std::clamp<std::int64_t>(scaled, INT_MIN, INT_MAX));
}

ViewLayout RestoreLayout(const ViewLayout &current, const ViewLayout &stored, int targetDpi) {
  const int dpi = ValidDpi(targetDpi);
  ViewLayout result = current;
  fields::ForEach(fields::kViewFields, [&](const auto &field) {
    if (stored.*field.member) result.*field.member = stored.*field.member;
  });
  result.SourceDPI = dpi;
  result.Version = current.Version;

  std::vector<bool> indexStored(result.Columns.size(), false);
  for (std::size_t i = 0; i < result.Columns.size(); ++i) {
    ColumnLayout &column = result.Columns[i];
    const ColumnLayout *saved = stored.FindColumn(column.Name);
    if (saved == nullptr) continue;
    fields::ForEach(fields::kColumnFields, [&](const auto &field) {
      if (saved->*field.member) column.*field.member = saved->*field.member;
    });
    if (saved->Width) {
      const int from = saved->SourceDPI.value_or(stored.SourceDPI.value_or(kDefaultDPI));
      column.Width = *saved->Width >= 0 ? ScaleToDpi(*saved->Width, from, dpi) : current.Columns[i].Width;
    }
    indexStored[i] = saved->Index.has_value() && *saved->Index >= 0;
    if (!indexStored[i]) column.Index = current.Columns[i].Index;
  }
  for (ColumnLayout &column : result.Columns) column.SourceDPI = dpi;

  RenumberIndex(result.Columns, indexStored);
  Renumber(
      result.Columns, &ColumnLayout::GroupIndex, [](const ColumnLayout &c) { return c.GroupIndex.value_or(-1) >= 0; },
      [](const ColumnLayout &c) { return c.GroupIndex.value_or(-1); });
  Renumber(
      result.Columns, &ColumnLayout::SortIndex,
      [](const ColumnLayout &c) { return c.SortOrder.value_or(TcxDataSortOrder::soNone) != TcxDataSortOrder::soNone; },
      [](const ColumnLayout &c) {
        const int index = c.SortIndex.value_or(-1);
        return index >= 0 ? index : INT_MAX;
      });
  return result;
}

}  // namespace core::layout
