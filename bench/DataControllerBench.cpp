// Data controller hot paths at a million records: filling through SetValue in one update, grouping
// by two items with four footer and group sums, sorting by a text item, against a plain hash-map
// grouping of the same values (the floor).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/data/DataController.h"
#include "core/data/ValueText.h"

namespace {

using core::DataController;
using core::ItemType;
using core::Variant;

constexpr int kRecords = 1000000;

// Items: 0 city (81 texts), 1 customer (20,000 texts), 2 note (~200,000 texts), 3..5 integers,
// 6..9 floats, 10..11 date-times over four years.
const ItemType kTypes[12] = {ItemType::Text,    ItemType::Text,  ItemType::Text,  ItemType::Integer,
                             ItemType::Integer, ItemType::Integer, ItemType::Float, ItemType::Float,
                             ItemType::Float,   ItemType::Float, ItemType::DateTime, ItemType::DateTime};

struct Source {
  std::vector<Variant> cities, customers, notes;
  // Per record: text choices and numbers, generated once so the fill measures SetValue alone.
  std::vector<std::uint32_t> city, customer, note;
  std::vector<std::int32_t> ints;    // 3 per record
  std::vector<double> dbls;          // 4 per record
  std::vector<double> dates;         // 2 per record
};

std::uint64_t g_state = 88172645463325252ull;
std::uint64_t Next() {
  g_state ^= g_state << 13;
  g_state ^= g_state >> 7;
  g_state ^= g_state << 17;
  return g_state;
}

const Source &TheSource() {
  static const std::unique_ptr<Source> source = [] {
    auto s = std::make_unique<Source>();
    for (int i = 0; i < 81; ++i) s->cities.push_back(Variant::Str(L"Şehir " + std::to_wstring(i)));
    for (int i = 0; i < 20000; ++i) s->customers.push_back(Variant::Str(L"Müşteri Ticaret A.Ş. " + std::to_wstring(i)));
    for (int i = 0; i < 200000; ++i) s->notes.push_back(Variant::Str(L"Fatura açıklaması " + std::to_wstring(i * 7919)));
    const double start = core::EncodeDate(2021, 1, 1);
    for (int r = 0; r < kRecords; ++r) {
      s->city.push_back(static_cast<std::uint32_t>(Next() % 81));
      s->customer.push_back(static_cast<std::uint32_t>(Next() % 20000));
      s->note.push_back(static_cast<std::uint32_t>(Next() % 200000));
      for (int k = 0; k < 3; ++k) s->ints.push_back(static_cast<std::int32_t>(Next() % 100000));
      for (int k = 0; k < 4; ++k) s->dbls.push_back(static_cast<double>(Next() % 10000000) / 100.0);
      for (int k = 0; k < 2; ++k) s->dates.push_back(start + static_cast<double>(Next() % (4 * 365 * 24)) / 24.0);
    }
    return s;
  }();
  return *source;
}

void FillController(DataController &dc, const Source &s) {
  dc.BeginUpdate();
  for (ItemType t : kTypes) dc.AddItem(t);
  dc.SetRecordCount(kRecords);
  for (int r = 0; r < kRecords; ++r) {
    const size_t i = static_cast<size_t>(r);
    dc.SetValue(r, 0, s.cities[s.city[i]]);
    dc.SetValue(r, 1, s.customers[s.customer[i]]);
    dc.SetValue(r, 2, s.notes[s.note[i]]);
    for (int k = 0; k < 3; ++k) dc.SetValue(r, 3 + k, Variant::Int(s.ints[i * 3 + static_cast<size_t>(k)]));
    for (int k = 0; k < 4; ++k) dc.SetValue(r, 6 + k, Variant::Dbl(s.dbls[i * 4 + static_cast<size_t>(k)]));
    for (int k = 0; k < 2; ++k) dc.SetValue(r, 10 + k, Variant::Date(s.dates[i * 2 + static_cast<size_t>(k)]));
  }
  dc.EndUpdate();
}

// Bytes the allocator has handed out and not taken back (heap and mapped blocks).
double AllocatedBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

DataController &Filled() {
  static DataController *dc = [] {
    auto *c = new DataController;
    FillController(*c, TheSource());
    return c;
  }();
  return *dc;
}

void BM_Fill(benchmark::State &state) {
  const Source &s = TheSource();
  double bytes = 0;
  for (auto _ : state) {
    const double before = AllocatedBytes();
    {
      DataController dc;
      FillController(dc, s);
      benchmark::DoNotOptimize(dc.RecordCount());
      dc.RowCount();  // with its display order, rows and the record-to-row map
      bytes = AllocatedBytes() - before;
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["bytes_per_record"] = bytes / kRecords;
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond)->Iterations(3);

// Group by city and the month of the first date, with four float sums in the footer and per group.
void SetUpSums(DataController &dc) {
  if (dc.Summary.FooterSummaryItems.Count() == 0) {
    for (int k = 0; k < 4; ++k) {
      dc.Summary.FooterSummaryItems.Add(6 + k, core::skSum, L",0.00");
      dc.Summary.DefaultGroupSummaryItems.Add(6 + k, core::skSum, L",0.00");
    }
    dc.SetDateTimeGrouping(10, core::dtgByMonth);
  }
}

void BM_GroupTwoItemsFourSums(benchmark::State &state) {
  DataController &dc = Filled();
  SetUpSums(dc);
  dc.ClearSorting(false);
  for (auto _ : state) {
    dc.SetGrouping({});
    dc.SetGrouping({0, 10});
    benchmark::DoNotOptimize(dc.Summary.FooterSummaryValues(0));
    benchmark::DoNotOptimize(dc.Summary.GroupSummaryValues(0, 3));
    benchmark::DoNotOptimize(dc.RowCount());
  }
  state.counters["groups"] = dc.Groups.DataGroupCount();
  dc.SetGrouping({});
  dc.ClearSorting(false);
}
BENCHMARK(BM_GroupTwoItemsFourSums)->Unit(benchmark::kMillisecond);

// The floor: the same grouping and sums with one hash map over plain arrays.
void BM_HashMapBaseline(benchmark::State &state) {
  const Source &s = TheSource();
  struct Sums {
    double v[4] = {0, 0, 0, 0};
  };
  for (auto _ : state) {
    std::unordered_map<std::uint64_t, Sums> groups;
    double footer[4] = {0, 0, 0, 0};
    for (size_t r = 0; r < static_cast<size_t>(kRecords); ++r) {
      int y, m, d;
      core::DecodeDate(s.dates[r * 2], y, m, d);
      Sums &g = groups[(std::uint64_t{s.city[r]} << 32) | static_cast<std::uint64_t>(y * 12 + m)];
      for (size_t k = 0; k < 4; ++k) {
        g.v[k] += s.dbls[r * 4 + k];
        footer[k] += s.dbls[r * 4 + k];
      }
    }
    benchmark::DoNotOptimize(footer);
    benchmark::DoNotOptimize(groups.size());
  }
}
BENCHMARK(BM_HashMapBaseline)->Unit(benchmark::kMillisecond);

void BM_SortByText(benchmark::State &state) {
  DataController &dc = Filled();
  dc.SetGrouping({});
  const int item = static_cast<int>(state.range(0));
  for (auto _ : state) {
    dc.ClearSorting(false);
    dc.SetSortOrder(item, core::soAscending);
    benchmark::DoNotOptimize(dc.RowCount());
  }
  dc.ClearSorting(false);
}
BENCHMARK(BM_SortByText)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The first sort after new texts: the item's distinct texts are ranked by the comparer first.
void BM_SortByNewTexts(benchmark::State &state) {
  DataController &dc = Filled();
  dc.SetGrouping({});
  const int item = static_cast<int>(state.range(0));
  for (auto _ : state) {
    dc.SetLocale(dc.Locale());  // forgets the text ranks
    dc.ClearSorting(false);
    dc.SetSortOrder(item, core::soAscending);
    benchmark::DoNotOptimize(dc.RowCount());
  }
  dc.ClearSorting(false);
}
BENCHMARK(BM_SortByNewTexts)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A view's first screen after a load: all groups expanded, rows flattened, focus resolved.
void BM_ExpandAllRows(benchmark::State &state) {
  DataController &dc = Filled();
  dc.SetGrouping({0, 10});
  for (auto _ : state) {
    dc.FullCollapse();
    dc.FullExpand();
    benchmark::DoNotOptimize(dc.RowCount());
    benchmark::DoNotOptimize(dc.RowIndexOfRecord(kRecords / 2));
  }
  dc.SetGrouping({});
  dc.ClearSorting(false);
}
BENCHMARK(BM_ExpandAllRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
