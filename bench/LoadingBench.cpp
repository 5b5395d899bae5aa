// Loading a grid data text: 1,000,000 lines x 12 fields (type codes 3, 1, 1, 36, 6, 6, 7, 1, 3, 1, 6, 1,
// Turkish decimals and dd.mm.yyyy dates, ANSI code page 1254 bytes), against the floor of merely
// splitting the same bytes into lines and fields.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/Variant.h"
#include "core/loading/GridText.h"

namespace {

constexpr std::size_t kLines = 1'000'000;
constexpr std::size_t kColumns = 12;

// Code page 1254 for the bytes the sample uses; the rest as Latin-1 (the host decodes with Windows).
wchar_t Cp1254(unsigned char b) {
  switch (b) {
    case 0xD0: return L'Ğ';
    case 0xDD: return L'İ';
    case 0xDE: return L'Ş';
    case 0xF0: return L'ğ';
    case 0xFD: return L'ı';
    case 0xFE: return L'ş';
    default: return b;
  }
}

// What the host does for a single-byte ANSI code page: the 256 characters once, then a table.
const core::loading::FieldDecoder &Decoder() {
  static const core::loading::FieldDecoder decoder = [] {
    std::array<wchar_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b) t[b] = Cp1254(static_cast<unsigned char>(b));
    return core::loading::SingleByteDecoder(t);
  }();
  return decoder;
}

const std::string &SampleBytes() {
  static const std::string bytes = [] {
    const char *kinds[] = {"FATURA", "D\xDD" "EKONT", "TAHS\xDD" "LAT", "\xDD" "RSAL\xDD" "YE", "NAK\xDD" "T"};
    const char *cities[] = {"\xDD" "stanbul", "Ankara", "\xDD" "zmir", "Mu\xF0" "la", "\xDE" "anl\xFD" "urfa"};
    std::string s = "3\t1\t1\t36\t6\t6\t7\t1\t3\t1\t6\t1\r\n";
    s.reserve(kLines * 110);
    char buf[256];
    for (std::size_t i = 0; i < kLines; ++i) {
      const unsigned v = static_cast<unsigned>(i * 2654435761u);
      const int n = std::snprintf(
          buf, sizeof buf,
          "%u\tCAR\xDD" " %s %u\tFT_%u\t%02u.%02u.%04u\t%u.%03u,%02u\t-%u,%02u\t%u,%u\t"
          "A\xE7\xFD" "klama sat\xFD" "r\xFD" " %u\t%u\t%s\t0,%02u\tTL\r\n",
          v % 1000000, kinds[i % 5], v % 977, v % 100000, 1 + v % 28, 1 + v % 12, 2000 + v % 25, v % 1000,
          v % 1000, v % 100, v % 500, v % 100, v % 10000, v % 10, v % 1000, v % 50, cities[i % 5], v % 100);
      s.append(buf, static_cast<std::size_t>(n));
    }
    return s;
  }();
  return bytes;
}

void SetCounters(benchmark::State &state) {
  state.counters["per_line"] = benchmark::Counter(static_cast<double>(kLines), benchmark::Counter::kIsIterationInvariantRate |
                                                                                  benchmark::Counter::kInvert);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SampleBytes().size()));
}

// The floor: find every line break and every TAB of the bytes and touch each field.
void BM_Floor_SplitBytes(benchmark::State &state) {
  const std::string &bytes = SampleBytes();
  for (auto _ : state) {
    std::size_t fields = 0, length = 0;
    const char *p = bytes.data(), *end = p + bytes.size();
    while (p < end) {
      const char *nl = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      const char *lineEnd = nl ? nl : end;
      const char *e = (lineEnd > p && lineEnd[-1] == '\r') ? lineEnd - 1 : lineEnd;
      while (p <= e) {
        const char *tab = static_cast<const char *>(std::memchr(p, '\t', static_cast<std::size_t>(e - p)));
        const char *fieldEnd = tab ? tab : e;
        ++fields;
        length += static_cast<std::size_t>(fieldEnd - p);
        p = fieldEnd + 1;
      }
      p = lineEnd + 1;
    }
    benchmark::DoNotOptimize(fields);
    benchmark::DoNotOptimize(length);
  }
  SetCounters(state);
}

