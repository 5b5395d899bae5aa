// The thread mouse hook: a left button press on a grid window gives that window the keyboard focus,
// and a right button press outside the popup and customization forms first closes every open popup
// of the library. The hook only looks: every message goes on to its window.
#pragma once
#include <windows.h>

// The installed hook, or null.
extern HHOOK FareKancasi;

// Installs the hook for the thread that owns window, unless one is installed already.
void FareKancasiKur(HWND pencere);
// Removes the hook when one is installed.
void FareKancasiKaldir();
LRESULT CALLBACK FareKancasiProc(int kod, WPARAM mesaj, LPARAM kayit);

// The window or one of its parents is a grid window (class name containing "tcxgridsite" or "tcxgrid").
bool GridPenceresindeMi(HWND pencere);
// The window is a shown popup or customization form of the screen, or lies inside one.
bool PopupFormundaMi(HWND pencere);
// Closes the filter drop-downs, column customization forms and in-place editors of every grid, then
// closes or hides every shown popup and customization form of the screen.
void AcikPopuplariKapat();
