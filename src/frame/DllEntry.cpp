// Velmora.dll's entry point: every loader notification goes to DllEntryPoint.
#include <windows.h>

#include "frame/Yukleme.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  return DllEntryPoint(instance, static_cast<int>(reason), reserved);
}
