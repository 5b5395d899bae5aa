// The per-grid radial popup menu.
#pragma once
#include <windows.h>

#include "kit/grid/Grid.h"
#include "kit/menu/BarManager.h"
#include "kit/menu/RadialMenu.h"

namespace kit {
class TcxImageList;
}
class TGridEvents;

// The radial menu and the bar manager built last, or null: before the first build, and after the
// grid that owns them has been destroyed (until the next build).
extern kit::TdxRibbonRadialMenu *RadyalMenu;
extern kit::TdxBarManager *BarYoneticisi;

// Builds the grid's image list, bar manager and radial menu (the menu built last is the one shown).
// Nothing is built when an argument is null. An error of the library's class (core::Exception) ends
// the build and is dropped, keeping what was built; other errors pass on.
void PopupMenuOlustur(HWND anaPencere, kit::TcxGrid *grid, TGridEvents *olaylar);
// Frees the menu objects owned by grid, which is being destroyed; RadyalMenu and BarYoneticisi are
// cleared when they belong to it.
void PopupMenuGridSilindi(kit::TcxGrid *grid);
// Pops the radial menu built last (RadyalMenu) at a point in screen coordinates; false when there is
// no menu to pop.
bool RadyalMenuyuAc(POINT ekranNoktasi);
// Appends the SVG icon of the library's raw-data resource to the image list; nothing when the
// resource is missing, empty or no SVG.
void IkonYukle(kit::TcxImageList &liste, const wchar_t *kaynakAdi);
