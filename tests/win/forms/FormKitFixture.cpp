/*
 * Windows helpers shared by the form tests: a host window, user-style selection in list and combo
 * boxes, and placement checks against a monitor's work area. UserSelectsInList and
 * UserSelectsInCombo first set the selection by message, then send the parent the WM_COMMAND
 * notification the system sends for a user's change. Setting the selection by message alone sends
 * no notification. MoveToLowerRight and the LiesInside checks in the tests both take their
 * rectangle from MonitorWorkArea, so a window is placed and checked against the same area.
 */
#include "win/forms/FormKitFixture.h"

namespace formstest {

HostWindow::HostWindow() {
  // A visible, ownerless popup at 100,100, 800 by 600; activating it lets a modal form shown next
  // take it as owner.
  hwnd_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 100, 800, 600, nullptr, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  SetActiveWindow(hwnd_);
}

HostWindow::~HostWindow() { DestroyWindow(hwnd_); }

namespace {
// WM_COMMAND carries the control id in the low word, the notification code in the high word and
// the control's handle in lParam.
void Notify(HWND control, WORD code) {
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}
}  // namespace

void UserSelectsInList(HWND list, int index) {
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  Notify(list, LBN_SELCHANGE);
}

void UserSelectsInCombo(HWND combo, int index) {
  SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  Notify(combo, CBN_SELCHANGE);
}

RECT MonitorWorkArea(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  EXPECT_TRUE(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info));
  return info.rcWork;
}

void MoveToLowerRight(HWND window) {
  const RECT area = MonitorWorkArea(window);
  RECT r{};
  GetWindowRect(window, &r);
  // The new left is area.right minus the window's width: with right 1920 and width 800 that is
  // 1120, so the right edge lands on the area's edge.
  SetWindowPos(window, nullptr, area.right - (r.right - r.left), area.bottom - (r.bottom - r.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  SetActiveWindow(window);
}

testing::AssertionResult LiesInside(const RECT &window, const RECT &area) {
  if (window.left >= area.left && window.top >= area.top && window.right <= area.right && window.bottom <= area.bottom)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "window " << window.left << "," << window.top << " - " << window.right << ","
                                     << window.bottom << " is not inside the work area " << area.left << "," << area.top
                                     << " - " << area.right << "," << area.bottom;
}

std::vector<std::wstring> Entries(const kit::TListBox *list) {
  std::vector<std::wstring> v;
  for (int i = 0; i < list->Count(); ++i) v.push_back(list->Items(i));
  return v;
}

}  // namespace formstest
