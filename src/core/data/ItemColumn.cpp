/*
 * Stores one item's values for every record in a typed column: a presence bit set, plus either
 * 32-bit integers (Integer items, and Text items as ids into a text pool) or doubles (Float and
 * DateTime items). Set converts an incoming Variant to the item's type, and Get and Number read
 * the values back. Text items keep two lazily built caches, keyed by text id: the sort rank of
 * each text and its parsed number. Both caches are dropped whenever the pool gains texts or is
 * rebuilt. ChangeType and CompactTexts rebuild the storage in place and then drop the caches.
 */
#include "core/data/ItemColumn.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

#include "core/Parallel.h"
#include "core/data/NumberFormat.h"
#include "core/data/RadixSort.h"
#include "core/data/ValueText.h"

namespace core {
namespace {

bool RoundToInt(double v, std::int32_t &out) {
  if (!std::isfinite(v)) return false;
  const double r = std::round(v);  // half away from zero
  // Checked after rounding: 2147483647.4 gives 2147483647 and fits, while 2147483647.5 rounds to
  // 2147483648 and fails.
  if (r < -2147483648.0 || r > 2147483647.0) return false;
  out = static_cast<std::int32_t>(r);
  return true;
}

bool UsesInts(ItemType t) { return t == ItemType::Integer || t == ItemType::Text; }

}  // namespace

ItemColumn::ItemColumn(ItemType type, int recordCount) : type_(type) { Resize(recordCount); }

void ItemColumn::Resize(int recordCount) {
  const size_t n = static_cast<size_t>(recordCount);
  // Shrinking must clear the dropped bits. Otherwise a later Resize upward would show the old
  // values as present again. For n = 70 two words remain, and word 1 keeps bits 0–5 (mask 0x3F).
  if (recordCount < size_) {
    // Clear the presence bits of the dropped records that share the last kept word.
    const size_t words = (n + 63) / 64;
    present_.resize(words);
    if (n % 64 != 0) present_[words - 1] &= (std::uint64_t{1} << (n % 64)) - 1;
  } else {
    present_.resize((n + 63) / 64, 0);
  }
  // Only the array that matches the type grows; new entries start at 0 with their presence bit
  // clear.
  if (UsesInts(type_)) {
    ints_.resize(n, 0);
  } else {
    dbls_.resize(n, 0.0);
  }
  size_ = recordCount;
}

void ItemColumn::SetEmpty(int record) { SetPresent(record, false); }

std::uint32_t ItemColumn::Intern(std::wstring_view text) {
  const std::uint32_t count = texts_.Count();
  const std::uint32_t id = texts_.Intern(text);
  // The pool gives a new text the id equal to its old count, so a new id means the ranks and
  // numbers lack an entry.
  if (id == count) InvalidateRanks();  // a new text
  return id;
}

void ItemColumn::InternMany(const std::wstring_view *texts, std::size_t n, std::uint32_t *ids) {
  const std::uint32_t count = texts_.Count();
  texts_.InternMany(texts, n, ids);
  if (texts_.Count() != count) InvalidateRanks();
}

void ItemColumn::Set(int record, const Variant &value, const DataLocale &locale) {
  const size_t r = static_cast<size_t>(record);
  const VarType vt = value.Type();
  // Empty and every failed conversion clear the presence bit. The slot's stale value stays but is
  // never read, since Get and Number check Has first.
  if (vt == VarType::Empty) return SetEmpty(record);
  switch (type_) {
    case ItemType::Text: {
      std::uint32_t id;
      if (vt == VarType::Text) {
        id = Intern(value.AsText());
      } else if (vt == VarType::Integer) {
        id = Intern(std::to_wstring(value.AsInt()));
      } else if (std::isnan(value.AsDouble())) {
        return SetEmpty(record);
      } else if (vt == VarType::DateTime) {
        const double d = value.AsDouble();
        // The negated range check also rejects NaN.
        if (!(d >= kMinDate && d < kMaxDate)) return SetEmpty(record);
        id = Intern(DateTimeText(locale, d));
      } else {
        id = Intern(GeneralNumberText(value.AsDouble(), locale.DecimalSeparator));
      }
      ints_[r] = static_cast<std::int32_t>(id);
      break;
    }
    case ItemType::Integer: {
      std::int32_t v;
      if (vt == VarType::Integer) {
        v = value.AsInt();
      } else {
        double d = value.AsDouble();
        if (vt == VarType::Text && !ParseNumberText(locale, value.AsText(), d)) return SetEmpty(record);
        if (!RoundToInt(d, v)) return SetEmpty(record);
      }
      ints_[r] = v;
      break;
    }
    case ItemType::Float:
    case ItemType::DateTime: {
      double d = value.AsDouble();
      if (vt == VarType::Text) {
        const bool ok = type_ == ItemType::Float ? ParseNumberText(locale, value.AsText(), d)
                                                 : ParseDateTimeText(locale, value.AsText(), d);
        if (!ok) return SetEmpty(record);
      }
      if (std::isnan(d)) return SetEmpty(record);
      if (type_ == ItemType::DateTime && !(d >= kMinDate && d < kMaxDate)) return SetEmpty(record);
      // -0 == 0 is true, so both zeros are stored as +0 and get one sort key.
      dbls_[r] = d == 0 ? 0.0 : d;  // -0 is 0
      break;
    }
  }
  // Presence is set only after a value was stored.
  SetPresent(record, true);
}

Variant ItemColumn::Get(int record) const {
  if (!Has(record)) return Variant();
  const size_t r = static_cast<size_t>(record);
  switch (type_) {
    case ItemType::Text: return Variant::Str(std::wstring(texts_.Text(static_cast<std::uint32_t>(ints_[r]))));
    case ItemType::Integer: return Variant::Int(ints_[r]);
    case ItemType::Float: return Variant::Dbl(dbls_[r]);
    case ItemType::DateTime: return Variant::Date(dbls_[r]);
  }
  return Variant();
}

bool ItemColumn::Number(int record, const DataLocale &locale, double &value) const {
  if (!Has(record)) return false;
  const size_t r = static_cast<size_t>(record);
  switch (type_) {
    case ItemType::Integer: value = ints_[r]; return true;
    case ItemType::Float:
    case ItemType::DateTime: value = dbls_[r]; return true;
    case ItemType::Text: {
      // A text converts to a number through its parsed value, cached per text id; NaN there marks
      // a text that is no number.
      const double v = TextNumbers(locale)[static_cast<size_t>(ints_[r])];
      if (std::isnan(v)) return false;
      value = v;
      return true;
    }
  }
  return false;
}

const std::vector<double> &ItemColumn::TextNumbers(const DataLocale &locale) const {
  if (!numbersValid_) {
    textNumbers_.resize(texts_.Count());
    for (std::uint32_t i = 0; i < texts_.Count(); ++i) {
      double v;
      // NaN marks a text that is no number.
      textNumbers_[i] = ParseNumberText(locale, texts_.Text(i), v) ? v : std::numeric_limits<double>::quiet_NaN();
    }
    numbersValid_ = true;
  }
  return textNumbers_;
}

std::vector<std::uint32_t> ItemColumn::RanksByCompare(const DataLocale &locale) const {
  std::vector<std::uint32_t> ids(texts_.Count());
  std::iota(ids.begin(), ids.end(), 0u);
  // Sorts the pool's ids by CompareTexts; afterwards each id gets a dense rank. Texts comparing
  // equal share a rank, so with a case-blind compare "A" and "a" both get 0 and "b" gets 1.
  std::sort(ids.begin(), ids.end(), [&](std::uint32_t a, std::uint32_t b) {
    return CompareTexts(locale, texts_.Text(a), texts_.Text(b)) < 0;
  });
  std::vector<std::uint32_t> ranks(texts_.Count(), 0);
  std::uint32_t rank = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0 && CompareTexts(locale, texts_.Text(ids[i - 1]), texts_.Text(ids[i])) != 0) ++rank;
    ranks[ids[i]] = rank;
  }
  return ranks;
}

