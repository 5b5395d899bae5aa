#include "kit/forms/WindowClass.h"

#include "kit/Kit.h"

namespace kit {

HINSTANCE WindowClassModule() { return Module(); }

void EnsureWindowClass(const WindowClassInfo &info) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  if (GetClassInfoExW(WindowClassModule(), info.name, &wc)) return;
  wc = WNDCLASSEXW{};
  wc.cbSize = sizeof(wc);
  wc.style = info.style;
  wc.lpfnWndProc = info.procedure;
  wc.hInstance = WindowClassModule();
  wc.hCursor = LoadCursorW(nullptr, info.cursor);
  wc.hbrBackground = info.background;
  wc.lpszClassName = info.name;
  if (RegisterClassExW(&wc)) RegisteredClass(info.name);
}

void EnsureWindowClass(const wchar_t *name, LPCWSTR cursor) {
  EnsureWindowClass(WindowClassInfo{.name = name,
                                    .cursor = cursor,
                                    .background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1))});
}

}  // namespace kit
