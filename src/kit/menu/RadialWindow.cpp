// The radial menu's window: its class, its creation and the messages it answers.
#include <windowsx.h>

#include "kit/Dropped.h"
#include "kit/Kit.h"
#include "kit/forms/WindowClass.h"
#include "kit/menu/RadialMenu.h"

namespace kit {

namespace {

// No exception may unwind through the system's frames into the host: an error of any class in the
// menu or in the command an item runs ends only that message (or that hook call).
void RegisterMenuClass() {
  EnsureWindowClass({.name = TdxRibbonRadialMenu::WindowClass,
                     .procedure = ObjectWindowProc<TdxRibbonRadialMenu, &TdxRibbonRadialMenu::Message>,
                     .style = CS_DROPSHADOW});
}

POINT ClientPoint(LPARAM lp) { return POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}; }

// The input watch: thread hooks while a menu is shown (one menu at a time: a menu that pops up takes
// the watch over). The menu takes neither the focus nor the capture, so its keys are taken here on
// their way to the focused window, and presses elsewhere are seen here on their way to their window.
HHOOK g_keyboardHook = nullptr;
HHOOK g_mouseHook = nullptr;
TdxRibbonRadialMenu *g_watchingMenu = nullptr;

bool MenuKey(WPARAM key) {
  switch (key) {
    case VK_ESCAPE:
    case VK_BACK:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
    case VK_SPACE:
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK KeyboardWatch(int code, WPARAM key, LPARAM flags) {
  if (code == HC_ACTION && g_watchingMenu && MenuKey(key)) {
    const bool released = (flags & (LPARAM{1} << 31)) != 0;
    try {
      if (!released) g_watchingMenu->KeyDown(key);  // may free the menu and end the watch
    } catch (...) {
      kit::ReportDropped();
    }
    return 1;  // neither half of the key press goes on to the focused window
  }
  return CallNextHookEx(g_keyboardHook, code, key, flags);
}

bool ButtonDown(WPARAM msg) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK MouseWatch(int code, WPARAM msg, LPARAM info) {
  const auto *mouse = reinterpret_cast<const MOUSEHOOKSTRUCT *>(info);
  try {
    if (code == HC_ACTION && g_watchingMenu && mouse && ButtonDown(msg)) g_watchingMenu->ButtonDownAt(mouse->pt);
  } catch (...) {
    kit::ReportDropped();
  }
  return CallNextHookEx(g_mouseHook, code, msg, info);  // the press always goes on
}

void Unhook(HHOOK &hook) {
  if (hook) UnhookWindowsHookEx(hook);
  hook = nullptr;
}

}  // namespace

void TdxRibbonRadialMenu::CreateWindowOnce() {
  if (hwnd_) return;
  RegisterMenuClass();
  hwnd_.reset(CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, WindowClass, L"", WS_POPUP, 0, 0, 1,
                              1, nullptr, nullptr, Module(), this));
}

void TdxRibbonRadialMenu::WatchInput(bool on) {
  if (on) {
    if (g_watchingMenu && g_watchingMenu != this) g_watchingMenu->CloseUp();
    g_watchingMenu = this;
    if (!g_keyboardHook) g_keyboardHook = SetWindowsHookExW(WH_KEYBOARD, KeyboardWatch, nullptr, GetCurrentThreadId());
    if (!g_mouseHook) g_mouseHook = SetWindowsHookExW(WH_MOUSE, MouseWatch, nullptr, GetCurrentThreadId());
  } else if (g_watchingMenu == this) {
    g_watchingMenu = nullptr;
    Unhook(g_keyboardHook);
    Unhook(g_mouseHook);
  }
}

LRESULT TdxRibbonRadialMenu::Message(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PaintScope paint(h);
      const int size = Layout().Size();
      BackBuffer back(paint.dc(), size, size);
      if (back) {
        PaintWindow(back.dc());
        BitBlt(paint.dc(), 0, 0, size, size, back.dc(), 0, 0, SRCCOPY);
      } else {
        PaintWindow(paint.dc());
      }
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEMOVE: {
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, h, 0};
      TrackMouseEvent(&track);
      const int hit = HitAt(ClientPoint(lp));
      SetHot(hit >= 0 ? hit : -1);
      return 0;
    }
    case WM_MOUSELEAVE:
      pressed_ = RadialLayout::kNone;
      SetHot(-1);
      return 0;
    case WM_LBUTTONDOWN: {
      const int hit = HitAt(ClientPoint(lp));
      if (hit == RadialLayout::kNone) CloseUp();
      else pressed_ = hit;
      return 0;
    }
    case WM_LBUTTONUP: {
      const int hit = HitAt(ClientPoint(lp));
      const int pressed = pressed_;
      pressed_ = RadialLayout::kNone;
      if (hit != RadialLayout::kNone && hit == pressed) Activate(hit);  // may free the menu
      return 0;
    }
    case WM_KEYDOWN:
      KeyDown(wp);  // may free the menu
      return 0;
    case WM_ACTIVATEAPP:
      if (!wp) CloseUp();  // another program was activated
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      return DefWindowProcW(h, msg, wp, lp);
  }
}

}  // namespace kit
