#include "kit/grid/Customization.h"

#include <algorithm>
#include <vector>

#include "kit/Kit.h"
#include "kit/Localizer.h"
#include "kit/grid/Grid.h"
#include "kit/grid/TableView.h"

namespace kit {

namespace {

// An error of any class ends only the message it arose in: nothing unwinds into the system's frames.
LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  try {
    auto *form = reinterpret_cast<TcxGridCustomizationForm *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (form) return form->Message(msg, wp, lp);
  } catch (...) {
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

void RegisterFormClass() {
  WNDCLASSEXW wc{};
  if (GetClassInfoExW(Module(), TcxGridCustomizationForm::WindowClass, &wc)) return;
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.hInstance = Module();
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpfnWndProc = FormProc;
  wc.lpszClassName = TcxGridCustomizationForm::WindowClass;
  if (RegisterClassExW(&wc)) RegisteredClass(TcxGridCustomizationForm::WindowClass);
}

constexpr int kListId = 1;

}  // namespace

TcxGridCustomizationForm::TcxGridCustomizationForm(TcxGridTableView &view) : view_(view) {
  RegisterFormClass();
  HWND site = view.Control() ? view.Control()->SiteHandle() : nullptr;
  HWND owner = site ? GetAncestor(site, GA_ROOT) : nullptr;
  int dpi = view.Control() ? view.Control()->Site().Dpi() : 96;
  RECT at{0, 0, 0, 0};
  if (site) GetWindowRect(site, &at);
  int w = MulDiv(180, dpi, 96), h = MulDiv(240, dpi, 96);
  hwnd_.reset(CreateWindowExW(WS_EX_TOOLWINDOW, WindowClass, Localize(L"sColumnChooser", L"Customize").c_str(),
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN,
                              std::max<LONG>(at.right - w - 8, at.left), at.top + MulDiv(60, dpi, 96), w, h, owner,
                              nullptr, Module(), nullptr));
  if (!hwnd_) return;
  SetWindowLongPtrW(hwnd_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  Screen().AddForm(this);
  RECT rc;
  GetClientRect(hwnd_.get(), &rc);
  list_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 0, rc.right,
                          rc.bottom, hwnd_.get(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), Module(),
                          nullptr);
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  Refresh();
  ShowWindow(hwnd_.get(), SW_SHOWNOACTIVATE);
}

TcxGridCustomizationForm::~TcxGridCustomizationForm() {
  Screen().RemoveForm(this);
  if (hwnd_) SetWindowLongPtrW(hwnd_.get(), GWLP_USERDATA, 0);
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

LRESULT TcxGridCustomizationForm::Message(UINT msg, WPARAM wp, LPARAM lp) {
  HWND hwnd = hwnd_.get();
  switch (msg) {
    case WM_SIZE:
      if (list_) MoveWindow(list_, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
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
    case WM_PAINT: {
      PaintScope paint(hwnd);
      RECT rc;
      GetClientRect(hwnd, &rc);
      InflateRect(&rc, -8, -8);
      SetBkMode(paint.dc(), TRANSPARENT);
      SetTextColor(paint.dc(), GetSysColor(COLOR_GRAYTEXT));
      SelectObjectScope font(paint.dc(), GetStockObject(DEFAULT_GUI_FONT));
      std::wstring hint = Localize(L"sColumnChooserHint", L"Drag a column header here to hide it");
      DrawTextW(paint.dc(), hint.c_str(), -1, &rc, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
      return 0;
    }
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
