// TcxGridTableView: the table view a grid level shows: columns over the items of its data controller,
// its options, styles and events, and its controller (what the user has open: column chooser,
// filter drop-down, in-place editor).
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataController.h"
#include "kit/Color.h"
#include "kit/grid/Canvas.h"
#include "kit/grid/Column.h"
#include "kit/grid/ViewInfo.h"

namespace kit {

class TcxGrid;
class TcxGridTableView;
class GridSite;
class TcxGridCustomizationForm;

using core::TcxSummaryKind;
using core::skNone;
using core::skSum;
using core::skMin;
using core::skMax;
using core::skCount;
using core::skAverage;
using core::TcxSummaryPosition;
using core::spGroup;
using core::spFooter;
using core::TcxDataSummaryItem;

struct TcxStyle {
  TColor Color = clDefault;      // background
  TColor TextColor = clDefault;  // text colour
  std::wstring FontName;         // empty: the view's font face
  int FontSize = 0;              // points; 0 = the view's font size
  bool Bold = false;
};

enum TcxGridGroupSummaryLayout { gslStandard, gslAlignWithColumns, gslAlignWithColumnsAndDistribute };
enum TcxGridGroupFootersMode { gfInvisible, gfVisibleWhenExpanded, gfAlwaysVisible };

struct TcxGridTableOptionsView {
  TcxGridGroupSummaryLayout GroupSummaryLayout = gslStandard;
  bool Footer = false;
  bool GroupByBox = true;
  TcxGridGroupFootersMode GroupFooters = gfInvisible;
  bool Header = true;
  bool NewItemRow = false;  // kept for the stored layout; an empty entry row is never shown
};

struct TcxGridTableOptionsSelection {
  bool CellSelect = true;  // changes nothing: the grid always focuses and selects whole rows
  bool HideSelection = false;
  bool UnselectFocusedRecordOnExit = true;  // changes nothing: the focused row stays selected on exit
  bool InvertSelect = true;  // changes nothing: a click never unselects the focused row
  bool MultiSelect = false;  // changes nothing: the grid selects one row at most
};

struct TcxGridTableOptionsData {
  bool Editing = true;  // changes nothing: the grid has no in-place editors, its cells are never edited
};

struct TcxGridTableOptionsCustomize {
  bool ColumnGrouping = true;   // headers may be dragged to the group-by box
  bool ColumnHiding = false;    // headers may be dragged off to hide their columns
  bool ColumnHidingOnGrouping = true;  // grouping by a column hides it until it is ungrouped
  bool ColumnHorzSizing = true;
  bool ColumnMoving = true;
  bool ColumnSorting = true;
  bool ColumnsQuickCustomization = false;  // the column chooser button left of the headers
  bool ColumnsQuickCustomizationSorted = false;  // the chooser lists columns by caption
};

struct TcxGridTableViewStyles {
  TcxStyle *Content = nullptr;  // not owned
  TcxStyle *Group = nullptr;
  TcxStyle *Header = nullptr;
  TcxStyle *Footer = nullptr;
};

class TcxGridTableController {
 public:
  explicit TcxGridTableController(TcxGridTableView &view) : view_(view) {}
  // Whether the column chooser (customization form) is open; setting false closes it.
  bool Customization() const;
  void SetCustomization(bool open);
  // The column chooser's form while it exists (shown or hidden), else null.
  TcxGridCustomizationForm *CustomizationForm() const;

  // The first row shown at the top, and the focused row (-1: none).
  int TopRowIndex() const { return topRow_; }
  void SetTopRowIndex(int row);
  // Horizontal scroll offset in pixels; the layout keeps it on a column's left edge.
  int LeftPos() const { return leftPos_; }
  void SetLeftPos(int pos);

 private:
  friend class GridSite;
  TcxGridTableView &view_;
  int topRow_ = 0;
  int leftPos_ = 0;
};

class TcxGridTableView {
 public:
  explicit TcxGridTableView(TcxGrid *grid);
  ~TcxGridTableView();
  TcxGridTableView(const TcxGridTableView &) = delete;
  TcxGridTableView &operator=(const TcxGridTableView &) = delete;

  TcxGrid *Control() const { return grid_; }

  // The view's data. The view keeps OnChanged and OnFocusedRecordChanged of it for itself.
  core::DataController DataController;
  TcxGridTableController Controller{*this};

