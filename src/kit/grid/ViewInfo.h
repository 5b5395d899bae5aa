// What the table view's events hand to their handlers: the record (row) a cell belongs to and the
// view information of the cell painted or clicked, plus the mouse button and shift state types.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Variant.h"
#include "core/data/Summary.h"
#include "kit/grid/Canvas.h"

namespace kit {

class TcxGridTableView;
class TcxGridColumn;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateFlag : std::uint16_t {
  ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64
};
using TShiftState = std::uint16_t;  // a set of TShiftStateFlag bits

// The kinds of rows a table view shows.
enum class TcxGridRowKind : std::uint8_t { Data, Group, GroupFooter };

// One row of the view, as events see it. A handler may keep nothing of it beyond the call.
struct TcxCustomGridRecord {
  TcxGridTableView *GridView = nullptr;
  TcxGridRowKind Kind = TcxGridRowKind::Data;
  int Index = -1;           // position among the rows shown
  int RecordIndex = -1;     // data row: its record; group row: the first record of its group
  int DataGroupIndex = -1;  // group row: its group; data row: its deepest group, or -1
  int Level = 0;
  bool Expanded = false;    // group rows
  bool Focused = false;
  bool Selected = false;
  bool IsGroup() const { return Kind == TcxGridRowKind::Group; }
};
using TcxGridGroupRow = TcxCustomGridRecord;

// A data cell: painted (OnCustomDrawCell) or double-clicked (OnCellDblClick).
struct TcxGridTableDataCellViewInfo {
  TcxCustomGridRecord *GridRecord = nullptr;
  TcxGridColumn *Item = nullptr;  // the column
  core::Variant Value;
  std::wstring Text;  // the value as the column displays it
  RECT Bounds{};
  bool Selected = false;
  bool Focused = false;  // the cell's record is the focused record
  TAlignment AlignmentHorz = taLeftJustify;
};

// A cell of the footer or of a group footer (OnCustomDrawFooterCell).
struct TcxGridFooterCellViewInfo {
  TcxGridColumn *Column = nullptr;
  core::TcxDataSummaryItem *SummaryItem = nullptr;
  TcxCustomGridRecord *GridRecord = nullptr;  // the group footer row; null in the view's footer
  std::wstring Text;
  RECT Bounds{};
  TAlignment AlignmentHorz = taRightJustify;  // a handler may change it before the grid paints
};

// A group summary value shown under its column in a group row (OnCustomDrawGroupSummaryCell).
struct TcxGridGroupSummaryCellViewInfo {
  std::wstring Text;  // the summary value, formatted
  RECT Bounds{};
  TAlignment AlignmentHorz = taRightJustify;
};

// A column header as laid out on the screen.
struct TcxGridColumnHeaderViewInfo {
  TcxGridColumn *Column = nullptr;
  RECT Bounds{};
};

// The parts of the view's current layout that handlers may read.
struct TcxGridTableViewInfo {
  bool HeaderVisible = false;
  std::vector<TcxGridColumnHeaderViewInfo> HeaderViewInfo;  // the shown headers, left to right
};

}  // namespace kit
