// The menu commands that export a grid to an .xlsx workbook.
#include "grid/GridOlaylari.h"

void TGridEvents::ExcelClick(kit::TdxBarItem *) {}
void TGridEvents::DetayliExcelClick(kit::TdxBarItem *) {}
