// TGridEvents: the one handler object whose methods receive the events of every grid and the clicks
// of every popup-menu item.
#pragma once
#include <windows.h>

#include "kit/grid/Grid.h"

namespace kit {
class TdxBarItem;
}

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

  // Popup-menu commands; the sender is the clicked menu item. Each runs the command registered for it
  // (grid/GridMenusu.h), nothing when none is.
  void GrafikClick(kit::TdxBarItem *sender);
  void DetayliExcelClick(kit::TdxBarItem *sender);
  void ExcelClick(kit::TdxBarItem *sender);
  void TarihGruplamaClick(kit::TdxBarItem *sender);
  void AyarlarClick(kit::TdxBarItem *sender);
  void TabloAyarlariniKaydetClick(kit::TdxBarItem *sender);
  void AyarlariSifirlaClick(kit::TdxBarItem *sender);
};

// The process-wide handler object, or null.
extern TGridEvents *GridOlaylari;
