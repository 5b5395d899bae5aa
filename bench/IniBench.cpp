// Settings files with very many keys in one section (a host that stores a value per document through
// the INI value routine, say): reading them, and writing one more key. Both grow linearly with the
// number of keys.
#include <benchmark/benchmark.h>

#include <string>

#include "core/ini/IniDocument.h"

namespace {

std::string ManyKeys(int keys) {
  std::string text = "[Belgeler]\r\n";
  for (int k = 0; k < keys; ++k) text += "Belge_" + std::to_string(k) + "=" + std::to_string(k * 7) + "\r\n";
  return text;
}

void BM_ReadManyKeys(benchmark::State &state) {
  const std::string text = ManyKeys(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(core::IniDocument::FromUtf8(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadManyKeys)->Arg(10'000)->Arg(40'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

void BM_WriteIntoManyKeys(benchmark::State &state) {
  core::IniDocument doc = core::IniDocument::FromUtf8(ManyKeys(static_cast<int>(state.range(0))));
  int k = 0;
  for (auto _ : state) doc.Write(L"Belgeler", L"Yeni_" + std::to_wstring(k++), L"1");
}
BENCHMARK(BM_WriteIntoManyKeys)->Arg(10'000)->Arg(80'000);

}  // namespace
