#include "kit/grid/Customization.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/Dropped.h"
#include "kit/Kit.h"
#include "kit/Localizer.h"
#include "kit/forms/WindowClass.h"
#include "kit/grid/Grid.h"
#include "kit/grid/TableView.h"

namespace kit {

namespace {

void RegisterFormClass() {
  EnsureWindowClass({.name = TcxGridCustomizationForm::WindowClass,
                     .procedure = ObjectWindowProc<TcxGridCustomizationForm, &TcxGridCustomizationForm::Message>,
                     .background = GetSysColorBrush(COLOR_BTNFACE)});
}

constexpr int kListId = 1;

int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

}  // namespace

TcxGridCustomizationForm::TcxGridCustomizationForm(TcxGridTableView &view) : view_(view) {
  RegisterFormClass();
  HWND site = view.Control() ? view.Control()->SiteHandle() : nullptr;
  HWND owner = site ? GetAncestor(site, GA_ROOT) : nullptr;
  dpi_ = view.Control() ? view.Control()->Site().Dpi() : 96;
  RECT at{0, 0, 0, 0};
  if (site) GetWindowRect(site, &at);
  int w = Scaled(180, dpi_), h = Scaled(260, dpi_);
  hwnd_.reset(CreateWindowExW(WS_EX_TOOLWINDOW, WindowClass, Localize(L"sColumnChooser", L"Customize").c_str(),
                              WS_POPUP | WS_BORDER | WS_CLIPCHILDREN, std::max<LONG>(at.right - w - 8, at.left),
                              at.top + Scaled(60, dpi_), w, h, owner, nullptr, Module(), this));
  if (!hwnd_) return;
  Screen().AddForm(this);
  list_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 0, 0, 0, hwnd_.get(),
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), Module(), nullptr);
  if (list_) {
    SetWindowLongPtrW(list_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    listProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProc)));
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  }
  Arrange();
  Refresh();
  ShowWindow(hwnd_.get(), SW_SHOWNOACTIVATE);
}

TcxGridCustomizationForm::~TcxGridCustomizationForm() {
  Screen().RemoveForm(this);
  if (GetCapture() && (GetCapture() == hwnd_.get() || GetCapture() == list_)) ReleaseCapture();
  if (list_) {
    if (listProc_) SetWindowLongPtrW(list_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listProc_));
    SetWindowLongPtrW(list_, GWLP_USERDATA, 0);
  }
  if (hwnd_) SetWindowLongPtrW(hwnd_.get(), GWLP_USERDATA, 0);
}

RECT TcxGridCustomizationForm::TitleRect() const {
  RECT rc{};
  if (hwnd_) GetClientRect(hwnd_.get(), &rc);
  rc.bottom = std::min<LONG>(rc.bottom, Scaled(20, dpi_));
  return rc;
}

RECT TcxGridCustomizationForm::CloseButtonRect() const {
  RECT t = TitleRect();
  int side = t.bottom - t.top;
  return RECT{std::max<LONG>(t.left, t.right - side), t.top, t.right, t.bottom};
}

namespace {

std::wstring HintText(bool listEmpty) {
  return listEmpty ? Localize(L"sColumnChooserHint", L"Drag a column header here to hide it")
                   : Localize(L"sColumnChooserShowHint",
                              L"Drag a column onto the headers, or double-click it, to show it again");
}

}  // namespace

