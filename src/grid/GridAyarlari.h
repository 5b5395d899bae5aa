// The grid settings of the settings file "Velmora_Ayarlari.ini", held per grid name in the process-wide
// settings map.
#pragma once
#include <string>

#include "core/settings/GridAyarlari.h"

// Grid name (compared exactly, letter case included) -> its settings. Entries are made only by
// GridAyarlariniYukle and never removed while the library is loaded.
extern core::GridAyarHaritasi GridAyarHaritasi;

// Creates or replaces the entry of gridAdi from the settings file in the host program's folder, when that
// file exists. An error in opening or reading the file passes on (core::Exception); an error in the values
// (a colour text that is no colour) ends the reading and keeps the entry the map held; it is shown to
// nobody and only written to the debugger output.
void GridAyarlariniYukle(const std::wstring &gridAdi);

// The entry of a grid name, or null (readers then use the defaults of a default GridAyarlari).
// Entries are replaced in place and never removed, so the pointer stays valid.
core::GridAyarlari *GridAyarlariniBul(const std::wstring &gridAdi);
