// ItemColumn: the values of one data-controller item, stored by the item's value type: integers
// (and text ids) in a 32-bit vector, floats and date-times in a double vector, a bit per record
// telling whether it has a value, and the texts of a text item stored once each in a pool.
#pragma once
#include <cstdint>
#include <string>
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
  Variant Get(int record) const;
  bool Has(int record) const { return (present_[record >> 6] >> (record & 63)) & 1u; }
  std::int32_t IntAt(int record) const { return ints_[record]; }      // Integer items
  double DoubleAt(int record) const { return dbls_[record]; }          // Float, DateTime items
  std::uint32_t TextIdAt(int record) const { return static_cast<std::uint32_t>(ints_[record]); }
  const std::wstring &Text(std::uint32_t id) const { return texts_.Text(id); }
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
  // pool change or locale change (call InvalidateRanks after a locale change).
  const std::vector<std::uint32_t> &TextRanks(const DataLocale &locale) const;
  void InvalidateRanks() const;

  // Drops pooled texts no record uses any more when they are many (called once per update).
  void CompactTexts();

  // Mutable per-item settings kept with the values.
  TcxDataSortOrder sortOrder = soNone;
  TcxDataDateTimeGrouping dateTimeGrouping = dtgDefault;
  void *tag = nullptr;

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

  std::uint32_t Intern(const std::wstring &text);
  void SetPresent(int record, bool has);
};

}  // namespace core
