// The menu commands that change the grid settings file (methods of TGridEvents: save the layout,
// reset to the defaults, switch the date grouping) and the date-grouping walk over the grids.
#pragma once
#include <string>

#include "grid/GridTanimlar.h"

// Sets the date grouping named by tur ("Gün", "Ay", "Yıl") on every date-time column of every grid of
// the list, in list and column order; a missing or empty list, or another kind, changes nothing.
void TarihGruplamaUygula(const GridListesiTipi *liste, const std::wstring &tur);

// The raw-data resource of the default settings file.
inline constexpr const wchar_t *kVarsayilanAyarKaynagi = L"Velmora_Ayarlar";
