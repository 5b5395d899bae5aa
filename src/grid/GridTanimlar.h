// The grids the host creates: the grid list, the active grid, the header and footer texts, and the
// lifecycle routines behind the exports.
#pragma once
#include <windows.h>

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
// Creates the empty list when it is missing.
void GridListesiOlustur();
