// ItemColumn: the values of one data-controller item, stored by the item's value type: integers
// (and text ids) in a 32-bit vector, floats and date-times in a double vector, a bit per record
// telling whether it has a value, and the texts of a text item stored once each in a pool.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Variant.h"
#include "core/data/DataTypes.h"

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
  const std::wstring &Text(std::uint32_t id) const { return texts_[id]; }
  std::uint32_t TextCount() const { return static_cast<std::uint32_t>(texts_.size()); }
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
  std::vector<std::wstring> texts_;
  std::unordered_map<std::wstring, std::uint32_t> textIds_;
  mutable std::vector<std::uint32_t> ranks_;
  mutable bool ranksValid_ = false;
  mutable std::vector<double> textNumbers_;
  mutable bool numbersValid_ = false;

  std::uint32_t Intern(const std::wstring &text);
  void SetPresent(int record, bool has);
};

}  // namespace core
