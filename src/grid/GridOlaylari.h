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
  void CustomDrawCell(kit::TcxGridTableView *sender, kit::TcxCanvas *aCanvas,
                      kit::TcxGridTableDataCellViewInfo *aViewInfo, bool &aDone);
  void CustomDrawFooterCell(kit::TcxGridTableView *sender, kit::TcxCanvas *aCanvas,
                            kit::TcxGridFooterCellViewInfo *aViewInfo, bool &aDone);
  void CustomDrawGroupSummaryCell(kit::TcxGridTableView *sender, kit::TcxCanvas *aCanvas, kit::TcxGridGroupRow *aRow,
                                  kit::TcxGridColumn *aColumn, kit::TcxDataSummaryItem *aSummaryItem,
                                  kit::TcxGridGroupSummaryCellViewInfo *aViewInfo, bool &aDone);
  void CellDblClick(kit::TcxGridTableView *sender, kit::TcxGridTableDataCellViewInfo *aCellViewInfo,
                    kit::TMouseButton aButton, kit::TShiftState aShift, bool &aHandled);
  void FocusedRecordChanged(kit::TcxGridTableView *sender, kit::TcxCustomGridRecord *aPrevFocusedRecord,
                            kit::TcxCustomGridRecord *aFocusedRecord, bool aNewItemRecordFocusingChanged);
};

// The process-wide handler object, or null.
extern TGridEvents *GridOlaylari;
