#include "kit/Kit.h"

#include <gdiplus.h>

#include <string>
#include <vector>

namespace kit {

namespace {
HINSTANCE g_module = nullptr;
// GDI+ runs without its background thread: the kit drives GDI+'s notification hook itself, on the
// window thread that started it, so no thread of GDI+ outlives the library or waits on the loader.
ULONG_PTR g_gdiplusToken = 0;
ULONG_PTR g_gdiplusHookToken = 0;
Gdiplus::NotificationUnhookProc g_gdiplusUnhook = nullptr;
std::vector<std::wstring> &Classes() {
  static std::vector<std::wstring> classes;
  return classes;
}
}  // namespace

void Startup(HINSTANCE module) { g_module = module; }

void Shutdown() {
  for (const std::wstring &name : Classes()) UnregisterClassW(name.c_str(), Module());
  Classes().clear();
  // GDI+ may not be shut down inside the loader's notification; StopGdiplus ran when the last grid
  // went. Still running here means the host unloads the library with grids alive: GDI+ is left as it
  // is (it has no thread of its own, so nothing of it runs once the library is gone).
}

HINSTANCE Module() { return g_module ? g_module : GetModuleHandleW(nullptr); }

bool EnsureGdiplus() {
  if (g_gdiplusToken) return true;
  Gdiplus::GdiplusStartupInput input;
  input.SuppressBackgroundThread = TRUE;
  Gdiplus::GdiplusStartupOutput output;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, &output) != Gdiplus::Ok) return false;
  ULONG_PTR hookToken = 0;
  if (!output.NotificationHook || output.NotificationHook(&hookToken) != Gdiplus::Ok) {
    Gdiplus::GdiplusShutdown(token);
    return false;
  }
  g_gdiplusToken = token;
  g_gdiplusHookToken = hookToken;
  g_gdiplusUnhook = output.NotificationUnhook;
  return true;
}

void StopGdiplus() {
  if (!g_gdiplusToken) return;
  if (g_gdiplusUnhook) g_gdiplusUnhook(g_gdiplusHookToken);
  Gdiplus::GdiplusShutdown(g_gdiplusToken);
  g_gdiplusToken = 0;
  g_gdiplusHookToken = 0;
  g_gdiplusUnhook = nullptr;
}

bool GdiplusRunning() { return g_gdiplusToken != 0; }

void RegisteredClass(const wchar_t *name) { Classes().emplace_back(name); }

}  // namespace kit
