// TGridEvents: the one handler object whose methods receive the events of every grid and the clicks
// of every popup-menu item.
#pragma once
#include <windows.h>

#include "kit/grid/Grid.h"

class TGridEvents {
 public:
  // Grid events.
  void ColumnHeaderClick(kit::TcxGridTableView *sender, kit::TcxGridColumn *column);
  void ContextPopup(void *sender, POINT mousePos, bool &handled);
  void CustomDrawCell();
  void CustomDrawFooterCell();
  void CustomDrawGroupSummaryCell();
  void CellDblClick();
  void FocusedRecordChanged();
};

// The process-wide handler object, or null.
extern TGridEvents *GridOlaylari;
