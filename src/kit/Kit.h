// Start-up and shut-down of the kit. Startup runs inside the loader's notification, so it only
// records the module; what may not run under the loader lock (GDI+, window classes) starts lazily.
#pragma once
#include <windows.h>

namespace kit {

void Startup(HINSTANCE module);
// Clean-up at FreeLibrary: the window classes the kit registered (GDI+ is stopped earlier, by
// StopGdiplus, since it may not be shut down inside the loader's notification).
void Shutdown();
// The module whose resources and window classes the kit uses.
HINSTANCE Module();
// Starts GDI+ on first use (never inside the loader's notification), without its background thread.
bool EnsureGdiplus();
// Shuts GDI+ down when nothing of the kit uses it any more (never inside the loader's notification);
// the next EnsureGdiplus starts it again.
void StopGdiplus();
bool GdiplusRunning();
// Remembers a window class registered by the kit, to unregister it at shut-down.
void RegisteredClass(const wchar_t *name);

}  // namespace kit
