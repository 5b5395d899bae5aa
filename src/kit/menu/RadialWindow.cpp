// The radial menu's window: its class, its creation and the messages it answers.
#include <windowsx.h>

#include "kit/Kit.h"
#include "kit/menu/RadialMenu.h"

namespace kit {

namespace {

LRESULT CALLBACK RadialMenuProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto *menu = reinterpret_cast<TdxRibbonRadialMenu *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (menu) return menu->Message(msg, wp, lp);
  return DefWindowProcW(hwnd, msg, wp, lp);
}

void RegisterMenuClass() {
  WNDCLASSEXW wc{};
  if (GetClassInfoExW(Module(), TdxRibbonRadialMenu::WindowClass, &wc)) return;
  wc.cbSize = sizeof wc;
  wc.style = CS_DROPSHADOW;
  wc.hInstance = Module();
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpfnWndProc = RadialMenuProc;
  wc.lpszClassName = TdxRibbonRadialMenu::WindowClass;
  if (RegisterClassExW(&wc)) RegisteredClass(TdxRibbonRadialMenu::WindowClass);
}

POINT ClientPoint(LPARAM lp) { return POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}; }

// The keyboard watch: a thread keyboard hook while a menu is shown (at most one menu at a time: the
// mouse capture allows no second). The menu never takes the focus, so its keys are taken here,
// before they reach the window that has it.
HHOOK g_keyboardHook = nullptr;
TdxRibbonRadialMenu *g_keyboardMenu = nullptr;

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
  if (code == HC_ACTION && g_keyboardMenu && MenuKey(key)) {
    const bool released = (flags & (LPARAM{1} << 31)) != 0;
    if (!released) g_keyboardMenu->KeyDown(key);  // may free the menu and end the watch
    return 1;  // neither half of the key press goes on to the focused window
  }
  return CallNextHookEx(g_keyboardHook, code, key, flags);
}

}  // namespace

void TdxRibbonRadialMenu::CreateWindowOnce() {
  if (hwnd_) return;
  RegisterMenuClass();
  hwnd_.reset(CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, WindowClass, L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                              nullptr, Module(), nullptr));
  if (hwnd_) SetWindowLongPtrW(hwnd_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void TdxRibbonRadialMenu::WatchKeyboard(bool on) {
  if (on) {
    g_keyboardMenu = this;
    if (!g_keyboardHook) g_keyboardHook = SetWindowsHookExW(WH_KEYBOARD, KeyboardWatch, nullptr, GetCurrentThreadId());
  } else if (g_keyboardMenu == this) {
    g_keyboardMenu = nullptr;
    if (g_keyboardHook) UnhookWindowsHookEx(g_keyboardHook);
    g_keyboardHook = nullptr;
  }
}

LRESULT TdxRibbonRadialMenu::Message(UINT msg, WPARAM wp, LPARAM lp) {
  HWND h = hwnd_.get();
  switch (msg) {
    case WM_PAINT: {
      PaintScope paint(h);
      const int size = Layout().Size();
      BackBuffer back(paint.dc(), size, size);
      if (back) {
        PaintTo(back.dc());
        BitBlt(paint.dc(), 0, 0, size, size, back.dc(), 0, 0, SRCCOPY);
      } else {
        PaintTo(paint.dc());
      }
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEMOVE: {
      const int hit = HitAt(ClientPoint(lp));
      SetHot(hit >= 0 ? hit : -1);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      // With the capture held, a press anywhere on the screen comes here: one outside the disc
      // closes the menu and goes no further.
      const int hit = HitAt(ClientPoint(lp));
      if (hit == RadialLayout::kNone) CloseUp();
      else if (msg != WM_MBUTTONDOWN) pressed_ = hit;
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
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lp) != h) CloseUp();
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
