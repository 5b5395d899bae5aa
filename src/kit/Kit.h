// Start-up and shut-down of the kit. Startup runs inside the loader's notification, so it only
// records the module; what may not run under the loader lock (GDI+, window classes) starts lazily.
#pragma once
#include <windows.h>

namespace kit {

void Startup(HINSTANCE module);
// Full clean-up at FreeLibrary: GDI+ and the window classes the kit registered.
void Shutdown();
// The module whose resources and window classes the kit uses.
HINSTANCE Module();
// Starts GDI+ on first use (never inside the loader's notification).
bool EnsureGdiplus();
// Remembers a window class registered by the kit, to unregister it at shut-down.
void RegisteredClass(const wchar_t *name);

}  // namespace kit
