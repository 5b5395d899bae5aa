// The per-grid radial popup menu.
#pragma once
#include <windows.h>

#include "kit/grid/Grid.h"

class TGridEvents;

// Builds the grid's image list, bar manager and radial menu (the menu built last is the one shown).
void PopupMenuOlustur(HWND anaPencere, kit::TcxGrid *grid, TGridEvents *olaylar);
// Forgets the menu objects owned by grid, which is being destroyed.
void PopupMenuGridSilindi(kit::TcxGrid *grid);
// Pops the radial menu built last (RadyalMenu) at a point in screen coordinates; false when there is
// no menu to pop.
bool RadyalMenuyuAc(POINT ekranNoktasi);