namespace {

// Makes the keys of part.first up to (not including) last; false when a text has none.
bool MakeKeys(const DataLocale &locale, const TextPool &texts, std::uint32_t last, ByteKeys::Part &part) {
  std::size_t chars = 0;
  for (std::uint32_t id = part.first; id < last; ++id) chars += texts.Text(id).size();
  // Reserves about 3 bytes per character plus 8 per text as a guess; the buffer still grows past
  // it when keys are longer.
  part.bytes.reserve(3 * chars + 8 * static_cast<std::size_t>(last - part.first));
  part.ends.reserve(last - part.first);
  for (std::uint32_t id = part.first; id < last; ++id) {
    // All keys of one part go into one byte buffer, and ends holds each key's end offset. A text
    // without a key, or a buffer past 32-bit offsets, gives up the whole part.
    if (!locale.SortKey(texts.Text(id), part.bytes) || part.bytes.size() > 0xFFFFFFFFu) return false;
    part.ends.push_back(static_cast<std::uint32_t>(part.bytes.size()));
  }
  return true;
}

}  // namespace

bool ItemColumn::RanksBySortKeys(const DataLocale &locale, std::vector<std::uint32_t> &ranks) const {
  const std::uint32_t n = texts_.Count();
  if (n == 0) return false;
  // A key of the user's collation costs about a microsecond under Wine: many texts share the work
  // among threads, each making the keys of one part of the pool.
  const unsigned threads = std::max(1u, std::min(UsableThreads(8), n / 32768));
  ByteKeys keys;
  keys.parts.resize(threads);
  std::vector<std::uint32_t> lasts(threads);
  for (unsigned k = 0; k < threads; ++k) {
    // The 64-bit product keeps n * k from overflowing.
    keys.parts[k].first = static_cast<std::uint32_t>(std::uint64_t{n} * k / threads);
    lasts[k] = static_cast<std::uint32_t>(std::uint64_t{n} * (k + 1) / threads);
  }
  std::vector<char> made(threads, 0);
  RunInParts(threads, [&](unsigned k) { made[k] = MakeKeys(locale, texts_, lasts[k], keys.parts[k]); });
  for (unsigned k = 0; k < threads; ++k)
    if (!made[k]) return false;
  std::vector<std::uint32_t> ids(n);
  std::iota(ids.begin(), ids.end(), 0u);
  SortByByteKeys(ids, keys);
  // Equal keys: CompareText decides (texts the collation calls equal may still be told apart).
  ranks.assign(n, 0);
  std::uint32_t rank = 0;
  for (size_t i = 0; i < ids.size();) {
    const std::string_view key = keys.Key(ids[i]);
    size_t end = i + 1;
    while (end < ids.size() && keys.Key(ids[end]) == key) ++end;
    if (end - i > 1) {
      std::sort(ids.begin() + static_cast<std::ptrdiff_t>(i), ids.begin() + static_cast<std::ptrdiff_t>(end),
                [&](std::uint32_t a, std::uint32_t b) { return CompareTexts(locale, texts_.Text(a), texts_.Text(b)) < 0; });
    }
    for (size_t k = i; k < end; ++k) {
      // Inside a run, texts that CompareText calls different still get separate ranks.
      if (k > i && CompareTexts(locale, texts_.Text(ids[k - 1]), texts_.Text(ids[k])) != 0) ++rank;
      ranks[ids[k]] = rank;
    }
    // A new key always starts a new rank, so ranks stay distinct across runs.
    ++rank;
    i = end;
  }
  return true;
}

