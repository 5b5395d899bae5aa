// The radial menu's state: popping up and closing, the ring shown, the highlight and what a click
// does. Its window is in RadialWindow.cpp, its painting in RadialPaint.cpp.
#include "kit/menu/RadialMenu.h"

#include <algorithm>

namespace kit {

TdxRibbonRadialMenu::TdxRibbonRadialMenu() = default;

TdxRibbonRadialMenu::~TdxRibbonRadialMenu() {
  *alive_ = false;
  CloseUp();
  Screen().RemoveForm(this);
  if (hwnd_) SetWindowLongPtrW(hwnd_.get(), GWLP_USERDATA, 0);
}

RadialLayout TdxRibbonRadialMenu::Layout() const {
  return RadialLayout(static_cast<int>(ShownItems().size()), dpi_);
}

void TdxRibbonRadialMenu::Popup(int x, int y) {
  CreateWindowOnce();
  HWND h = hwnd_.get();
  if (!h) return;
  {
    WindowDC screen(nullptr);
    if (screen.dc()) dpi_ = GetDeviceCaps(screen.dc(), LOGPIXELSY);
  }
  sub_ = nullptr;
  hot_ = -1;
  pressed_ = RadialLayout::kNone;
  const int size = Layout().Size();
  RECT area{x - size / 2, y - size / 2, x - size / 2 + size, y - size / 2 + size};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (GetMonitorInfoW(MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST), &monitor)) {
    const RECT &m = monitor.rcMonitor;
    OffsetRect(&area, std::max<LONG>(0, m.left - area.left) - std::max<LONG>(0, area.right - m.right),
               std::max<LONG>(0, m.top - area.top) - std::max<LONG>(0, area.bottom - m.bottom));
  }
  if (IsWindowVisible(h)) {
    // A menu that moves takes the screen under its new place without itself on it.
    SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(nullptr, &area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  TakeBackdrop(area);
  SetWindowPos(h, HWND_TOPMOST, area.left, area.top, size, size, SWP_NOACTIVATE);
  SetWindowRgn(h, CreateEllipticRgn(0, 0, size + 1, size + 1), FALSE);  // the window owns the region
  InvalidateRect(h, nullptr, FALSE);
  if (!IsWindowVisible(h)) {
    Screen().AddForm(this);
    ShowWindow(h, SW_SHOWNOACTIVATE);
  }
  WatchInput(true);
  UpdateWindow(h);
}

void TdxRibbonRadialMenu::CloseUp() {
  HWND h = hwnd_.get();
  Screen().RemoveForm(this);
  if (closing_) return;
  WatchInput(false);
  if (!h || !IsWindowVisible(h)) return;
  closing_ = true;
  ShowWindow(h, SW_HIDE);
  sub_ = nullptr;
  hot_ = -1;
  pressed_ = RadialLayout::kNone;
  closing_ = false;
}

TdxBarItem *TdxRibbonRadialMenu::HotItem() const {
  const auto &items = ShownItems();
  return hot_ >= 0 && hot_ < static_cast<int>(items.size()) ? items[static_cast<size_t>(hot_)] : nullptr;
}

int TdxRibbonRadialMenu::HitAt(POINT client) const { return Layout().HitTest(client); }

TdxBarItem *TdxRibbonRadialMenu::ItemAt(POINT screen) const {
  if (!Showing()) return nullptr;
  ScreenToClient(hwnd_.get(), &screen);
  const int hit = HitAt(screen);
  return hit >= 0 ? ShownItems()[static_cast<size_t>(hit)] : nullptr;
}

bool TdxRibbonRadialMenu::ItemPoint(const std::wstring &caption, POINT &screen) const {
  const auto &items = ShownItems();
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i] || items[i]->Caption != caption) continue;
    POINT p = Layout().SegmentMiddle(static_cast<int>(i));
    if (hwnd_) ClientToScreen(hwnd_.get(), &p);
    screen = p;
    return true;
  }
  return false;
}

POINT TdxRibbonRadialMenu::CentrePoint() const {
  POINT p = Layout().Centre();
  if (hwnd_) ClientToScreen(hwnd_.get(), &p);
  return p;
}

void TdxRibbonRadialMenu::ButtonDownAt(POINT screen) {
  HWND h = hwnd_.get();
  if (!Showing()) return;
  ScreenToClient(h, &screen);
  if (HitAt(screen) == RadialLayout::kNone) CloseUp();
}

void TdxRibbonRadialMenu::ClickAt(POINT screen) {
  HWND h = hwnd_.get();
  if (!Showing()) return;
  ButtonDownAt(screen);
  if (!Showing()) return;
  ScreenToClient(h, &screen);
  const LPARAM at = MAKELPARAM(static_cast<short>(screen.x), static_cast<short>(screen.y));
  auto alive = alive_;
  SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, at);
  if (*alive && IsWindow(h) && IsWindowVisible(h)) SendMessageW(h, WM_LBUTTONUP, 0, at);
}

bool TdxRibbonRadialMenu::ClickItem(const std::wstring &caption) {
  POINT p;
  if (!Showing() || !ItemPoint(caption, p)) return false;
  ClickAt(p);
  return true;
}

void TdxRibbonRadialMenu::SetHot(int index) {
  if (index == hot_) return;
  hot_ = index;
  if (hwnd_) InvalidateRect(hwnd_.get(), nullptr, FALSE);
}

void TdxRibbonRadialMenu::ShowRing(TdxBarSubItem *sub) {
  sub_ = sub;
  hot_ = -1;
  pressed_ = RadialLayout::kNone;
  if (hwnd_) InvalidateRect(hwnd_.get(), nullptr, FALSE);
}

void TdxRibbonRadialMenu::Activate(int hit) {
  if (hit == RadialLayout::kCentre) {
    if (sub_) ShowRing(nullptr);
    else CloseUp();
    return;
  }
  const auto &items = ShownItems();
  if (hit < 0 || hit >= static_cast<int>(items.size()) || !items[static_cast<size_t>(hit)]) return;
  TdxBarItem *item = items[static_cast<size_t>(hit)];
  if (auto *sub = dynamic_cast<TdxBarSubItem *>(item)) ShowRing(sub);
  else CloseUp();
  // The handler may free the menu, its items or both; nothing is touched after it.
  item->Click();
}

bool TdxRibbonRadialMenu::KeyDown(WPARAM key) {
  const int count = static_cast<int>(ShownItems().size());
  switch (key) {
    case VK_ESCAPE:
      CloseUp();
      return true;
    case VK_BACK:
      Activate(RadialLayout::kCentre);
      return true;
    case VK_RIGHT:
    case VK_DOWN:
      if (count > 0) SetHot(hot_ < 0 ? 0 : (hot_ + 1) % count);
      return true;
    case VK_LEFT:
    case VK_UP:
      if (count > 0) SetHot(hot_ < 0 ? count - 1 : (hot_ + count - 1) % count);
      return true;
    case VK_RETURN:
    case VK_SPACE:
      if (hot_ >= 0) Activate(hot_);  // may free the menu
      return true;
    default:
      return false;
  }
}

}  // namespace kit
