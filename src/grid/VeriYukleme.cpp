#include "grid/VeriYukleme.h"

void GridDosyadanVeriYukleW(int, const std::wstring &) {}
void GridHafizadanVeriYukleW(int, const char *) {}
