// Library attach and detach, and the kit's translation file.
#pragma once
#include <windows.h>

namespace kit { class TcxLocalizer; }

// The routine the entry point hands every loader notification to; returns 1 always.
int DllEntryPoint(HINSTANCE instance, int reason, void *reserved);

// The grid layer's steps of attach and detach: a new, empty grid list at attach; every grid, the list
// and the rest of the grid layer's state destroyed at detach. KatmanlariBagla (dll/Katmanlar.h)
// registers them before the attach routine runs; a step not registered is skipped.
struct GridAdimlari {
  void (*ListeyiYenile)();
  void (*TumunuYokEt)();
};
// The registered steps: null until KatmanlariBagla assigns them.
extern constinit GridAdimlari KayitliGridAdimlari;

extern kit::TcxLocalizer *DilYerellestirici;
void DilDosyasiniYukle();
void DilDosyasiniKapat();
