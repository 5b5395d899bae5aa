// Loading a grid data text (bench/SampleText.h: 1,000,000 lines x 12 fields, code page 1254 bytes)
// against the floor of merely splitting the same bytes into lines and fields and trimming each field.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Floor.h"
#include "SampleText.h"
#include "core/Variant.h"
#include "core/data/DataController.h"
#include "core/loading/GridText.h"

namespace {

constexpr std::size_t kLines = bench::kSampleLines;
constexpr std::size_t kColumns = bench::kSampleColumns;

// What the host does for a single-byte ANSI code page: the 256 characters once, then a table.
const core::loading::FieldDecoder &Decoder() {
  static const core::loading::FieldDecoder decoder = [] {
    std::array<wchar_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b) t[b] = bench::SampleCp1254(static_cast<unsigned char>(b));
    return core::loading::SingleByteDecoder(t);
  }();
  return decoder;
}

const std::string &SampleBytes() {
  static const std::string bytes = bench::MakeSampleText();
  return bytes;
}

// Bytes the allocator has handed out and not taken back (heap and mapped blocks).
double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

void SetCounters(benchmark::State &state) {
  state.counters["per_line"] = benchmark::Counter(static_cast<double>(kLines), benchmark::Counter::kIsIterationInvariantRate |
                                                                                  benchmark::Counter::kInvert);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SampleBytes().size()));
}

// The floor: find every line break and every TAB of the bytes and trim each field.
void BM_Floor_SplitAndTrim(benchmark::State &state) {
  const std::string &bytes = SampleBytes();
  for (auto _ : state) {
    const bench::FloorResult r = bench::SplitAndTrim(bytes.data(), bytes.data() + bytes.size());
    benchmark::DoNotOptimize(r.fields);
    benchmark::DoNotOptimize(r.chars);
  }
  SetCounters(state);
}

// The same with the C library's memchr for both searches.
void BM_Floor_SplitAndTrimMemchr(benchmark::State &state) {
  const std::string &bytes = SampleBytes();
  for (auto _ : state) {
    std::size_t fields = 0, length = 0;
    const char *p = bytes.data(), *end = p + bytes.size();
    while (p < end) {
      const char *nl = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      const char *lineEnd = nl ? nl : end;
      const char *e = (lineEnd > p && lineEnd[-1] == '\r') ? lineEnd - 1 : lineEnd;
      for (;;) {
        const char *tab = static_cast<const char *>(std::memchr(p, '\t', static_cast<std::size_t>(e - p)));
        const char *a = p, *b = tab ? tab : e;
        while (a != b && static_cast<unsigned char>(*a) <= 32) ++a;
        while (b != a && static_cast<unsigned char>(b[-1]) <= 32) --b;
        ++fields;
        length += static_cast<std::size_t>(b - a);
        if (!tab) break;
        p = tab + 1;
      }
      p = lineEnd + 1;
    }
    benchmark::DoNotOptimize(fields);
    benchmark::DoNotOptimize(length);
  }
  SetCounters(state);
}

// A data controller whose items have the types GridSutunEkle gives the twelve codes.
std::unique_ptr<core::DataController> SampleController() {
  auto dc = std::make_unique<core::DataController>();
  for (unsigned code : bench::kSampleCodes) {
    const core::loading::ValueClass c = core::loading::ClassOfCode(static_cast<std::int32_t>(code), true);
    dc->AddItem(c == core::loading::ValueClass::Integer   ? core::ItemType::Integer
                : c == core::loading::ValueClass::Decimal ? core::ItemType::Float
                : c == core::loading::ValueClass::DateTime ? core::ItemType::DateTime
                                                           : core::ItemType::Text);
  }
  return dc;
}

bool LoadSample(core::DataController &dc) {
  return core::loading::GridText::FromCString(SampleBytes().c_str(), Decoder()).LoadInto(dc, kColumns, true);
}

// The library's load as GridHafizadanVeriYukle runs it: the host's NUL-terminated text into a new
// data controller (its items' memory is new: the first load of a grid).
void BM_Load_DataController(benchmark::State &state) {
  double bytesPerRecord = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const double before = HeapBytes();
    auto dc = SampleController();
    state.ResumeTiming();
    benchmark::DoNotOptimize(LoadSample(*dc));
    state.PauseTiming();
    bytesPerRecord = (HeapBytes() - before) / static_cast<double>(kLines);
    dc.reset();
    state.ResumeTiming();
  }
  SetCounters(state);
  state.counters["bytes_per_record"] = bytesPerRecord;
}

// The same text again into the same controller: its items keep their size and hold every text already.
void BM_Load_DataControllerAgain(benchmark::State &state) {
  static const std::unique_ptr<core::DataController> dc = [] {
    auto d = SampleController();
    LoadSample(*d);
    return d;
  }();
  for (auto _ : state) benchmark::DoNotOptimize(LoadSample(*dc));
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

// The loader's walk over the host's 8-bit text, values handed to a sink.
template <class Sink>
void Load(benchmark::State &state, Sink &sink) {
  const std::string &bytes = SampleBytes();
  for (auto _ : state) {
    const core::loading::GridText grid(bytes, Decoder());
    grid.WriteValues(kColumns, true, sink);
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

BENCHMARK(BM_Floor_SplitAndTrim)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_SplitAndTrimMemchr)->Unit(benchmark::kMillisecond);
// A large load shares its columns among threads: the time that counts is the wall clock's.
BENCHMARK(BM_Load_DataController)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load_DataControllerAgain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Loader_TypedColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Loader_WideText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Loader_VariantCells)->Unit(benchmark::kMillisecond)->Iterations(3);
// main() comes from BENCHMARK_MAIN in DataControllerBench.cpp: one per program.