// Typed columns; texts are only looked at (length and first character): the loader's own cost, without
// the cost of a store that copies a million texts (BM_Loader_VariantCells shows that one).
struct ColumnSink : core::loading::LoadSink {
  std::vector<std::vector<std::int32_t>> ints;
  std::vector<std::vector<double>> doubles;
  std::size_t textChars = 0;
  ColumnSink() : ints(kColumns), doubles(kColumns) {
    for (auto &c : ints) c.resize(kLines);
    for (auto &c : doubles) c.resize(kLines);
  }
  void Reset() { textChars = 0; }
  void SetInteger(std::size_t r, std::size_t c, std::int32_t v) override { ints[c][r] = v; }
  void SetDecimal(std::size_t r, std::size_t c, double v) override { doubles[c][r] = v; }
  void SetDateTime(std::size_t r, std::size_t c, double v) override { doubles[c][r] = v; }
  void SetText(std::size_t r, std::size_t c, std::wstring_view v) override {
    textChars += v.size() + (v.empty() ? 0 : static_cast<std::size_t>(v[0]));
  }
  void SetEmpty(std::size_t r, std::size_t c) override { doubles[c][r] = -1; }
};

// A cell per record and column, as a data controller of variants holds it.
struct VariantSink : core::loading::LoadSink {
  std::vector<core::Variant> cells = std::vector<core::Variant>(kLines * kColumns);
  void SetInteger(std::size_t r, std::size_t c, std::int32_t v) override { cells[r * kColumns + c] = core::Variant::Int(v); }
  void SetDecimal(std::size_t r, std::size_t c, double v) override { cells[r * kColumns + c] = core::Variant::Dbl(v); }
  void SetDateTime(std::size_t r, std::size_t c, double v) override { cells[r * kColumns + c] = core::Variant::Date(v); }
  void SetText(std::size_t r, std::size_t c, std::wstring_view v) override {
    cells[r * kColumns + c] = core::Variant::Str(std::wstring(v));
  }
  void SetEmpty(std::size_t r, std::size_t c) override { cells[r * kColumns + c] = core::Variant(); }
};

// What GridHafizadanVeriYukle does with the host's 8-bit text: count the lines, then convert them.
template <class Sink>
void Load(benchmark::State &state, Sink &sink) {
  const std::string &bytes = SampleBytes();
  for (auto _ : state) {
    const core::loading::GridText grid(bytes, Decoder());
    grid.WriteValues(kColumns, true, sink);
    benchmark::DoNotOptimize(grid.RecordCount());
  }
  SetCounters(state);
}

void BM_Loader_TypedColumns(benchmark::State &state) {
  static ColumnSink sink;
  sink.Reset();
  Load(state, sink);
}

void BM_Loader_VariantCells(benchmark::State &state) {
  static VariantSink sink;
  Load(state, sink);
}

// The line count alone (the first of the loader's two passes).
void BM_Part_CountLines(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::loading::GridText(SampleBytes(), Decoder()).RecordCount());
  SetCounters(state);
}

// The same load from a decoded wide text (a UTF-16 file), decoding excluded.
void BM_Loader_WideText(benchmark::State &state) {
  static ColumnSink sink;
  static const std::wstring wide = [] {
    std::wstring w(SampleBytes().size(), L'\0');
    Decoder()(SampleBytes(), w.data());
    return w;
  }();
  sink.Reset();
  for (auto _ : state) {
    const core::loading::GridText grid(wide);
    grid.WriteValues(kColumns, true, sink);
  }
  SetCounters(state);
}

}  // namespace

BENCHMARK(BM_Floor_SplitBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Part_CountLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Loader_TypedColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Loader_WideText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Loader_VariantCells)->Unit(benchmark::kMillisecond)->Iterations(3);
// main() comes from BENCHMARK_MAIN in DataControllerBench.cpp: one per program.
