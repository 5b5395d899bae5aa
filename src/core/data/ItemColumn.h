// ItemColumn: the values of one data-controller item, stored by the item's value type: integers
// (and text ids) in a 32-bit vector, floats and date-times in a double vector, a bit per record
// telling whether it has a value, and the texts of a text item stored once each in a pool.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Variant.h"
#include "core/data/DataTypes.h"
#include "core/data/TextPool.h"

namespace core {

class ItemColumn {
 public:
  explicit ItemColumn(ItemType type, int recordCount);

  ItemType Type() const { return type_; }
  int Size() const { return size_; }
  void Resize(int recordCount);  // keeps the values below the count; new records have no value
  // Converts every stored value to another type (the conversion rules of DataTypes.h).
  void ChangeType(ItemType type, const DataLocale &locale);

  void Set(int record, const Variant &value, const DataLocale &locale);
  void SetEmpty(int record);
  // The same as Set with Variant::Int, Dbl, Date or Str, without making the variant: a loader writes
  // millions of cells through these. The value type that matches the item is stored at once; any
  // other goes through Set's conversions.
  void SetInt(int record, std::int32_t value, const DataLocale &locale) {
    if (type_ != ItemType::Integer) return Set(record, Variant::Int(value), locale);
    ints_[static_cast<size_t>(record)] = value;
    SetPresent(record, true);
  }
  void SetDouble(int record, double value, const DataLocale &locale) {
    if (type_ != ItemType::Float) return Set(record, Variant::Dbl(value), locale);
    StoreDouble(record, value);
  }
  void SetDate(int record, double value, const DataLocale &locale) {
    if (type_ != ItemType::DateTime) return Set(record, Variant::Date(value), locale);
    if (!(value >= kMinDate && value < kMaxDate)) return SetEmpty(record);  // NaN too
    StoreDouble(record, value);
  }
  void SetText(int record, std::wstring_view value, const DataLocale &locale) {
    if (type_ != ItemType::Text) return Set(record, Variant::Str(std::wstring(value)), locale);
    SetTextId(record, Intern(value));
  }
  // Text items: the id of a text in the item's pool (added when new), and storing a cell by id.
  std::uint32_t Intern(std::wstring_view text);
  // Many texts at once (TextPool::InternMany), and room for `more` new texts.
  void InternMany(const std::wstring_view *texts, std::size_t n, std::uint32_t *ids);
  void ReserveTexts(std::size_t more) { texts_.Reserve(more); }
  void SetTextId(int record, std::uint32_t id) {
    ints_[static_cast<size_t>(record)] = static_cast<std::int32_t>(id);
    SetPresent(record, true);
  }
  Variant Get(int record) const;
  bool Has(int record) const { return (present_[record >> 6] >> (record & 63)) & 1u; }
  std::int32_t IntAt(int record) const { return ints_[record]; }      // Integer items
  double DoubleAt(int record) const { return dbls_[record]; }          // Float, DateTime items
  std::uint32_t TextIdAt(int record) const { return static_cast<std::uint32_t>(ints_[record]); }
  const std::wstring_view &Text(std::uint32_t id) const { return texts_.Text(id); }
  std::uint32_t TextCount() const { return texts_.Count(); }
  // Calls f(record) for every record that has a value, in record order, a word of 64 records at a time.
  template <class F>
  void ForEachPresent(F &&f) const {
    for (size_t w = 0; w < present_.size(); ++w) {
      std::uint64_t bits = present_[w];
      const int base = static_cast<int>(w * 64);
      if (bits == ~std::uint64_t{0}) {
        for (int j = 0; j < 64; ++j) f(base + j);
      } else {
        while (bits) {
          f(base + __builtin_ctzll(bits));
          bits &= bits - 1;
        }
      }
    }
  }
  // Calls f(record, number) for every cell with a number (a text item: texts that read as numbers).
  template <class F>
  void ForEachNumber(const DataLocale &locale, F &&f) const {
    switch (type_) {
      case ItemType::Integer: {
        const std::int32_t *v = ints_.data();
        ForEachPresent([&](int r) { f(r, static_cast<double>(v[r])); });
        break;
      }
      case ItemType::Float:
      case ItemType::DateTime: {
        const double *v = dbls_.data();
        ForEachPresent([&](int r) { f(r, v[r]); });
        break;
      }
      case ItemType::Text: {
        const double *numbers = TextNumbers(locale).data();
        const std::int32_t *ids = ints_.data();
        ForEachPresent([&](int r) {
          const double x = numbers[ids[r]];
          if (x == x) f(r, x);  // NaN: no number
        });
        break;
      }
    }
  }
  // The number of a cell (false when empty, or a text that is no number).
  bool Number(int record, const DataLocale &locale, double &value) const;
  // Number of each pooled text (NaN when no number), computed once per pool change.
  const std::vector<double> &TextNumbers(const DataLocale &locale) const;
  // Rank of each pooled text in the locale's order (equal texts share a rank), computed once per
  // pool change or locale change (call InvalidateRanks after a locale change). With the locale's
  // SortKey each text's key is made once and the keys are sorted as bytes; CompareText only decides
  // between texts whose keys are equal.
  const std::vector<std::uint32_t> &TextRanks(const DataLocale &locale) const;
  void InvalidateRanks() const;

  // Drops pooled texts no record uses any more when they are many (called once per update).
  void CompactTexts();

  // Mutable per-item settings kept with the values.
  TcxDataSortOrder sortOrder = soNone;
  TcxDataDateTimeGrouping dateTimeGrouping = dtgDefault;

 private:
  ItemType type_;
  int size_ = 0;
  std::vector<std::uint64_t> present_;
  std::vector<std::int32_t> ints_;  // Integer values, or text ids
  std::vector<double> dbls_;        // Float and DateTime values
  TextPool texts_;
  mutable std::vector<std::uint32_t> ranks_;
  mutable bool ranksValid_ = false;
  mutable std::vector<double> textNumbers_;
  mutable bool numbersValid_ = false;

  // Date-times the calendar functions accept: 0001-01-01 to 9999-12-31.
  static constexpr double kMinDate = -693593.0;
  static constexpr double kMaxDate = 2958466.0;

  void SetPresent(int record, bool has) {
    std::uint64_t &w = present_[static_cast<size_t>(record) >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (record & 63);
    w = has ? (w | bit) : (w & ~bit);
  }
  void StoreDouble(int record, double value) {
    if (value != value) return SetEmpty(record);                         // NaN: no value
    dbls_[static_cast<size_t>(record)] = value == 0 ? 0.0 : value;  // -0 is 0
    SetPresent(record, true);
  }
  std::vector<std::uint32_t> RanksByCompare(const DataLocale &locale) const;
  bool RanksBySortKeys(const DataLocale &locale, std::vector<std::uint32_t> &ranks) const;
};

}  // namespace core