  // --- columns ----------------------------------------------------------------------------------
  // A new column at the end, with a new data controller item (text values).
  TcxGridColumn *CreateColumn();
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TcxGridColumn *Columns(int index) const;  // by position; null outside 0..ColumnCount-1
  // The column that shows the item, or null.
  TcxGridColumn *ColumnOfItem(int itemIndex) const;

  TcxGridTableOptionsView OptionsView;
  TcxGridTableOptionsSelection OptionsSelection;
  TcxGridTableOptionsData OptionsData;
  TcxGridTableOptionsCustomize OptionsCustomize;
  TcxGridTableViewStyles Styles;

  // The view's font (Styles override its face, size and weight).
  std::wstring FontName = L"Tahoma";
  int FontSize = 8;

  // --- layout store --------------------------------------------------------------------------------
  // Writes the view's layout to an INI file under the given view name and reads it back; restoring
  // changes only the columns that exist. Writing rewrites only the layout's own entries: every other
  // line of the file stays byte for byte (kit::UpdateIniFile). A file without byte-order mark is UTF-8.
  void StoreToIniFile(const std::wstring &fileName, const std::wstring &viewName);
  void RestoreFromIniFile(const std::wstring &fileName, const std::wstring &viewName);

  // --- events ------------------------------------------------------------------------------------
  // Raised on every click on a column header, after the grid sorted by it (Ctrl held: no sorting).
  std::function<void(TcxGridTableView *Sender, TcxGridColumn *AColumn)> OnColumnHeaderClick;
  // Raised for every data cell painted; a handler changes the canvas (or paints and sets ADone).
  std::function<void(TcxGridTableView *Sender, TcxCanvas *ACanvas, TcxGridTableDataCellViewInfo *AViewInfo,
                     bool &ADone)>
      OnCustomDrawCell;
  // Raised for every footer and group footer cell painted.
  std::function<void(TcxGridTableView *Sender, TcxCanvas *ACanvas, TcxGridFooterCellViewInfo *AViewInfo,
                     bool &ADone)>
      OnCustomDrawFooterCell;
  // Raised for every group summary painted under its column in a group row.
  std::function<void(TcxGridTableView *Sender, TcxCanvas *ACanvas, TcxGridGroupRow *ARow, TcxGridColumn *AColumn,
                     TcxDataSummaryItem *ASummaryItem, TcxGridGroupSummaryCellViewInfo *AViewInfo, bool &ADone)>
      OnCustomDrawGroupSummaryCell;
  // Raised on a double-click on a data cell; AHandled := true keeps the grid from its own handling.
  std::function<void(TcxGridTableView *Sender, TcxGridTableDataCellViewInfo *ACellViewInfo, TMouseButton AButton,
                     TShiftState AShift, bool &AHandled)>
      OnCellDblClick;
  // Raised after the focused row changed (records are null when there was none / is none).
  std::function<void(TcxGridTableView *Sender, TcxCustomGridRecord *APrevFocusedRecord,
                     TcxCustomGridRecord *AFocusedRecord, bool ANewItemRecordFocusingChanged)>
      OnFocusedRecordChanged;

  // --- view information -----------------------------------------------------------------------------
  // The current layout (headers); brought up to date before every custom-draw event.
  const TcxGridTableViewInfo &ViewInfo() const { return viewInfo_; }
  // The record (row) shown at a row index, or an empty record with Index -1.
  TcxCustomGridRecord RecordOfRow(int rowIndex);
  // The text a cell shows for a value of the column.
  std::wstring DisplayText(const TcxGridColumn &column, const core::Variant &value) const;

  // Repaints (and lays out again) the grid showing this view.
  void Changed();
  // Paints the view into dc as it would appear in a window of the given client size.
  void PaintTo(HDC dc, int width, int height);

 private:
  friend class TcxGridColumn;
  friend class TcxGridTableController;
  friend class GridSite;
  TcxGrid *grid_;
  std::vector<std::unique_ptr<TcxGridColumn>> columns_;  // in display order
  std::vector<TcxGridColumn *> byItem_;                  // by item index
  TcxGridTableViewInfo viewInfo_;
  std::unique_ptr<TcxGridCustomizationForm> customization_;
  int lastFocusedRecord_ = -1;
  void MoveColumn(TcxGridColumn *column, int index);
  void FocusChanged(int previousRecord, int newRecord);
};

}  // namespace kit
