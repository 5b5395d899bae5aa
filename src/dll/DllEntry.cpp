// Velmora.dll's entry point: every loader notification goes to DllEntryPoint, the layers connected
// before the first.
#include <windows.h>

#include "dll/Katmanlar.h"
#include "frame/Yukleme.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) KatmanlariBagla();
  return DllEntryPoint(instance, static_cast<int>(reason), reserved);
}
