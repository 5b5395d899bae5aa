#include "grid/GridOlaylari.h"

TGridEvents *GridOlaylari = nullptr;

void TGridEvents::ColumnHeaderClick(kit::TcxGridTableView *, kit::TcxGridColumn *) {}
void TGridEvents::ContextPopup(void *, POINT, bool &) {}
void TGridEvents::CustomDrawCell(kit::TcxGridTableView *, kit::TcxCanvas *, kit::TcxGridTableDataCellViewInfo *,
                                 bool &) {}
void TGridEvents::CustomDrawFooterCell(kit::TcxGridTableView *, kit::TcxCanvas *, kit::TcxGridFooterCellViewInfo *,
                                       bool &) {}
void TGridEvents::CustomDrawGroupSummaryCell(kit::TcxGridTableView *, kit::TcxCanvas *, kit::TcxGridGroupRow *,
                                             kit::TcxGridColumn *, kit::TcxDataSummaryItem *,
                                             kit::TcxGridGroupSummaryCellViewInfo *, bool &) {}
void TGridEvents::CellDblClick(kit::TcxGridTableView *, kit::TcxGridTableDataCellViewInfo *, kit::TMouseButton,
                               kit::TShiftState, bool &) {}
void TGridEvents::FocusedRecordChanged(kit::TcxGridTableView *, kit::TcxCustomGridRecord *,
                                       kit::TcxCustomGridRecord *, bool) {}