// The hint's height below the list: as tall as its lines need at the window's width, every line whole.
int TcxGridCustomizationForm::HintHeight() const {
  RECT rc{};
  if (hwnd_) GetClientRect(hwnd_.get(), &rc);
  RECT text{0, 0, std::max<LONG>(rc.right - 2 * Scaled(6, dpi_), 1), 0};
  WindowDC dc(hwnd_.get());
  SelectObjectScope font(dc.dc(), GetStockObject(DEFAULT_GUI_FONT));
  const std::wstring hint = HintText(false);
  DrawTextW(dc.dc(), hint.c_str(), -1, &text, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  return std::max<int>(Scaled(44, dpi_), text.bottom - text.top + 2 * Scaled(4, dpi_));
}

RECT TcxGridCustomizationForm::HintRect() const {
  RECT rc{};
  if (hwnd_) GetClientRect(hwnd_.get(), &rc);
  const LONG title = TitleRect().bottom;
  if (!list_ || !IsWindowVisible(list_)) return RECT{rc.left, title, rc.right, rc.bottom};
  return RECT{rc.left, std::max<LONG>(title, rc.bottom - HintHeight()), rc.right, rc.bottom};
}

void TcxGridCustomizationForm::Arrange() {
  if (!hwnd_ || !list_) return;
  RECT rc;
  GetClientRect(hwnd_.get(), &rc);
  const int top = TitleRect().bottom;
  MoveWindow(list_, 0, top, rc.right, std::max<LONG>(rc.bottom - top - HintHeight(), 0), TRUE);
}

void TcxGridCustomizationForm::Refresh() {
  if (!list_ || refreshing_) return;
  refreshing_ = true;
  std::vector<TcxGridColumn *> hidden;
  for (int i = 0; i < view_.ColumnCount(); ++i)
    if (!view_.Columns(i)->Visible()) hidden.push_back(view_.Columns(i));
  if (view_.OptionsCustomize.ColumnsQuickCustomizationSorted)
    std::stable_sort(hidden.begin(), hidden.end(),
                     [](auto *a, auto *b) { return lstrcmpiW(a->Caption().c_str(), b->Caption().c_str()) < 0; });
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list_, LB_RESETCONTENT, 0, 0);
  for (TcxGridColumn *c : hidden) {
    auto i = SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c->Caption().c_str()));
    SendMessageW(list_, LB_SETITEMDATA, static_cast<WPARAM>(i), static_cast<LPARAM>(c->ItemIndex()));
  }
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  ShowWindow(list_, hidden.empty() ? SW_HIDE : SW_SHOW);
  InvalidateRect(list_, nullptr, TRUE);
  InvalidateRect(hwnd_.get(), nullptr, TRUE);
  refreshing_ = false;
}

void TcxGridCustomizationForm::ShowEntry(int i) {
  if (!list_ || i < 0 || i >= static_cast<int>(SendMessageW(list_, LB_GETCOUNT, 0, 0))) return;
  auto item = static_cast<int>(SendMessageW(list_, LB_GETITEMDATA, static_cast<WPARAM>(i), 0));
  if (TcxGridColumn *c = view_.ColumnOfItem(item)) {
    if (c->GroupIndex() >= 0) c->SetGroupIndex(-1);
    c->SetVisible(true);
  }
}

bool TcxGridCustomizationForm::Contains(POINT screen) const {
  if (!Showing()) return false;
  RECT r;
  GetWindowRect(hwnd_.get(), &r);
  return PtInRect(&r, screen) != FALSE;
}

void TcxGridCustomizationForm::Paint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_.get(), &rc);
  FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
  SelectObjectScope font(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  // Title strip: the caption and a close button.
  RECT title = TitleRect(), close = CloseButtonRect();
  FillRect(dc, &title, GetSysColorBrush(COLOR_ACTIVECAPTION));
  SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
  RECT text{title.left + Scaled(5, dpi_), title.top, close.left, title.bottom};
  wchar_t caption[128] = {};
  GetWindowTextW(hwnd_.get(), caption, 128);
  DrawTextW(dc, caption, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (press_ == Press::Close && closeHot_) {
    RECT pressed = close;
    InflateRect(&pressed, -2, -2);
    FillRect(dc, &pressed, GetSysColorBrush(COLOR_BTNSHADOW));
  }
  {
    UniquePen pen(CreatePen(PS_SOLID, std::max(1, Scaled(2, dpi_) - 1), GetSysColor(COLOR_CAPTIONTEXT)));
    SelectObjectScope p(dc, pen.get());
    int cx = (close.left + close.right) / 2, cy = (close.top + close.bottom) / 2, half = Scaled(4, dpi_);
    MoveToEx(dc, cx - half, cy - half, nullptr);
    LineTo(dc, cx + half + 1, cy + half + 1);
    MoveToEx(dc, cx + half, cy - half, nullptr);
    LineTo(dc, cx - half - 1, cy + half + 1);
  }
  // Below the list (or in its place while it is empty): what the user can do here.
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const bool empty = !list_ || !IsWindowVisible(list_);
  RECT hint = HintRect();
  InflateRect(&hint, -Scaled(6, dpi_), -Scaled(4, dpi_));
  std::wstring help = HintText(empty);
  DrawTextW(dc, help.c_str(), -1, &hint, (empty ? DT_CENTER : DT_LEFT) | DT_WORDBREAK | DT_NOPREFIX);
}

bool TcxGridCustomizationForm::ListMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_LBUTTONDOWN: {
      LRESULT hit = SendMessageW(list_, LB_ITEMFROMPOINT, 0, lp);
      pressItem_ = HIWORD(hit) == 0 ? static_cast<int>(LOWORD(hit)) : -1;
      pressAt_ = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      ClientToScreen(list_, &pressAt_);
      return false;
    }
    case WM_MOUSEMOVE: {
      if (pressItem_ < 0 || !(wp & MK_LBUTTON)) return false;
      POINT now{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      ClientToScreen(list_, &now);
      if (std::abs(now.x - pressAt_.x) <= GetSystemMetrics(SM_CXDRAG) &&
          std::abs(now.y - pressAt_.y) <= GetSystemMetrics(SM_CYDRAG))
        return false;
      auto item = static_cast<int>(SendMessageW(list_, LB_GETITEMDATA, static_cast<WPARAM>(pressItem_), 0));
      pressItem_ = -1;
      TcxGridColumn *column = view_.ColumnOfItem(item);
      if (!column || !view_.Control() || !view_.Control()->SiteHandle()) return false;
      // The grid's site takes the mouse from here on, as for a header dragged in the grid.
      view_.Control()->Site().BeginChooserDrag(column, now);
      return true;
    }
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      pressItem_ = -1;
      return false;
  }
  return false;
}

