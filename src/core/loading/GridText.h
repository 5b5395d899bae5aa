// The grid data text: tab-separated lines, the first holding one type code per column, each further
// line one record.
//  - Lines end at CR LF, CR or LF; trailing blank lines are dropped while at least two lines remain.
//  - Fields are split strictly at TAB (no quoting); field j goes to column j; fields beyond the column
//    count are ignored, and a line with fewer fields leaves the remaining columns of its record alone.
//  - Each field is trimmed (codes up to 32) and converted by its column's type code:
//      2, 3, 4, 14, 25       integer by the integer conversion; empty or no number -> 0
//      6, 7, 8, 26, 37       decimal by the decimal rule; empty or no number -> 0.0
//      36                    with parseDates (the memory loader): the date rule, or no value;
//                            without (the file loader): text
//      any other code        text (the trimmed field)
//    A type code is read by the integer conversion without trimming; a code that is empty, no number or
//    missing (the type line has fewer fields) counts as 1.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class DataController;
}

namespace core::loading {

enum class ValueClass : std::uint8_t { Integer, Decimal, DateTime, Text };

ValueClass ClassOfCode(std::int32_t code, bool parseDates);

// Receives the converted values of one load. The record count is set by the caller before (it is
// RecordCount() of the text); records and columns count from 0.
class LoadSink {
 public:
  virtual ~LoadSink() = default;
  virtual void SetInteger(std::size_t record, std::size_t column, std::int32_t value) = 0;
  virtual void SetDecimal(std::size_t record, std::size_t column, double value) = 0;
  virtual void SetDateTime(std::size_t record, std::size_t column, double value) = 0;
  virtual void SetText(std::size_t record, std::size_t column, std::wstring_view value) = 0;
  // A date field that is empty or no date: the cell gets no value.
  virtual void SetEmpty(std::size_t record, std::size_t column) = 0;
};

// Decodes the bytes of one text field of an 8-bit text (ANSI code page or UTF-8) into out, which has
// room for bytes.size() characters (no code page makes more UTF-16 units than bytes), and returns the
// number of characters written. Only fields with a byte above 127 reach it: ASCII is the same in every
// code page. On Windows: MultiByteToWideChar(CP_ACP, 0, bytes, n, out, n).
using FieldDecoder = std::function<std::size_t(std::string_view bytes, wchar_t *out)>;

// The decoder of a single-byte code page (1254 and the other ANSI code pages of Europe) from its 256
// characters, found once per load (one MultiByteToWideChar call over the bytes 0..255): a table look-up
// per byte instead of a system call per field.
FieldDecoder SingleByteDecoder(const std::array<wchar_t, 256> &table);

// A grid data text, read in two walks: the first counts its lines (and finds the end of a C string),
// looking only for line breaks and for a character above 32 in each line, so that the record count
// is set once and every item is sized once; the second scans each line once for its break, its TABs
// and its fields and converts it. Both walk 8-bit text sixteen bytes at a time (core/loading/
// LineScan.h) without the C library. It keeps a view of the text, which must outlive it.
// An 8-bit text is split and converted as bytes: CR, LF, TAB, blanks, digits and signs are the same
// ASCII codes in every ANSI code page (no trail byte of a double-byte code page is below 0x40) and in
// UTF-8, so only text fields are decoded. A million-line text is never held twice.
class GridText {
 public:
  explicit GridText(std::wstring_view text);
  GridText(std::string_view bytes, FieldDecoder decoder);
  // A NUL-terminated 8-bit text (the memory loader's): its end is found by the scan that finds the lines.
  static GridText FromCString(const char *text, FieldDecoder decoder);
  // The text of a file by its byte-order mark: UTF-8 (the mark skipped), UTF-16 LE or BE (decoded into
  // storage, which must outlive the result), or without a mark the ANSI code page through ansi.
  static GridText FromFileBytes(std::string_view bytes, FieldDecoder ansi, std::wstring &storage);
  static std::size_t DecodeUtf8Field(std::string_view bytes, wchar_t *out);

  // The counts walk the text once, on first use.
  // At least one data line after the type line: only then does a load touch the grid.
  bool HasData() const { return LineCount() >= 2; }
  std::size_t RecordCount() const { return HasData() ? LineCount() - 1 : 0; }
  // Lines after the trailing blank lines are dropped (the type line included).
  std::size_t LineCount() const;

  // Converts every data line and hands the values to sink: record r is line r + 2. Text values are
  // views that live only for the call.
  void WriteValues(std::size_t columnCount, bool parseDates, LoadSink &sink) const;

  // The load of both grid loaders into a data controller, field j into item j for the first
  // columnCount fields. When the text has no data line, nothing is touched and false comes back.
  // Otherwise inside one update (BeginUpdate to EndUpdate, ended also when an error passes through):
  // the record count becomes the number of data lines (records beyond it are dropped, records below
  // it keep the values of the cells no field writes), and every field is converted by its type code
  // and stored typed, as SetValue would store the loader's value, without a Variant or a string per
  // cell. Each distinct text of an item is decoded and added to the item's pool once. Returns true.
  bool LoadInto(DataController &dc, std::size_t columnCount, bool parseDates) const;

 private:
  GridText() = default;
  std::wstring_view wide_;
  std::string_view bytes_;
  const char *cString_ = nullptr;
  FieldDecoder decoder_;
  enum class Kind : std::uint8_t { Wide, Bytes, CString } kind_ = Kind::Wide;
  mutable std::optional<std::size_t> lines_;
  // Calls f with the text's span of characters (8-bit or wide).
  template <class F>
  decltype(auto) Visit(F &&f) const;
};

}  // namespace core::loading
