#include "commands/KomutHedefi.h"

#include <windows.h>

#include "grid/GridTanimlar.h"

namespace {

// The grid whose window (or a window inside it) holds the keyboard focus, or null.
kit::TcxGrid *OdaktakiGrid() {
  for (HWND h = GetFocus(); h; h = GetParent(h))
    if (kit::TcxGrid *grid = kit::TcxGrid::FromHandle(h)) return grid;
  return nullptr;
}

}  // namespace

kit::TcxGrid *KomutAdayi() {
  kit::TcxGrid *aday = AktifGrid;
  if (!aday) aday = OdaktakiGrid();
  if (!GridListesi) return nullptr;
  if (!aday && GridListesi->size() == 1) aday = GridListesi->front();
  return aday;
}

bool KomutHedefiniBul(kit::TcxGrid *&grid, int &index) {
  kit::TcxGrid *aday = KomutAdayi();
  if (!aday) return false;
  for (size_t i = 0; i < GridListesi->size(); ++i) {
    if ((*GridListesi)[i] == aday) {
      grid = aday;
      index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}
