// A grid's data as the host loads it, then worked by the user: the data text loaded into a data
// controller's items of any types, as the grid loads it, followed by any sequence
// of sorting, grouping, date grouping, summaries, expanding, footer modes, focus, type changes and new
// values. The group tree, the display rows and the summaries stay consistent with each other.
#include <string>

#include "FuzzSupport.h"
#include "core/Exception.h"
#include "core/data/DataController.h"
#include "core/loading/GridText.h"

using namespace core;
using core::loading::GridText;

namespace {

Variant AnyValue(FuzzedDataProvider &in) {
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: return Variant::Int(in.ConsumeIntegral<std::int32_t>());
    case 1: return Variant::Dbl(in.ConsumeFloatingPoint<double>());
    case 2: return Variant::Date(in.ConsumeFloatingPoint<double>());
    case 3: return Variant::Str(fuzz::Text(in, 16));
    default: return Variant();
  }
}

void CheckConsistent(DataController &dc) {
  const int rows = dc.RowCount();
  for (int i = 0; i < rows; ++i) {
    const RowInfo row = dc.Row(i);
    if (row.Kind == RowKind::Data) {
      FUZZ_CHECK(row.RecordIndex >= 0 && row.RecordIndex < dc.RecordCount());
      FUZZ_CHECK(dc.RowIndexOfRecord(row.RecordIndex) == i);
    } else {
      FUZZ_CHECK(row.DataGroupIndex >= 0 && row.DataGroupIndex < dc.Groups.DataGroupCount());
      if (row.Kind == RowKind::Group) FUZZ_CHECK(dc.RowIndexOfGroup(row.DataGroupIndex) == i);
    }
  }
  // Every record sits in exactly one deepest group, and the group counts add up.
  int total = 0;
  const int groups = dc.Groups.DataGroupCount();
  for (int g = 0; g < groups; ++g) {
    const int count = dc.Groups.RecordCount(g);
    FUZZ_CHECK(count > 0);
    if (dc.Groups.Level(g) == 0) total += count;
    for (int k = 0; k < dc.Summary.DefaultGroupSummaryItems.Count(); ++k) dc.Summary.GroupSummaryTexts(g, k);
    dc.Groups.GroupValue(g);
  }
  if (dc.GroupingItemCount() > 0) FUZZ_CHECK(total == dc.RecordCount());
  for (int k = 0; k < dc.Summary.FooterSummaryItems.Count(); ++k) dc.Summary.FooterSummaryTexts(k);
  const int focused = dc.FocusedRowIndex();
  FUZZ_CHECK(focused >= -1 && focused < rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::size_t columns = in.ConsumeIntegralInRange<std::size_t>(1, 6);
  const bool parseDates = in.ConsumeBool();
  const std::string bytes = in.ConsumeRandomLengthString(8192);
  const GridText text(bytes, &GridText::DecodeUtf8Field);

  DataController dc;
  for (std::size_t c = 0; c < columns; ++c) dc.AddItem(static_cast<ItemType>(in.ConsumeIntegralInRange(0, 3)));
  text.LoadInto(dc, columns, parseDates);
  CheckConsistent(dc);

  for (int steps = 0; in.remaining_bytes() > 0 && steps < 64; ++steps) {
    const int items = dc.ItemCount();
    const int item = in.ConsumeIntegralInRange(0, items - 1);
    switch (in.ConsumeIntegralInRange(0, 13)) {
      case 0: dc.SetSortOrder(item, static_cast<TcxDataSortOrder>(in.ConsumeIntegralInRange(0, 2))); break;
      case 1: dc.ClearSorting(in.ConsumeBool()); break;
      case 2: dc.SetGroupIndex(item, in.ConsumeIntegralInRange(-1, items)); break;
      case 3: dc.SetDateTimeGrouping(item, static_cast<TcxDataDateTimeGrouping>(in.ConsumeIntegralInRange(0, 3))); break;
      case 4:
      case 5: {
        TcxDataSummaryItems &summaries = in.ConsumeBool() ? dc.Summary.FooterSummaryItems : dc.Summary.DefaultGroupSummaryItems;
        summaries.Add(in.ConsumeIntegralInRange(-1, items - 1), static_cast<TcxSummaryKind>(in.ConsumeIntegralInRange(0, 5)),
                      fuzz::Text(in, 12));
        break;
      }
      case 6: {
        const int groups = dc.Groups.DataGroupCount();
        if (groups > 0) dc.SetGroupExpanded(in.ConsumeIntegralInRange(0, groups - 1), in.ConsumeBool(), in.ConsumeBool());
        break;
      }
      case 7: in.ConsumeBool() ? dc.FullExpand() : dc.FullCollapse(); break;
      case 8: dc.SetGroupFooterMode(static_cast<GroupFooterRows>(in.ConsumeIntegralInRange(0, 2))); break;
      case 9: dc.SetFocusedRowIndex(in.ConsumeIntegralInRange(-1, dc.RowCount() - 1)); break;
      case 10: dc.SetItemType(item, static_cast<ItemType>(in.ConsumeIntegralInRange(0, 3))); break;
      case 11: dc.SetRecordCount(in.ConsumeIntegralInRange(0, dc.RecordCount() + 2)); break;
      case 12:
        if (dc.RecordCount() > 0) dc.SetValue(in.ConsumeIntegralInRange(0, dc.RecordCount() - 1), item, AnyValue(in));
        break;
      case 13: dc.AddItem(static_cast<ItemType>(in.ConsumeIntegralInRange(0, 3))); break;
    }
    CheckConsistent(dc);
  }
  return 0;
}
