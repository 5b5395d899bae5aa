#include "core/loading/GridText.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/Exception.h"
#include "core/Parallel.h"
#include "core/data/DataController.h"
#include "core/data/ItemColumn.h"
#include "core/loading/LineScan.h"
#include "core/loading/TextCache.h"
#include "core/text/Bom.h"
#include "core/text/DateTime.h"
#include "core/text/Numbers.h"
#include "core/text/Utf.h"

namespace core::loading {
namespace {

template <class Ch>
using View = std::basic_string_view<Ch>;

template <class Ch>
View<Ch> Trimmed(const Ch *first, const Ch *last) {
  using U = std::make_unsigned_t<Ch>;
  while (first != last && static_cast<U>(*first) <= 32) ++first;
  while (last != first && static_cast<U>(last[-1]) <= 32) --last;
  return View<Ch>(first, static_cast<std::size_t>(last - first));
}

template <class Ch>
bool AtEnd(const Ch *p, const TextSpan<Ch> &text) {
  return p == text.end || (!text.end && *p == Ch(0));
}

template <class Ch>
std::vector<ValueClass> ClassesOf(const ScannedLine<Ch> &typeLine, std::size_t count, bool parseDates) {
  std::vector<ValueClass> classes(count, ValueClass::Text);
  const Ch *first, *last;
  for (std::size_t j = 0; j < count && typeLine.Field(j, first, last); ++j) {
    std::int32_t code = 1;
    if (!text::TryStrToIntOf(View<Ch>(first, static_cast<std::size_t>(last - first)), code)) code = 1;
    classes[j] = ClassOfCode(code, parseDates);
  }
  return classes;
}

template <class Ch>
ScannedLine<Ch> LineWithRoom(std::size_t tabs) {
  ScannedLine<Ch> line;
  line.maxTabs = tabs;
  line.tabs.reserve(tabs);
  return line;
}

// The classes of the first count columns by the text's type line.
template <class Ch>
std::vector<ValueClass> TypeLineClasses(const TextSpan<Ch> &text, std::size_t count, bool parseDates) {
  if (AtEnd(text.begin, text)) return std::vector<ValueClass>(count, ValueClass::Text);
  ScannedLine<Ch> line = LineWithRoom<Ch>(count);
  ScanLine(text.begin, text, line);
  return ClassesOf(line, count, parseDates);
}

std::vector<std::size_t> AllColumns(std::size_t count) {
  std::vector<std::size_t> columns(count);
  for (std::size_t j = 0; j < count; ++j) columns[j] = j;
  return columns;
}

// Converts the fields of one data line in the given columns (ascending) by their classes and hands
// them to the target as record r.
template <class Ch, class Target>
void WriteLine(const ScannedLine<Ch> &line, const std::vector<ValueClass> &classes,
               const std::vector<std::size_t> &columns, std::size_t r, Target &target) {
  const Ch *first, *last;
  for (const std::size_t j : columns) {
    if (!line.Field(j, first, last)) break;  // the line has no more fields
    const View<Ch> field = Trimmed(first, last);
    switch (classes[j]) {
      case ValueClass::Integer: {
        std::int32_t v = 0;
        target.Int(r, j, text::TryStrToIntOf(field, v) ? v : 0);
        break;
      }
      case ValueClass::Decimal: target.Decimal(r, j, text::DecimalRule(field)); break;
      case ValueClass::DateTime: {
        double d = 0;
        if (!field.empty() && text::TryParseDateRule(field, d))
          target.Date(r, j, d);
        else
          target.Empty(r, j);
        break;
      }
      case ValueClass::Text: target.Text(r, j, field); break;
    }
  }
}

// The walk that converts: past the type line, data lines 2 to `lines` (the count of the text's lines
// once its trailing blank lines are dropped), each scanned once for its break and its TABs; fields
// are converted in the given columns only.
template <class Ch, class Target>
void Walk(const TextSpan<Ch> &text, std::size_t lines, const std::vector<ValueClass> &classes,
          const std::vector<std::size_t> &columns, Target &target) {
  if (lines < 2) return;
  ScannedLine<Ch> line = LineWithRoom<Ch>(classes.size());
  const Ch *next = ScanLine(text.begin, text, line);
  for (std::size_t r = 0; r + 1 < lines && next; ++r) {
    next = ScanLine(next, text, line);
    WriteLine(line, classes, columns, r, target);
  }
}

// The lines of the text once its trailing blank lines are dropped (while at least two remain): a walk
// that only finds line breaks and looks for a character above 32 in each line. A load walks the text
// twice, this count first, so that the record count is set once and every item is sized once.
template <class Ch>
std::size_t CountLines(const TextSpan<Ch> &text) {
  if constexpr (std::is_same_v<Ch, char>) {
    return CountKeptLines(text.begin, text.end);
  } else {
    if (AtEnd(text.begin, text)) return 0;
    std::size_t count = 0, kept = 0;
    ScannedLine<Ch> line;
    for (const Ch *p = text.begin; p;) {
      p = ScanLine(p, text, line);
      ++count;
      if (!line.blank) kept = count;
    }
    return std::max<std::size_t>(kept, 1);
  }
}

// Writes an 8-bit text field as UTF-16 to out, which has room for field.size() characters: ASCII
// widened (the same in every code page), else through the decoder (UTF-8 without one). Returns the
// number of characters.
std::size_t DecodeFieldInto(std::string_view field, const FieldDecoder &decoder, wchar_t *out) {
  // Two simple loops that the compiler vectorises: is it ASCII, then widen it.
  unsigned char any = 0;
  for (char c : field) any |= static_cast<unsigned char>(c);
  if (any & 0x80) return std::min(decoder ? decoder(field, out) : GridText::DecodeUtf8Field(field, out), field.size());
  for (std::size_t i = 0; i < field.size(); ++i) out[i] = static_cast<wchar_t>(static_cast<unsigned char>(field[i]));
  return field.size();
}

// The same into buffer, which only grows.
std::wstring_view DecodeField(std::string_view field, const FieldDecoder &decoder, std::wstring &buffer) {
  if (buffer.size() < field.size()) buffer.resize(field.size());
  return std::wstring_view(buffer.data(), DecodeFieldInto(field, decoder, buffer.data()));
}

// Hands every value to a LoadSink.
template <class Ch>
struct SinkTarget {
  LoadSink &sink;
  const FieldDecoder &decoder;
  std::wstring buffer;
  void Int(std::size_t r, std::size_t j, std::int32_t v) { sink.SetInteger(r, j, v); }
  void Decimal(std::size_t r, std::size_t j, double v) { sink.SetDecimal(r, j, v); }
  void Date(std::size_t r, std::size_t j, double v) { sink.SetDateTime(r, j, v); }
  void Empty(std::size_t r, std::size_t j) { sink.SetEmpty(r, j); }
  void Text(std::size_t r, std::size_t j, View<Ch> field) {
    if constexpr (std::is_same_v<Ch, char>)
      sink.SetText(r, j, DecodeField(field, decoder, buffer));
    else
      sink.SetText(r, j, field);
  }
};

// The texts of an item whose texts are nearly all distinct, decoded and held until a batch is full and
// then added to the item's pool together (ItemColumn::InternMany), with the records they go to.
class PendingTexts {
 public:
  void Add(int record, std::string_view field, const FieldDecoder &decoder) {
    const std::size_t used = chars_.size();
    chars_.resize(used + field.size());
    chars_.resize(used + DecodeFieldInto(field, decoder, chars_.data() + used));
    records_.push_back(record);
    ends_.push_back(chars_.size());
  }
  bool Full() const { return records_.size() >= kBatch || chars_.size() >= kBatchChars; }
  void Flush(ItemColumn &item) {
    const std::size_t n = records_.size();
    if (n == 0) return;
    views_.resize(n);
    ids_.resize(n);
    for (std::size_t k = 0, begin = 0; k < n; begin = ends_[k++])
      views_[k] = std::wstring_view(chars_.data() + begin, ends_[k] - begin);
    item.InternMany(views_.data(), n, ids_.data());
    for (std::size_t k = 0; k < n; ++k) item.SetTextId(records_[k], ids_[k]);
    records_.clear();
    ends_.clear();
    chars_.clear();
  }

