#include "core/loading/GridText.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "core/text/Bom.h"
#include "core/text/DateTime.h"
#include "core/text/Numbers.h"
#include "core/text/Split.h"
#include "core/text/Utf.h"

namespace core::loading {
namespace {

template <class Ch>
using View = std::basic_string_view<Ch>;

// Calls f(line) for each line of text: lines end at CR LF, CR or LF, and a break at the very end starts
// no further line. f returns false to stop.
template <class Ch, class F>
void ForEachLine(View<Ch> text, F &&f) {
  const std::size_t n = text.size();
  std::size_t start = 0;
  // The next CR and the next LF at or after start (npos: none left), each searched again once passed.
  std::size_t nextCr = text.find(Ch('\r')), nextLf = text.find(Ch('\n'));
  while (start < n) {
    if (nextCr < start) nextCr = text.find(Ch('\r'), start);
    if (nextLf < start) nextLf = text.find(Ch('\n'), start);
    const std::size_t brk = std::min(nextCr, nextLf);
    if (brk == View<Ch>::npos) {
      f(text.substr(start));
      return;
    }
    if (!f(text.substr(start, brk - start))) return;
    start = brk + ((text[brk] == Ch('\r') && brk + 1 < n && text[brk + 1] == Ch('\n')) ? 2 : 1);
  }
}

template <class Ch>
bool IsBlankLine(View<Ch> line) {
  for (Ch c : line)
    if (static_cast<std::make_unsigned_t<Ch>>(c) > 32) return false;
  return true;
}

// The number of lines once trailing blank lines are dropped (while at least two lines remain).
template <class Ch>
std::size_t CountLines(View<Ch> text) {
  std::size_t count = 0, kept = 0;
  ForEachLine(text, [&](View<Ch> line) {
    ++count;
    if (!IsBlankLine(line)) kept = count;
    return true;
  });
  return std::max(kept, std::min<std::size_t>(count, 1));
}

template <class Ch>
View<Ch> FirstLine(View<Ch> text) {
  View<Ch> first;
  ForEachLine(text, [&](View<Ch> line) {
    first = line;
    return false;
  });
  return first;
}

template <class Ch>
std::vector<ValueClass> ClassesOf(std::size_t count, View<Ch> typeLine, bool parseDates) {
  std::vector<ValueClass> classes(count, ValueClass::Text);
  if (typeLine.empty()) return classes;
  std::size_t start = 0;
  for (std::size_t j = 0; j < count; ++j) {
    std::size_t tab = typeLine.find(Ch('\t'), start);
    const bool last = tab == View<Ch>::npos;
    if (last) tab = typeLine.size();
    std::int32_t code = 1;
    if (!text::TryStrToInt(typeLine.substr(start, tab - start), code)) code = 1;
    classes[j] = ClassOfCode(code, parseDates);
    if (last) break;
    start = tab + 1;
  }
  return classes;
}

// Hands a trimmed text field to the sink; 8-bit fields are widened or decoded into buffer first.
struct TextWriter {
  const FieldDecoder *decoder;
  std::wstring buffer;
  void Write(LoadSink &sink, std::size_t r, std::size_t j, std::wstring_view field) { sink.SetText(r, j, field); }
  void Write(LoadSink &sink, std::size_t r, std::size_t j, std::string_view field) {
    // The buffer only grows, so a field costs no clearing or filling.
    if (buffer.size() < field.size()) buffer.resize(field.size());
    wchar_t *out = buffer.data();
    // Two simple loops that the compiler vectorises: is it ASCII, then widen it.
    unsigned char any = 0;
    for (char c : field) any |= static_cast<unsigned char>(c);
    if (any & 0x80) {
      const std::size_t n = *decoder ? (*decoder)(field, out) : GridText::DecodeUtf8Field(field, out);
      sink.SetText(r, j, std::wstring_view(out, std::min(n, field.size())));
      return;
    }
    for (std::size_t i = 0; i < field.size(); ++i) out[i] = static_cast<wchar_t>(static_cast<unsigned char>(field[i]));
    sink.SetText(r, j, std::wstring_view(out, field.size()));
  }
};

// The end of the field that starts at from: the next TAB, or the end of the line.
inline std::size_t FieldEnd(std::wstring_view line, std::size_t from) {
  while (from < line.size() && line[from] != L'\t') ++from;
  return from;
}

// 8-bit lines are searched eight bytes at a time (fields are too short for a library search call).
inline std::size_t FieldEnd(std::string_view line, std::size_t from) {
  const char *p = line.data();
  const std::size_t n = line.size();
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    for (; from + 8 <= n; from += 8) {
      std::uint64_t x;
      std::memcpy(&x, p + from, 8);
      x ^= kOnes * '\t';
      const std::uint64_t zero = (x - kOnes) & ~x & kHigh;  // the lowest set bit marks the first TAB
      if (zero) return from + static_cast<std::size_t>(std::countr_zero(zero) >> 3);
    }
  }
  while (from < n && p[from] != '\t') ++from;
  return from;
}

template <class Ch>
void Write(View<Ch> text, std::size_t lines, const std::vector<ValueClass> &classes, const FieldDecoder *decoder,
           LoadSink &sink) {
  const std::size_t columnCount = classes.size();
  TextWriter texts{decoder, {}};
  std::size_t index = 0;
  ForEachLine(text, [&](View<Ch> line) {
    if (index >= lines) return false;
    if (index++ == 0) return true;  // the type line
    const std::size_t r = index - 2;
    std::size_t start = 0;
    for (std::size_t j = 0; j < columnCount && !line.empty(); ++j) {
      const std::size_t tab = FieldEnd(line, start);
      const bool last = tab == line.size();
      const View<Ch> field = text::TrimView(line.substr(start, tab - start));
      switch (classes[j]) {
        case ValueClass::Integer: {
          std::int32_t v = 0;
          sink.SetInteger(r, j, text::TryStrToIntOf(field, v) ? v : 0);
          break;
        }
        case ValueClass::Decimal: sink.SetDecimal(r, j, text::DecimalRule(field)); break;
        case ValueClass::DateTime: {
          double d = 0;
          if (!field.empty() && text::TryParseDateRule(field, d))
            sink.SetDateTime(r, j, d);
          else
            sink.SetEmpty(r, j);
          break;
        }
        case ValueClass::Text: texts.Write(sink, r, j, field); break;
      }
      if (last) break;
      start = tab + 1;
    }
    return true;
  });
}

}  // namespace

