// The menu command that opens the settings form of a grid.
#include "grid/GridOlaylari.h"

void TGridEvents::AyarlarClick(kit::TdxBarItem *) {}
