// Window classes of the kit's own windows. The form kit's classes (forms, panels, splitters) use the
// default window procedure: each control handles its messages through the subclass every kit control
// has. The grid, the column chooser and the radial menu give their class a procedure that hands each
// message to the object that owns the window (ObjectWindowProc).
#pragma once
#include <windows.h>

#include "kit/Dropped.h"

namespace kit {

struct WindowClassInfo {
  const wchar_t *name = nullptr;
  WNDPROC procedure = DefWindowProcW;
  UINT style = CS_DBLCLKS;
  LPCWSTR cursor = IDC_ARROW;
  HBRUSH background = nullptr;
};

// Registers the class once (again after the kit's shut-down unregistered it); the kit records it for
// unregistering at shut-down only when the registration succeeds.
void EnsureWindowClass(const WindowClassInfo &info);
// A class of the form kit: the default window procedure and the button-face background.
void EnsureWindowClass(const wchar_t *name, LPCWSTR cursor = IDC_ARROW);
// The module the kit's window classes are registered for.
HINSTANCE WindowClassModule();

// The window procedure of a class whose every window belongs to one object of T, given as the last
// argument of CreateWindowExW: the window is bound to it at WM_NCCREATE, so the messages sent while
// the window is created reach it too, and (object->*Handle)(hwnd, msg, wp, lp) answers every message
// while the window is bound (the object unbinds it by setting GWLP_USERDATA to 0). No error unwinds
// through the system's frames into the host: an error of any class ends only the message it arose in,
// which then answers 0.
template <class T, LRESULT (T::*Handle)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK ObjectWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lp);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  try {
    if (T *object = reinterpret_cast<T *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
      return (object->*Handle)(hwnd, msg, wp, lp);
  } catch (...) {
    ReportDropped();
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace kit
