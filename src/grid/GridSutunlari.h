// Column set-up.
#pragma once
#include <string>

// Adds a column to the grid at gridIndex; returns its index, or -1.
int GridSutunEkleW(int gridIndex, const std::wstring &caption, const std::wstring &fieldName, unsigned typeCode);
