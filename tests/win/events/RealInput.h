// Real mouse and keyboard input for window tests: the cursor is placed and the buttons pressed with
// SendInput, so the input goes through the system's queue (and its mouse hooks) like a user's.
#pragma once
#include <windows.h>

#include <cstdlib>
#include <functional>

namespace realinput {

// The display's one cursor and keyboard are shared by every Wine program on the machine: a test that
// sends real input holds this lock (a named mutex of the Wine server) while it runs.
class InputLock {
 public:
  // A holder that dies leaves the mutex abandoned, which counts as released; a hang is for the test
  // run's time limit to catch.
  InputLock() : mutex_(CreateMutexW(nullptr, FALSE, L"VelmoraRealInput")) {
    if (mutex_) WaitForSingleObject(mutex_, INFINITE);
  }
  ~InputLock() {
    if (mutex_) {
      ReleaseMutex(mutex_);
      CloseHandle(mutex_);
    }
  }
  InputLock(const InputLock &) = delete;
  InputLock &operator=(const InputLock &) = delete;

 private:
  HANDLE mutex_;
};

// Dispatches the thread's queued messages until pred holds or about ten seconds have passed;
// returns pred's last value. The limit only ends a wait that would never succeed: an emulated
// 32-bit Wine on a busy machine can take seconds to deliver input.
inline bool PumpUntil(const std::function<bool()> &pred, DWORD limitMs = 10000) {
  DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (pred && pred()) return true;
    if (GetTickCount() - start > limitMs) {
      // What arrived during the last pause is dispatched too.
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      return pred ? pred() : true;
    }
    Sleep(5);
  }
}

// Dispatches whatever arrives during ms milliseconds.
inline void Pump(DWORD ms = 100) { PumpUntil(nullptr, ms); }

// Shows a top-level window for input. It is shown without activation: Wine then maps it (unless it
// has a caption) as a window that no window manager handles, and hiding or destroying it later does
// not wait for one.
inline void Show(HWND top) {
  ShowWindow(top, SW_SHOWNOACTIVATE);
  UpdateWindow(top);
  Pump(50);
}

enum class Button { Left, Right, Middle };

// Presses and releases a button in one go, so that a modal loop started by the press (a scroll bar,
// a menu) finds the release already queued.
inline void SendClick(Button button) {
  INPUT in[2]{};
  in[0].type = in[1].type = INPUT_MOUSE;
  switch (button) {
    case Button::Left: in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN; in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP; break;
    case Button::Right: in[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN; in[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP; break;
    case Button::Middle:
      in[0].mi.dwFlags = MOUSEEVENTF_MIDDLEDOWN;
      in[1].mi.dwFlags = MOUSEEVENTF_MIDDLEUP;
      break;
  }
  SendInput(2, in, sizeof in[0]);
}

// Places the cursor at screen point p and waits until it stands there.
inline void MoveCursor(POINT p) {
  SetCursorPos(p.x, p.y);
  PumpUntil([p] {
    POINT at;
    return GetCursorPos(&at) && at.x == p.x && at.y == p.y;
  });
  Pump(20);
}

// Places the cursor at screen point p and clicks there; the messages are dispatched before it returns.
// A click soon after another one at the same place would make a double-click: it waits that out.
inline void ClickAt(POINT p, Button button = Button::Left) {
  static DWORD lastTime = 0;
  static POINT lastPoint{-10000, -10000};
  if (std::abs(p.x - lastPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
      std::abs(p.y - lastPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK)) {
    DWORD since = GetTickCount() - lastTime;
    if (since <= GetDoubleClickTime()) Pump(GetDoubleClickTime() - since + 50);
  }
  MoveCursor(p);
  SendClick(button);
  lastTime = GetTickCount();
  lastPoint = p;
  Pump(60);
}

// Clicks at a point given in window's client coordinates (the centre when none is given).
inline void ClickIn(HWND window, Button button = Button::Left, POINT client = {-1, -1}) {
  if (client.x < 0) {
    RECT rc;
    GetClientRect(window, &rc);
    client = {rc.right / 2, rc.bottom / 2};
  }
  ClientToScreen(window, &client);
  ClickAt(client, button);
}

// Clicks on the middle of the title bar of a child window with a caption (top-level frames belong to
// the X server's window manager, when there is one, and are no Windows windows).
inline void ClickTitle(HWND child, Button button) {
  RECT rc;
  GetWindowRect(child, &rc);
  ClickAt({(rc.left + rc.right) / 2, rc.top + GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION) / 2},
          button);
}

// Holds or releases a key through the system's input queue.
inline void SendKey(WORD vk, bool down) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &in, sizeof in);
}

}  // namespace realinput
