// The menu commands that change the grid settings file (commands/MenuKomutlari.h: save the layout,
// reset to the defaults, switch the date grouping) and the date-grouping walk over the grids.
#pragma once
#include <string>

#include "grid/GridTanimlar.h"

// Sets the date grouping named by tur ("Gün", "Ay", "Yıl") on every date-time column of every grid of
// the list, in list and column order; a missing or empty list, or another kind, changes nothing.
void TarihGruplamaUygula(const GridListesiTipi *liste, const std::wstring &tur);

// The date grouping in force in grid: the kind ("Gün", "Ay", "Yıl") its first date-time column is
// grouped by; for a grid without one, the kind a date-time column would get (its entry's kind, "Gün"
// without an entry). "" when that is none of the three.
std::wstring YururluktekiTarihGruplamasi(kit::TcxGrid &grid);

// The raw-data resource of the default settings file.
inline constexpr const wchar_t *kVarsayilanAyarKaynagi = L"Velmora_Ayarlar";
