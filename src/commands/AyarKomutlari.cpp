// The menu commands that change the grid settings file: save the layout, reset to the defaults,
// switch the date grouping.
#include "grid/GridOlaylari.h"

void TGridEvents::TabloAyarlariniKaydetClick(kit::TdxBarItem *) {}
void TGridEvents::AyarlariSifirlaClick(kit::TdxBarItem *) {}
void TGridEvents::TarihGruplamaClick(kit::TdxBarItem *) {}
