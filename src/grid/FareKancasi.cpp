#include "grid/FareKancasi.h"

void FareKancasiKur(HWND) {}
void FareKancasiKaldir() {}
