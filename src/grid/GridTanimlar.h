// The grids the host creates: the grid list, the active grid, the header and footer texts, and the
// lifecycle routines behind the exports.
#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kit/grid/Grid.h"

using GridListesiTipi = std::vector<kit::TcxGrid *>;

// The grid list (positions are the host's grid indexes), or null when missing.
extern GridListesiTipi *GridListesi;
// The grid that menu commands and the forms act on; may have left the list (check with GridListedeMi).
extern kit::TcxGrid *AktifGrid;
// What AktifGrid points at once its grid has been destroyed.
extern kit::TcxGrid *const SilinmisGrid;

struct UstAltBilgi {
  std::wstring UstBilgi;
  std::wstring AltBilgi;
};
extern std::map<int, UstAltBilgi> UstAltBilgiler;

int GridOlusturW(HWND parent, const std::wstring &name, int top, int left, int width, int height);
void GridKonumlandirW(int index, int top, int left, int width, int height);
void GridUstAltBilgiAyarlaW(int index, const std::wstring &header, const std::wstring &footer);
void GridYokEtW(HWND parent);
void GridSil(int index);
void TumGirileriYokEtW();
// Stops GDI+ once no grid is left (it starts again with the next grid that paints an icon). The
// exports call it after destroying grids; never the loader's notification, where GDI+ may not stop.
void SonGridGittiyseGdiplusDurdur();

// The grid at index, or null for an invalid index or a missing list.
kit::TcxGrid *GridAl(int index);
// Whether grid is an element of the grid list.
bool GridListedeMi(const kit::TcxGrid *grid);

// A grid's number: given when GridOlustur lists the grid and never given to another grid while the
// library is loaded. A grid created after another was destroyed may get its address, never its
// number, so whatever outlives a modal wait (a dialog, a form, a message box) keeps the number and
// looks the grid up again afterwards. 0 is no grid.
using GridNumarasi = std::uint64_t;
// The number of a listed grid; 0 for null or a grid that is not in the grid list.
GridNumarasi GridNumarasiAl(const kit::TcxGrid *grid);
// The listed grid with that number, or null once it has left the list; index, when given, gets its
// position.
kit::TcxGrid *NumaraliGrid(GridNumarasi numara, int *index = nullptr);
// Creates the empty list when it is missing.
void GridListesiOlustur();
// Replaces the grid list with a new, empty one (the attach step; every grid is destroyed before).
void GridListesiniYenile();