 private:
  static constexpr std::size_t kBatch = 64, kBatchChars = 65536;
  std::vector<int> records_;
  std::vector<std::size_t> ends_;
  std::wstring chars_;
  std::vector<std::wstring_view> views_;
  std::vector<std::uint32_t> ids_;
};

// Writes straight into the items of a data controller, whose record count is already set. Finish
// must be called after the last line.
template <class Ch>
class ControllerTarget {
 public:
  // The target of the given columns, which no other target touches.
  ControllerTarget(DataController &dc, std::size_t columnCount, const std::vector<std::size_t> &columns,
                   const FieldDecoder &decoder)
      : locale_(dc.Locale()), decoder_(decoder), records_(static_cast<std::size_t>(dc.RecordCount())),
        items_(columnCount, nullptr), columns_(columns) {
    for (std::size_t j : columns) items_[j] = &dc.ItemValues(static_cast<int>(j));
    if constexpr (std::is_same_v<Ch, char>) {
      texts_.resize(columnCount);
      pending_.resize(columnCount);
      poolAtStart_.resize(columnCount);
      for (std::size_t j : columns) poolAtStart_[j] = items_[j]->TextCount();
    }
  }
  void Int(std::size_t r, std::size_t j, std::int32_t v) { items_[j]->SetInt(static_cast<int>(r), v, locale_); }
  void Decimal(std::size_t r, std::size_t j, double v) { items_[j]->SetDouble(static_cast<int>(r), v, locale_); }
  void Date(std::size_t r, std::size_t j, double v) { items_[j]->SetDate(static_cast<int>(r), v, locale_); }
  void Empty(std::size_t r, std::size_t j) { items_[j]->SetEmpty(static_cast<int>(r)); }
  void Text(std::size_t r, std::size_t j, View<Ch> field) {
    ItemColumn &item = *items_[j];
    if constexpr (std::is_same_v<Ch, char>) {
      if (item.Type() != ItemType::Text) return item.SetText(static_cast<int>(r), DecodeField(field, decoder_, buffer_), locale_);
      TextCache &cache = texts_[j];
      if (cache.Off()) {
        PendingTexts &pending = pending_[j];
        pending.Add(static_cast<int>(r), field, decoder_);
        if (pending.Full()) pending.Flush(item);
        return;
      }
      item.SetTextId(static_cast<int>(r), cache.Find(field, [&] { return item.Intern(DecodeField(field, decoder_, buffer_)); }));
      // The cache has just found the item's texts nearly all distinct. When they were nearly all new
      // to the pool too (a first load, not the same text again), the rest will be: make room for them
      // once rather than growing the pool's table and views step by step.
      if (cache.Off() && (item.TextCount() - poolAtStart_[j]) * 20 > cache.Lookups() * 19)
        item.ReserveTexts(records_ - r - 1);
    } else {
      item.SetText(static_cast<int>(r), field, locale_);
    }
  }
  const std::vector<std::size_t> &Columns() const { return columns_; }
  void Finish() {
    if constexpr (std::is_same_v<Ch, char>)
      for (std::size_t j : columns_) pending_[j].Flush(*items_[j]);
  }

