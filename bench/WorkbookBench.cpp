// Writing a workbook: 100,000 rows x 8 cells (texts with repeats, decimals, integers, dates), and
// reading it back as the header and footer editor does.
#include <benchmark/benchmark.h>

#include <string>

#include "core/xlsx/Workbook.h"

namespace {

constexpr int kRows = 100'000;

core::xlsx::Sheet MakeSheet() {
  core::xlsx::Sheet s;
  for (int c = 0; c < 8; ++c) s.SetText(0, c, L"Sütun " + std::to_wstring(c), true);
  for (int r = 1; r <= kRows; ++r) {
    s.SetText(r, 0, L"Cari " + std::to_wstring(r));
    s.SetText(r, 1, r % 3 ? L"İzmir" : L"Ankara");
    s.SetNumber(r, 2, r * 1.25, L"#,##0.00");
    s.SetNumber(r, 3, r % 97, L"0");
    s.SetDate(r, 4, 45000 + r % 400, L"dd.mm.yyyy");
    s.SetText(r, 5, L"Açıklama <" + std::to_wstring(r % 50) + L">");
    s.SetNumber(r, 6, -r / 7.0, L"#,##0.00");
    s.SetText(r, 7, L"x");
  }
  return s;
}

void BM_WriteWorkbook(benchmark::State &state) {
  const core::xlsx::Sheet sheet = MakeSheet();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string workbook = core::xlsx::WriteWorkbook(sheet);
    bytes = workbook.size();
    benchmark::DoNotOptimize(workbook.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WriteWorkbook)->Unit(benchmark::kMillisecond);

void BM_ReadWorkbook(benchmark::State &state) {
  const std::string workbook = core::xlsx::WriteWorkbook(MakeSheet());
  for (auto _ : state) {
    const core::xlsx::Sheet sheet = core::xlsx::ReadWorkbook(workbook);
    benchmark::DoNotOptimize(sheet.RowCount());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace
