// The menu command that shows a grid's grouped rows as a chart.
#include "grid/GridOlaylari.h"

void TGridEvents::GrafikClick(kit::TdxBarItem *) {}
