// Library attach and detach, and the kit's translation file.
#pragma once
#include <windows.h>

namespace kit { class TcxLocalizer; }

// The routine the entry point hands every loader notification to; returns 1 always.
int DllEntryPoint(HINSTANCE instance, int reason, void *reserved);

// The module whose resources the library reads (the DLL, or the test program that links the code).
HINSTANCE KutuphaneModulu();

extern kit::TcxLocalizer *DilYerellestirici;
void DilDosyasiniYukle();
void DilDosyasiniKapat();
