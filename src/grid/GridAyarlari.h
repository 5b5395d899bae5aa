// The grid settings file and the settings map.
#pragma once
#include <string>

// Fills the settings map's entry for grid name from the settings file, when that file exists.
void GridAyarlariniYukle(const std::wstring &gridAdi);
