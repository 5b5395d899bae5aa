#include "kit/Kit.h"

#include <gdiplus.h>

#include <string>
#include <vector>

namespace kit {

namespace {
HINSTANCE g_module = nullptr;
ULONG_PTR g_gdiplusToken = 0;
std::vector<std::wstring> &Classes() {
  static std::vector<std::wstring> classes;
  return classes;
}
}  // namespace

void Startup(HINSTANCE module) { g_module = module; }

void Shutdown() {
  for (const std::wstring &name : Classes()) UnregisterClassW(name.c_str(), Module());
  Classes().clear();
  if (g_gdiplusToken) {
    Gdiplus::GdiplusShutdown(g_gdiplusToken);
    g_gdiplusToken = 0;
  }
}

HINSTANCE Module() { return g_module ? g_module : GetModuleHandleW(nullptr); }

bool EnsureGdiplus() {
  if (g_gdiplusToken) return true;
  Gdiplus::GdiplusStartupInput input;
  return Gdiplus::GdiplusStartup(&g_gdiplusToken, &input, nullptr) == Gdiplus::Ok;
}

void RegisteredClass(const wchar_t *name) { Classes().emplace_back(name); }

}  // namespace kit
