// Loading rows from tab-separated text.
#pragma once
#include <string>

void GridDosyadanVeriYukleW(int gridIndex, const std::wstring &fileName);
void GridHafizadanVeriYukleW(int gridIndex, const char *data);