LRESULT CALLBACK TcxGridCustomizationForm::ListProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto *form = reinterpret_cast<TcxGridCustomizationForm *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!form) return CallWindowProcW(reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd, GCLP_WNDPROC)), hwnd, msg, wp, lp);
  WNDPROC next = form->listProc_;
  try {
    if (form->ListMessage(msg, wp, lp)) return 0;
  } catch (...) {
    // A failed drag start leaves the list as it was.
    kit::ReportDropped();
  }
  return CallWindowProcW(next, hwnd, msg, wp, lp);
}

LRESULT TcxGridCustomizationForm::Message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SIZE:
      Arrange();
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wp) == kListId && HIWORD(wp) == LBN_DBLCLK)
        ShowEntry(static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0)));
      return 0;
    case WM_VKEYTOITEM:
      if (LOWORD(wp) == VK_RETURN) {
        ShowEntry(static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0)));
        return -2;
      }
      return -1;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintScope paint(hwnd);
      Paint(paint.dc());
      return 0;
    }
    case WM_LBUTTONDOWN: {
      POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      RECT close = CloseButtonRect(), title = TitleRect();
      press_ = PtInRect(&close, pt) ? Press::Close : PtInRect(&title, pt) ? Press::Title : Press::None;
      if (press_ == Press::None) return 0;
      pressAt_ = pt;
      ClientToScreen(hwnd, &pressAt_);
      GetWindowRect(hwnd, &pressRect_);
      closeHot_ = press_ == Press::Close;
      SetCapture(hwnd);
      InvalidateRect(hwnd, &close, FALSE);
      return 0;
    }
    case WM_MOUSEMOVE: {
      POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      if (press_ == Press::Title) {
        POINT screen = pt;
        ClientToScreen(hwnd, &screen);
        SetWindowPos(hwnd, nullptr, pressRect_.left + screen.x - pressAt_.x, pressRect_.top + screen.y - pressAt_.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      } else if (press_ == Press::Close) {
        RECT close = CloseButtonRect();
        bool hot = PtInRect(&close, pt) != FALSE;
        if (hot != closeHot_) {
          closeHot_ = hot;
          InvalidateRect(hwnd, &close, FALSE);
        }
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      Press press = press_;
      press_ = Press::None;
      if (GetCapture() == hwnd) ReleaseCapture();
      POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      RECT close = CloseButtonRect();
      if (press == Press::Close && PtInRect(&close, pt)) {
        // The press and the release were both the chooser's: nothing of the click reaches the grid.
        view_.Controller.SetCustomization(false);  // destroys this object
        return 0;
      }
      InvalidateRect(hwnd, &close, FALSE);
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (press_ != Press::None) {
        press_ = Press::None;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_NCDESTROY:
      // Destroyed with its owner window: forget the handles.
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      hwnd_.release();
      list_ = nullptr;
      return DefWindowProcW(hwnd, msg, wp, lp);
    case WM_CLOSE:
      // The controller owns the form: closing ends the customization (and destroys this object).
      view_.Controller.SetCustomization(false);
      return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace kit
