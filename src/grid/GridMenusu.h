// The popup menu of the grids as the grid layer sees it. The commands layer builds the menus and runs
// their items; it registers both here while the library's static objects are constructed, so every
// grid created later gets its menu. Grid creation, grid destruction, the context popup and the
// menu-item methods of TGridEvents reach the commands only through this registration; without one,
// grids have no menu and the item methods do nothing.
#pragma once
#include <windows.h>

namespace kit {
class TcxGrid;
class TdxBarItem;
}  // namespace kit
class TGridEvents;

struct GridMenusu {
  using Komut = void (*)(kit::TdxBarItem *sender);

  // Builds the radial menu of a grid just created in a window of the host; its items call olaylar.
  void (*Olustur)(HWND anaPencere, kit::TcxGrid *grid, TGridEvents *olaylar) = nullptr;
  // Frees the menus of a grid that is being destroyed.
  void (*GridSilindi)(kit::TcxGrid *grid) = nullptr;
  // Pops the menu built last at a point in screen coordinates; false when there is none to pop.
  bool (*Ac)(POINT ekranNoktasi) = nullptr;

  // The commands behind the menu's items, one per TGridEvents item method of the same name.
  Komut Grafik = nullptr;
  Komut DetayliExcel = nullptr;
  Komut Excel = nullptr;
  Komut TarihGruplama = nullptr;
  Komut Ayarlar = nullptr;
  Komut TabloAyarlariniKaydet = nullptr;
  Komut AyarlariSifirla = nullptr;
};

// The registered menu: all null until the commands layer assigns it. Constant-initialised, so an
// assignment made while other static objects are constructed holds.
extern constinit GridMenusu KayitliMenu;
