// The settings-file cipher over 16 MB: Rc4::Apply against the floor of the same keystream written as a
// plain loop with its state in locals.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "core/crypto/Rc4.h"

namespace {

constexpr std::size_t kBytes = 16u << 20;

std::vector<std::uint8_t> &Data() {
  static std::vector<std::uint8_t> data = [] {
    std::vector<std::uint8_t> d(kBytes);
    std::iota(d.begin(), d.end(), std::uint8_t{0});
    return d;
  }();
  return data;
}

void BM_Rc4_Apply(benchmark::State &state) {
  std::vector<std::uint8_t> &data = Data();
  core::Rc4 rc4(reinterpret_cast<const std::uint8_t *>("6847"), 4);
  for (auto _ : state) {
    rc4.Apply(data.data(), data.size());
    benchmark::DoNotOptimize(data.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

// The floor: key schedule once, then the keystream loop with S, i and j all local.
void BM_Rc4_PlainLoop(benchmark::State &state) {
  std::vector<std::uint8_t> &data = Data();
  std::uint8_t s[256];
  for (int n = 0; n < 256; ++n) s[n] = static_cast<std::uint8_t>(n);
  const char key[] = "6847";
  std::uint8_t j = 0;
  for (int n = 0; n < 256; ++n) {
    j = static_cast<std::uint8_t>(j + s[n] + key[n % 4]);
    std::swap(s[n], s[j]);
  }
  std::uint8_t i = 0;
  j = 0;
  for (auto _ : state) {
    std::uint8_t *p = data.data();
    for (std::size_t n = 0; n < kBytes; ++n) {  // as the algorithm is published
      i = static_cast<std::uint8_t>(i + 1);
      j = static_cast<std::uint8_t>(j + s[i]);
      std::swap(s[i], s[j]);
      p[n] ^= s[static_cast<std::uint8_t>(s[i] + s[j])];
    }
    benchmark::DoNotOptimize(p);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

}  // namespace

BENCHMARK(BM_Rc4_PlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rc4_Apply)->Unit(benchmark::kMillisecond);