std::int32_t TypeCode(std::wstring_view typeField) { return text::StrToIntDef(typeField, 1); }

ValueClass ClassOfCode(std::int32_t code, bool parseDates) {
  switch (code) {
    case 2: case 3: case 4: case 14: case 25: return ValueClass::Integer;
    case 6: case 7: case 8: case 26: case 37: return ValueClass::Decimal;
    case 36: return parseDates ? ValueClass::DateTime : ValueClass::Text;
    default: return ValueClass::Text;
  }
}

FieldDecoder SingleByteDecoder(const std::array<wchar_t, 256> &table) {
  auto shared = std::make_shared<const std::array<wchar_t, 256>>(table);
  return [shared](std::string_view bytes, wchar_t *out) {
    const std::array<wchar_t, 256> &t = *shared;
    for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = t[static_cast<unsigned char>(bytes[i])];
    return bytes.size();
  };
}

GridText::GridText(std::wstring_view text) : wide_(text), lines_(CountLines(text)) {}

GridText::GridText(std::string_view bytes, FieldDecoder decoder)
    : bytes_(bytes), decoder_(std::move(decoder)), isBytes_(true), lines_(CountLines(bytes)) {}

std::size_t GridText::DecodeUtf8Field(std::string_view bytes, wchar_t *out) {
  return text::DecodeUtf8Into(bytes, out);
}

GridText GridText::FromFileBytes(std::string_view bytes, FieldDecoder ansi, std::wstring &storage) {
  std::size_t mark = 0;
  switch (text::DetectBom(bytes, mark)) {
    case text::TextEncoding::Utf8: return GridText(bytes.substr(mark), &DecodeUtf8Field);
    case text::TextEncoding::Utf16LE:
    case text::TextEncoding::Utf16BE:
      storage = text::DecodeByBom(bytes, nullptr);
      return GridText(std::wstring_view(storage));
    case text::TextEncoding::None: break;
  }
  return GridText(bytes, std::move(ansi));
}

std::vector<ValueClass> GridText::ColumnClasses(std::size_t columnCount, bool parseDates) const {
  if (isBytes_) return ClassesOf(columnCount, FirstLine(bytes_), parseDates);
  return ClassesOf(columnCount, FirstLine(wide_), parseDates);
}

void GridText::WriteValues(std::size_t columnCount, bool parseDates, LoadSink &sink) const {
  if (!HasData() || columnCount == 0) return;
  const std::vector<ValueClass> classes = ColumnClasses(columnCount, parseDates);
  if (isBytes_)
    Write(bytes_, lines_, classes, &decoder_, sink);
  else
    Write(wide_, lines_, classes, nullptr, sink);
}

}  // namespace core::loading
