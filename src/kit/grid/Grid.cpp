#include "kit/grid/Grid.h"

#include <windowsx.h>

#include <cwctype>

#include "core/Exception.h"
#include "kit/Kit.h"
#include "kit/forms/WindowClass.h"

namespace kit {

namespace {

const wchar_t kGridClass[] = L"TcxGrid";
const wchar_t kSiteClass[] = L"TcxGridSite";

void RegisterClasses() {
  EnsureWindowClass({.name = kGridClass, .procedure = ObjectWindowProc<TcxGrid, &TcxGrid::GridMessage>});
  EnsureWindowClass({.name = kSiteClass,
                     .procedure = ObjectWindowProc<TcxGrid, &TcxGrid::SiteMessage>,
                     .style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW});
}

}  // namespace

TcxGrid::TcxGrid() = default;

TcxGrid::~TcxGrid() { DestroyWindows(); }

void TcxGrid::SetName(const std::wstring &name) {
  if (!IsValidIdentifier(name)) throw core::Exception(L"'" + name + L"' is not a valid component name");
  name_ = name;
}

void TcxGrid::SetParentWindow(HWND parent) {
  if (parent == parent_) return;
  parent_ = parent;
  if (!parent) {
    DestroyWindows();
    return;
  }
  if (hwnd_)
    SetParent(hwnd_, parent);
  else
    CreateWindows();
}

void TcxGrid::CreateWindows() {
  RegisterClasses();
  hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, kGridClass, name_.c_str(),
                          WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0), left_,
                          top_, width_, height_, parent_, nullptr, Module(), this);
  if (!hwnd_) throw core::Exception(L"Cannot create the grid window");
  RECT rc;
  GetClientRect(hwnd_, &rc);
  siteHwnd_ = CreateWindowExW(0, kSiteClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
                              0, rc.right, rc.bottom, hwnd_, nullptr, Module(), this);
  if (siteHwnd_) site_.Attach(siteHwnd_);
}

LRESULT TcxGrid::GridMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SIZE:
      if (HWND site = GetWindow(hwnd, GW_CHILD)) MoveWindow(site, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_NCDESTROY:
      // Destroyed with its host window: the control forgets its windows (and may be freed later).
      if (hwnd_ == hwnd) WindowsDestroyed();
      break;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT TcxGrid::SiteMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (site_.Handle() == hwnd) return site_.Message(msg, wp, lp);
  return DefWindowProcW(hwnd, msg, wp, lp);
}

void TcxGrid::DestroyWindows() {
  if (hwnd_) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    if (siteHwnd_) SetWindowLongPtrW(siteHwnd_, GWLP_USERDATA, 0);
    site_.Attach(nullptr);
    DestroyWindow(hwnd_);
  }
  hwnd_ = siteHwnd_ = nullptr;
}

void TcxGrid::WindowsDestroyed() {
  if (hwnd_) SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  if (siteHwnd_ && IsWindow(siteHwnd_)) SetWindowLongPtrW(siteHwnd_, GWLP_USERDATA, 0);
  site_.Attach(nullptr);
  hwnd_ = siteHwnd_ = nullptr;
}

void TcxGrid::SetVisible(bool v) {
  visible_ = v;
  if (hwnd_) ShowWindow(hwnd_, v ? SW_SHOWNA : SW_HIDE);
}

void TcxGrid::SetLeft(int v) { left_ = v; ApplyBounds(); }
void TcxGrid::SetTop(int v) { top_ = v; ApplyBounds(); }
void TcxGrid::SetWidth(int v) { width_ = v; ApplyBounds(); }
void TcxGrid::SetHeight(int v) { height_ = v; ApplyBounds(); }
void TcxGrid::ApplyBounds() {
  if (hwnd_) MoveWindow(hwnd_, left_, top_, width_ < 0 ? 0 : width_, height_ < 0 ? 0 : height_, TRUE);
}

TcxStyle *TcxGrid::CreateStyle() {
  styles_.push_back(std::make_unique<TcxStyle>());
  return styles_.back().get();
}

TcxGridTableView *TcxGrid::CreateView() {
  views_.push_back(std::make_unique<TcxGridTableView>(this));
  return views_.back().get();
}

TcxGridLevel *TcxGrid::AddLevel() {
  Levels.push_back(std::make_unique<TcxGridLevel>());
  return Levels.back().get();
}

TcxGridTableView *TcxGrid::ActiveView() const { return Levels.empty() ? nullptr : Levels[0]->GridView; }

TcxGrid *TcxGrid::FromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  wchar_t cls[32];
  if (!GetClassNameW(hwnd, cls, 32)) return nullptr;
  if (lstrcmpW(cls, kGridClass) != 0 && lstrcmpW(cls, kSiteClass) != 0) return nullptr;
  return reinterpret_cast<TcxGrid *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

}  // namespace kit
