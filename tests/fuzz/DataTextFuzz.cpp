// The grid data text as the host hands it over: in memory as ANSI text (with dates read), or as a file
// in UTF-8, UTF-16 LE or BE (by byte-order mark) or the ANSI code page. Each way must give the values
// that the same text gives once decoded to Unicode and read as such: splitting, trimming and the
// conversions happen on the bytes, before any decoding.
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzSupport.h"
#include "core/loading/GridText.h"
#include "core/text/Bom.h"
#include "core/text/DateTime.h"

using core::loading::GridText;

namespace {

// One value handed to the sink.
struct Value {
  std::size_t record, column;
  int kind;  // 0 integer, 1 decimal, 2 date-time, 3 text, 4 empty
  double number;
  std::wstring text;
  bool operator==(const Value &o) const {
    return std::tie(record, column, kind, text) == std::tie(o.record, o.column, o.kind, o.text) &&
           (number == o.number || (std::isnan(number) && std::isnan(o.number)));
  }
};

class Recorder : public core::loading::LoadSink {
 public:
  Recorder(std::size_t records, std::size_t columns) : records_(records), columns_(columns), seen_(records * columns) {}
  std::vector<Value> values;

  void SetInteger(std::size_t r, std::size_t c, std::int32_t v) override { Add(r, c, 0, v, {}); }
  void SetDecimal(std::size_t r, std::size_t c, double v) override {
    FUZZ_CHECK(std::isfinite(v));
    Add(r, c, 1, v, {});
  }
  void SetDateTime(std::size_t r, std::size_t c, double v) override {
    // Only real dates of years 1 to 9999 are dates.
    FUZZ_CHECK(v >= -693593.0 && v < 2958466.0);
    Add(r, c, 2, v, {});
  }
  void SetText(std::size_t r, std::size_t c, std::wstring_view v) override {
    FUZZ_CHECK(v.find_first_of(L"\t\r\n") == std::wstring_view::npos);
    FUZZ_CHECK(v.empty() || (static_cast<unsigned>(v.front()) > 32 && static_cast<unsigned>(v.back()) > 32));
    Add(r, c, 3, 0, std::wstring(v));
  }
  void SetEmpty(std::size_t r, std::size_t c) override { Add(r, c, 4, 0, {}); }

 private:
  std::size_t records_, columns_;
  std::vector<bool> seen_;
  void Add(std::size_t r, std::size_t c, int kind, double number, std::wstring text) {
    FUZZ_CHECK(r < records_ && c < columns_);
    FUZZ_CHECK(!seen_[r * columns_ + c]);  // one value per cell and load
    seen_[r * columns_ + c] = true;
    values.push_back(Value{r, c, kind, number, std::move(text)});
  }
};

std::vector<Value> Load(const GridText &text, std::size_t columns, bool parseDates) {
  Recorder sink(text.RecordCount(), columns);
  text.WriteValues(columns, parseDates, sink);
  return sink.values;
}

// A single-byte code page like 1254: ASCII, then letters where the Turkish ones are.
std::array<wchar_t, 256> CodePage() {
  std::array<wchar_t, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = static_cast<wchar_t>(b);
  table[0x80] = L'\x20AC';
  table[0xD0] = L'\x011E';
  table[0xDD] = L'\x0130';
  table[0xDE] = L'\x015E';
  table[0xF0] = L'\x011F';
  table[0xFD] = L'\x0131';
  table[0xFE] = L'\x015F';
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t columns = data[0] % 12 + 1;
  const bool parseDates = (data[0] & 0x80) != 0;
  const std::string_view bytes = fuzz::Bytes(data + 1, size - 1);
  static const std::array<wchar_t, 256> table = CodePage();
  static const core::loading::FieldDecoder ansi = core::loading::SingleByteDecoder(table);

  // In memory (ANSI) and the same text decoded first.
  std::wstring decoded;
  for (unsigned char b : bytes) decoded.push_back(table[b]);
  const GridText memory(bytes, ansi);
  const GridText wide(decoded);
  FUZZ_CHECK(memory.LineCount() == wide.LineCount());
  FUZZ_CHECK(Load(memory, columns, parseDates) == Load(wide, columns, parseDates));

  // As a file: by its byte-order mark.
  std::wstring storage;
  const GridText file = GridText::FromFileBytes(bytes, ansi, storage);
  std::size_t mark = 0;
  std::wstring reference;
  switch (core::text::DetectBom(bytes, mark)) {
    case core::text::TextEncoding::Utf8: reference = core::text::Utf8ToWide(bytes.substr(mark)); break;
    case core::text::TextEncoding::Utf16LE: reference = core::text::Utf16BytesToWide(bytes.substr(mark), false); break;
    case core::text::TextEncoding::Utf16BE: reference = core::text::Utf16BytesToWide(bytes.substr(mark), true); break;
    case core::text::TextEncoding::None: reference = decoded; break;
  }
  const GridText unicode(reference);
  FUZZ_CHECK(file.LineCount() == unicode.LineCount());
  FUZZ_CHECK(Load(file, columns, false) == Load(unicode, columns, false));
  return 0;
}
