#include "grid/GridAyarlari.h"

void GridAyarlariniYukle(const std::wstring &) {}
