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
// no menu to pop. Its check buttons "Gün", "Ay" and "Yıl" first show the date grouping in force in
// the grid that menu commands act on (when there is one).
bool RadyalMenuyuAc(POINT ekranNoktasi);
// Shows a date grouping kind on the check buttons "Gün", "Ay" and "Yıl" of the menu that holds
// dugme: the button of that kind is down, the others are up (all up for another kind). Nothing for a
// button of no menu built here.
void TarihDugmeleriniIsaretle(const kit::TdxBarItem *dugme, const std::wstring &tur);
// Appends the SVG icon of the library's raw-data resource to the image list; nothing when the
// resource is missing, empty or no SVG.
void IkonYukle(kit::TcxImageList &liste, const wchar_t *kaynakAdi);
