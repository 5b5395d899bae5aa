// Library attach and detach, and the kit's translation file.
#pragma once
#include <windows.h>

namespace kit { class TcxLocalizer; }

// The routine the entry point hands every loader notification to; returns 1 always.
int DllEntryPoint(HINSTANCE instance, int reason, void *reserved);

// The grid layer's steps of attach and detach: a new, empty grid list at attach; every grid, the list
// and the rest of the grid layer's state destroyed at detach. The grid layer registers them while the
// library's static objects are constructed; a step not registered is skipped.
struct GridAdimlari {
  void (*ListeyiYenile)() = nullptr;
  void (*TumunuYokEt)() = nullptr;
};
// The registered steps: null until the grid layer assigns them. Constant-initialised, so an
// assignment made while other static objects are constructed holds.
extern constinit GridAdimlari KayitliGridAdimlari;

extern kit::TcxLocalizer *DilYerellestirici;
void DilDosyasiniYukle();
void DilDosyasiniKapat();
