// Velmora.dll's entry point: every loader notification goes to DllEntryPoint, the layers connected
// before the first; at FreeLibrary the C++ run-time then gives back what it would keep for the life
// of the process.
#include <windows.h>

#include "dll/DllRuntime.h"
#include "dll/Katmanlar.h"
#include "frame/Yukleme.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) KatmanlariBagla();
  const BOOL result = DllEntryPoint(instance, static_cast<int>(reason), reserved);
  // At process termination (reserved set) the process's memory and handles go with it anyway.
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr) ReleaseRuntimeAtUnload(instance);
  if (reason == DLL_THREAD_DETACH) ReleaseThreadRuntime();
  return result;
}
