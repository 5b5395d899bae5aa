// Loading rows from the grid data text (tab-separated lines, the first one holding the type codes).
#pragma once
#include <string>

// Loads the file fileName (a relative name against the current folder) into the grid at gridIndex. The
// file is decoded by its byte-order mark, else in the ANSI code page; type-36 fields stay text.
void GridDosyadanVeriYukleW(int gridIndex, const std::wstring &fileName);
// Loads a NUL-terminated text in the ANSI code page; type-36 fields are read as dates (dd.mm.yyyy).
void GridHafizadanVeriYukleW(int gridIndex, const char *data);
