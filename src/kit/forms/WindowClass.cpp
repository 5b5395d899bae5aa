#include "kit/forms/WindowClass.h"

#include "kit/Kit.h"

namespace kit {

HINSTANCE WindowClassModule() { return Module(); }

void EnsureWindowClass(const wchar_t *name, LPCWSTR cursor) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  if (GetClassInfoExW(WindowClassModule(), name, &wc)) return;
  wc = WNDCLASSEXW{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = WindowClassModule();
  wc.hCursor = LoadCursorW(nullptr, cursor);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  wc.lpszClassName = name;
  if (RegisterClassExW(&wc)) RegisteredClass(name);
}

}  // namespace kit
