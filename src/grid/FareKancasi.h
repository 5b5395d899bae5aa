// The thread mouse hook that gives a clicked grid the keyboard focus and closes stray popups.
#pragma once
#include <windows.h>

void FareKancasiKur(HWND kokPencere);
void FareKancasiKaldir();
