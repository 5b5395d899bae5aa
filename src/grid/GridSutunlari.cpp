#include "grid/GridSutunlari.h"

#include "grid/GridTanimlar.h"

int GridSutunEkleW(int gridIndex, const std::wstring &, const std::wstring &, unsigned) {
  if (!GridAl(gridIndex)) return -1;
  return -1;
}