 private:
  const DataLocale &locale_;
  const FieldDecoder &decoder_;
  std::size_t records_;
  std::vector<ItemColumn *> items_;
  std::vector<std::size_t> columns_;
  std::vector<TextCache> texts_;
  std::vector<PendingTexts> pending_;
  std::vector<std::uint32_t> poolAtStart_;
  std::wstring buffer_;
};

// How much a field of a class costs to convert, roughly (an integer 1): the shares of the threads.
unsigned ClassWeight(ValueClass c) {
  switch (c) {
    case ValueClass::Integer: return 1;
    case ValueClass::Decimal:
    case ValueClass::DateTime: return 2;
    case ValueClass::Text: break;
  }
  return 3;
}

// The columns of each thread of a load: a large text is converted by several threads, each walking
// every line but converting only the fields of its own columns, so that no item is touched by two
// threads. The columns go to threads heaviest first, each to the thread with the least work so far.
std::vector<std::vector<std::size_t>> ColumnShares(const std::vector<ValueClass> &classes, std::size_t records) {
  const std::size_t columns = classes.size();
  const unsigned threads = ThreadsForRecords(records, columns);
  if (threads <= 1) return {AllColumns(columns)};
  std::vector<std::size_t> order = AllColumns(columns);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return ClassWeight(classes[a]) > ClassWeight(classes[b]); });
  std::vector<std::vector<std::size_t>> shares(threads);
  std::vector<unsigned> work(threads, 0);
  for (std::size_t j : order) {
    const std::size_t k = static_cast<std::size_t>(std::min_element(work.begin(), work.end()) - work.begin());
    shares[k].push_back(j);
    work[k] += ClassWeight(classes[j]);
  }
  for (auto &share : shares) std::sort(share.begin(), share.end());
  return shares;
}

