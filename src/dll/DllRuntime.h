// What the C++ run-time linked into Velmora.dll would keep in the host after FreeLibrary.
#pragma once
#include <windows.h>

// Frees the calling thread's thread-local blocks; called by the DLL's entry point when a thread ends.
void ReleaseThreadRuntime();
// Gives back, at FreeLibrary, what the run-time otherwise keeps for the life of the process; called
// by the DLL's entry point after the library's own detach, on the thread that frees the library.
void ReleaseRuntimeAtUnload(HINSTANCE instance);
