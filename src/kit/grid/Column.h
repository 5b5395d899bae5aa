// TcxGridColumn: one column of a table view. It shows one item of the view's data controller (the
// item made with it: the first column created shows item 0, and so on, wherever it is moved later).
// Sorting, grouping and the value type are the data controller's; the column reads and sets them
// for its item. Setting anything repaints the view.
#pragma once
#include <string>

#include "core/data/DataTypes.h"
#include "kit/grid/Canvas.h"

namespace kit {

class TcxGridTableView;
class TcxGridColumn;

using core::TcxDataSortOrder;
using core::soNone;
using core::soAscending;
using core::soDescending;
using core::TcxDataDateTimeGrouping;
using core::dtgDefault;
using core::dtgByDate;
using core::dtgByMonth;
using core::dtgByYear;

// The value type of a column's data, under the class names the library's column set-up uses.
enum TcxValueTypeClass { TcxStringValueType, TcxIntegerValueType, TcxFloatValueType, TcxDateTimeValueType };

class TcxGridColumnDataBinding {
 public:
  explicit TcxGridColumnDataBinding(TcxGridColumn &column) : column_(column) {}
  TcxValueTypeClass ValueTypeClass() const;
  // Converts the values already stored to the new type.
  void SetValueTypeClass(TcxValueTypeClass type);

 private:
  TcxGridColumn &column_;
};

// The in-place editor class of a column: it decides how values are shown.
enum TcxPropertiesClass {
  TcxNoProperties,            // none set: values show by their value type
  TcxTextEditProperties,      // values as text (numbers in general form)
  TcxCurrencyEditProperties,  // numbers through DisplayFormat
  TcxDateEditProperties,      // date-times as dates (with the time when it is not midnight)
};

struct TcxEditAlignment {
  TAlignment Horz = taLeftJustify;
};

struct TcxCustomEditProperties {
  TcxEditAlignment Alignment;
  // Number display format (",0.00"); empty: ",0.00" for a currency editor, general text otherwise.
  std::wstring DisplayFormat;
};

class TcxGridColumn {
 public:
  TcxGridColumn(TcxGridTableView &view, int itemIndex);
  TcxGridColumn(const TcxGridColumn &) = delete;
  TcxGridColumn &operator=(const TcxGridColumn &) = delete;

  TcxGridTableView *GridView() const { return &view_; }

  const std::wstring &Caption() const { return caption_; }
  void SetCaption(const std::wstring &caption);
  const std::wstring &Name() const { return name_; }
  // A non-empty name must be an identifier (a letter or "_" first, then letters, digits or "_");
  // throws core::Exception otherwise and keeps the old name.
  void SetName(const std::wstring &name);

  // Position among the view's columns; setting it moves the column (clamped to the column range).
  int Index() const;
  void SetIndex(int index);
  // The data controller item the column shows: its number in the order of creation.
  int ItemIndex() const { return item_; }

  int Width() const { return width_; }  // in pixels at 96 dots per inch
  void SetWidth(int width);             // at least MinWidth
  static constexpr int MinWidth = 20;
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Whether the column was visible when the user grouped by it (it is shown again when ungrouped).
  bool WasVisibleBeforeGrouping = true;

  int GroupIndex() const;
  void SetGroupIndex(int index);
  TcxDataSortOrder SortOrder() const;
  void SetSortOrder(TcxDataSortOrder order);
  int SortIndex() const;
  TcxDataDateTimeGrouping DateTimeGrouping() const;
  void SetDateTimeGrouping(TcxDataDateTimeGrouping grouping);

  TAlignment HeaderAlignmentHorz = taLeftJustify;

  TcxGridColumnDataBinding DataBinding{*this};

  TcxPropertiesClass PropertiesClass() const { return propertiesClass_; }
  // Sets the editor class; the properties start afresh (right-aligned for a currency editor).
  void SetPropertiesClass(TcxPropertiesClass cls);
  TcxCustomEditProperties Properties;

 private:
  friend class TcxGridTableView;
  TcxGridTableView &view_;
  int item_;
  std::wstring caption_, name_;
  int width_ = 100;
  bool visible_ = true;
  TcxPropertiesClass propertiesClass_ = TcxNoProperties;
  void Changed() const;
};

// True when s is empty or an identifier: a letter or "_" first, then letters, digits or "_".
bool IsValidIdentifier(const std::wstring &s);

}  // namespace kit
