#include "grid/GridOlaylari.h"

TGridEvents *GridOlaylari = nullptr;

void TGridEvents::ColumnHeaderClick(kit::TcxGridTableView *, kit::TcxGridColumn *) {}
void TGridEvents::ContextPopup(void *, POINT, bool &) {}
void TGridEvents::CustomDrawCell() {}
void TGridEvents::CustomDrawFooterCell() {}
void TGridEvents::CustomDrawGroupSummaryCell() {}
void TGridEvents::CellDblClick() {}
void TGridEvents::FocusedRecordChanged() {}