const std::vector<std::uint32_t> &ItemColumn::TextRanks(const DataLocale &locale) const {
  if (!ranksValid_) {
    // Falls back to one comparison sort when no SortKey hook is given or any text lacks a key.
    if (!locale.SortKey || !RanksBySortKeys(locale, ranks_)) ranks_ = RanksByCompare(locale);
    ranksValid_ = true;
  }
  return ranks_;
}

void ItemColumn::InvalidateRanks() const {
  ranksValid_ = false;
  numbersValid_ = false;
}

void ItemColumn::ChangeType(ItemType type, const DataLocale &locale) {
  if (type == type_) return;
  // Snapshots every value as a Variant under the old type, so Set can convert it to the new type
  // by the rules in ItemType.
  std::vector<Variant> values(static_cast<size_t>(size_));
  for (int r = 0; r < size_; ++r) values[static_cast<size_t>(r)] = Get(r);
  const int n = size_;
  type_ = type;
  std::fill(present_.begin(), present_.end(), 0);
  ints_.clear();
  ints_.shrink_to_fit();
  dbls_.clear();
  dbls_.shrink_to_fit();
  texts_.Clear();
  InvalidateRanks();
  // With size_ at 0, Resize takes the growing branch and zero-fills the cleared storage for n
  // records.
  size_ = 0;
  Resize(n);
  for (int r = 0; r < n; ++r) Set(r, values[static_cast<size_t>(r)], locale);
}

void ItemColumn::CompactTexts() {
  // Only Text items compact, and only when the pool holds more than 2 × records + 4096 texts. For
  // 1000 records that means above 6096 texts.
  if (type_ != ItemType::Text || texts_.Count() <= 2 * static_cast<size_t>(size_) + 4096) return;
  std::vector<bool> used(texts_.Count(), false);
  for (int r = 0; r < size_; ++r)
    if (Has(r)) used[static_cast<size_t>(ints_[static_cast<size_t>(r)])] = true;
  const std::vector<std::int32_t> remap = texts_.Compact(used);
  for (int r = 0; r < size_; ++r)
    if (Has(r)) ints_[static_cast<size_t>(r)] = remap[static_cast<size_t>(ints_[static_cast<size_t>(r)])];
  // Ids were renumbered, so both caches keyed by id are stale.
  InvalidateRanks();
}

}  // namespace core
