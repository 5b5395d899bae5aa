// DataSummary: the summaries of a data controller. Two collections of summary items: the footer
// items (one value each over all records) and the default group items (one value each per data
// group). Values are computed lazily: after data, sorting, grouping or the items changed, the next
// read (or Calculate) computes them all in one pass.
//
// Rules: empty cells (no value) are ignored by every kind; skCount counts the cells with a value
// (an empty text is a value) or, for an item without link, the records; skSum, skMin, skMax and skAverage take numbers (a text item's
// texts are read by the locale's number reading; texts that are no number are ignored) and have no
// value when no number was seen. Values are Integer (skCount) or Double; skMin and skMax of a
// date-time item are DateTime.
#pragma once
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "core/Variant.h"
#include "core/data/DataTypes.h"

namespace core {

class DataController;

class TcxDataSummaryItem {
 public:
  int ItemIndex = -1;  // the data controller item summarised; -1: none (count counts records)
  TcxSummaryKind Kind = skNone;
  std::wstring Format;  // number display format (NumberFormat.h); empty: general number text
  TcxSummaryPosition Position = spGroup;
  void *Tag = nullptr;  // free for the owner's use
};

class DataSummary;

// A collection of summary items; items keep their address until deleted. Adding and deleting
// items is a change of the data controller that owns the collection (its OnChanged).
class TcxDataSummaryItems {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TcxDataSummaryItem *Items(int index) const;  // throws EArgumentError outside 0..Count-1
  TcxDataSummaryItem *operator[](int index) const { return Items(index); }
  TcxDataSummaryItem *Add();
  TcxDataSummaryItem *Add(int itemIndex, TcxSummaryKind kind, std::wstring format);
  void Delete(int index);                  // throws EArgumentError outside 0..Count-1

 private:
  friend class DataSummary;
  friend class DataController;
  std::vector<std::unique_ptr<TcxDataSummaryItem>> items_;
  TcxSummaryPosition defaultPosition_ = spGroup;
  DataSummary *owner_ = nullptr;
  void Changed();
};

class DataSummary {
 public:
  explicit DataSummary(DataController &owner);
  DataSummary(const DataSummary &) = delete;
  DataSummary &operator=(const DataSummary &) = delete;

  TcxDataSummaryItems FooterSummaryItems;
  TcxDataSummaryItems DefaultGroupSummaryItems;
  // The group items of a grouping level: the default group items for every level.
  const TcxDataSummaryItems &GroupSummaryItems(int level) const;

  // Computes every footer and group value now.
  void Calculate();

  // Value and formatted text of footer item i (empty Variant / "" when it has no value).
  Variant FooterSummaryValues(int index);
  std::wstring FooterSummaryTexts(int index);
  // Value and formatted text of default group item i for data group g.
  Variant GroupSummaryValues(int dataGroupIndex, int index);
  std::wstring GroupSummaryTexts(int dataGroupIndex, int index);

  // The text of a summary value under an item's format, with the owner's locale.
  std::wstring FormatValue(const TcxDataSummaryItem &item, const Variant &value) const;

 private:
  friend class DataController;
  struct Cell {
    double value = 0;   // sum, minimum or maximum
    double count = 0;   // values seen (records for an unlinked count)
    bool has = false;   // a number was seen
  };
  DataController &owner_;
  bool dirty_ = true;
  std::vector<std::pair<int, int>> footerShape_, groupShape_;  // (ItemIndex, Kind) computed for
  std::vector<Cell> footer_;
  std::vector<Cell> groups_;  // data group * default group items

  friend class TcxDataSummaryItems;
  static void Fold(int kind, const Cell &from, Cell &to);
  void ItemsChanged();
  void Invalidate() { dirty_ = true; }
  void Ensure();
  const Cell &FooterCell(int index);
  const Cell &GroupCell(int dataGroupIndex, int index);
  Variant CellValue(const TcxDataSummaryItem &item, const Cell &cell) const;
};

}  // namespace core