template <class Ch>
bool LoadSpan(const TextSpan<Ch> &text, std::size_t lines, DataController &dc, std::size_t columnCount,
              bool parseDates, const FieldDecoder &decoder) {
  columnCount = std::min(columnCount, static_cast<std::size_t>(dc.ItemCount()));
  if (lines < 2 || columnCount == 0) return false;
  if (lines - 1 > static_cast<std::size_t>(INT_MAX)) throw Exception(L"Too many data lines");
  dc.BeginUpdate();
  try {
    dc.SetRecordCount(static_cast<int>(lines - 1));
    const std::vector<ValueClass> classes = TypeLineClasses(text, columnCount, parseDates);
    std::vector<std::unique_ptr<ControllerTarget<Ch>>> targets;
    for (const std::vector<std::size_t> &share : ColumnShares(classes, lines - 1))
      targets.push_back(std::make_unique<ControllerTarget<Ch>>(dc, columnCount, share, decoder));
    RunInParts(static_cast<unsigned>(targets.size()), [&](unsigned k) {
      ControllerTarget<Ch> &target = *targets[k];
      Walk(text, lines, classes, target.Columns(), target);
      target.Finish();
    });
    dc.ValuesChanged();
  } catch (...) {
    dc.ValuesChanged();
    dc.EndUpdate();
    throw;
  }
  dc.EndUpdate();
  return true;
}

}  // namespace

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

GridText::GridText(std::wstring_view text) : wide_(text), kind_(Kind::Wide) {}

GridText::GridText(std::string_view bytes, FieldDecoder decoder)
    : bytes_(bytes), decoder_(std::move(decoder)), kind_(Kind::Bytes) {}

GridText GridText::FromCString(const char *text, FieldDecoder decoder) {
  GridText t;
  t.cString_ = text ? text : "";
  t.decoder_ = std::move(decoder);
  t.kind_ = Kind::CString;
  return t;
}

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

template <class F>
decltype(auto) GridText::Visit(F &&f) const {
  switch (kind_) {
    case Kind::Bytes: return f(TextSpan<char>{bytes_.data(), bytes_.data() + bytes_.size()});
    case Kind::CString: return f(TextSpan<char>{cString_, nullptr});
    case Kind::Wide: break;
  }
  return f(TextSpan<wchar_t>{wide_.data(), wide_.data() + wide_.size()});
}

std::size_t GridText::LineCount() const {
  if (!lines_) lines_ = Visit([](const auto &span) { return CountLines(span); });
  return *lines_;
}

void GridText::WriteValues(std::size_t columnCount, bool parseDates, LoadSink &sink) const {
  if (columnCount == 0) return;
  const auto write = [&](const auto &span) {
    using Ch = std::remove_const_t<std::remove_pointer_t<decltype(span.begin)>>;
    SinkTarget<Ch> target{sink, decoder_, {}};
    Walk(span, LineCount(), TypeLineClasses(span, columnCount, parseDates), AllColumns(columnCount), target);
  };
  Visit(write);
}

bool GridText::LoadInto(DataController &dc, std::size_t columnCount, bool parseDates) const {
  const auto load = [&](const auto &span) { return LoadSpan(span, LineCount(), dc, columnCount, parseDates, decoder_); };
  return Visit(load);
}

}  // namespace core::loading
