// The popup menu of the grids as the grid layer sees it. The commands layer builds the menus and runs
// their items; KatmanlariBagla (dll/Katmanlar.h) registers both here before the attach routine runs,
// so every grid created later gets its menu. Grid creation, grid destruction, the context popup and the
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
  void (*Olustur)(HWND anaPencere, kit::TcxGrid *grid, TGridEvents *olaylar);
  // Frees the menus of a grid that is being destroyed.
  void (*GridSilindi)(kit::TcxGrid *grid);
  // Pops the menu built last at a point in screen coordinates; false when there is none to pop.
  bool (*Ac)(POINT ekranNoktasi);

  // The commands behind the menu's items, one per TGridEvents item method of the same name.
  Komut Grafik;
  Komut DetayliExcel;
  Komut Excel;
  Komut TarihGruplama;
  Komut Ayarlar;
  Komut TabloAyarlariniKaydet;
  Komut AyarlariSifirla;
};

// The registered menu: all null until KatmanlariBagla assigns it.
extern constinit GridMenusu KayitliMenu;
