// TcxGridTableView: the table view a grid level shows: columns over the data controller's items,
// its options, styles and events.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit {

class TcxGrid;
class TcxGridTableView;
class TcxGridColumn;

using TColor = std::int32_t;  // blue-green-red, as COLORREF
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

struct TcxStyle {
  TColor Color = clDefault;      // background
  TColor TextColor = clDefault;  // text colour
  int FontSize = 0;              // points; 0 = the view's font size
  bool Bold = false;
};

enum TcxGridGroupSummaryLayout { gslStandard, gslAlignWithColumns, gslAlignWithColumnsAndDistribute };

struct TcxGridTableOptionsView {
  TcxGridGroupSummaryLayout GroupSummaryLayout = gslStandard;
  bool Footer = false;
  bool GroupByBox = true;
  int GroupFooters = 0;  // gfInvisible
};

struct TcxGridTableOptionsSelection {
  bool CellSelect = true;
  bool HideSelection = false;
  bool UnselectFocusedRecordOnExit = true;
  bool InvertSelect = true;
  bool MultiSelect = false;
};

struct TcxGridTableOptionsData {
  bool Editing = true;
};

struct TcxGridTableViewStyles {
  TcxStyle *Group = nullptr;  // not owned
  TcxStyle *Header = nullptr;
  TcxStyle *Footer = nullptr;
};

class TcxGridTableView {
 public:
  explicit TcxGridTableView(TcxGrid *grid) : grid_(grid) {}
  TcxGrid *Control() const { return grid_; }

  TcxGridTableOptionsView OptionsView;
  TcxGridTableOptionsSelection OptionsSelection;
  TcxGridTableOptionsData OptionsData;
  TcxGridTableViewStyles Styles;

  // Events (see the event structures as the view grows).
  std::function<void(TcxGridTableView *sender, TcxGridColumn *column)> OnColumnHeaderClick;
  std::function<void()> OnCustomDrawCell;
  std::function<void()> OnCustomDrawFooterCell;
  std::function<void()> OnCustomDrawGroupSummaryCell;
  std::function<void()> OnCellDblClick;
  std::function<void()> OnFocusedRecordChanged;

 private:
  TcxGrid *grid_;
};

}  // namespace kit
