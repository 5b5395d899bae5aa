#include "kit/forms/Form.h"

#include <vector>

#include "core/settings/Colors.h"
#include "kit/Dropped.h"
#include "kit/Placement.h"
#include "kit/forms/WindowClass.h"

namespace kit {

namespace {

constexpr UINT kModalShown = WM_APP + 0x3A1;
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE;

ModalHook &Hook() {
  static ModalHook hook;
  return hook;
}

struct ThreadWindows {
  HWND except;
  std::vector<HWND> disabled;
};

// A window is recorded before it is disabled, so that every window disabled is enabled again; an
// error (no memory for the record) ends the walk instead of unwinding through the system's frames.
BOOL CALLBACK DisableOne(HWND hwnd, LPARAM lp) {
  auto *w = reinterpret_cast<ThreadWindows *>(lp);
  if (hwnd != w->except && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
    try {
      w->disabled.push_back(hwnd);
    } catch (...) {
      kit::ReportDropped();
      return FALSE;
    }
    EnableWindow(hwnd, FALSE);
  }
  return TRUE;
}

TColor ColorNamed(const LayoutValue &v) {
  if (v.kind == LayoutValue::Number) return static_cast<TColor>(v.AsInt());
  core::Color c = 0;
  if (!core::TryIdentToColor(v.AsName(), c)) throw ELayoutError(L"unknown colour " + v.text);
  return static_cast<TColor>(c);
}

TPosition PositionNamed(const LayoutValue &v) {
  if (v.AsName() == L"poDesigned") return poDesigned;
  if (v.text == L"poScreenCenter") return poScreenCenter;
  if (v.text == L"poOwnerFormCenter") return poOwnerFormCenter;
  throw ELayoutError(L"unknown position " + v.text);
}

}  // namespace

ModalHook SetModalHook(ModalHook hook) {
  ModalHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

TForm::TForm(TComponent *owner) : TControl(owner) {
  TControl::SetVisible(false);
  Screen().AddForm(this);
}

TForm::~TForm() {
  Screen().RemoveForm(this);
  DestroyHandle();
  DestroyComponents();
}

void TForm::SetClientWidth(int width) {
  clientWidth_ = std::max(0, width);
  ApplyBounds();
  Realign();
}

void TForm::SetClientHeight(int height) {
  clientHeight_ = std::max(0, height);
  ApplyBounds();
  Realign();
}

SIZE TForm::OuterSize() const {
  RECT r{0, 0, clientWidth_, clientHeight_};
  AdjustWindowRectEx(&r, kStyle, FALSE, kExStyle);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

void TForm::ApplyBounds() {
  if (!Handle()) return;
  SIZE s = OuterSize();
  SetWindowPos(Handle(), nullptr, Left(), Top(), s.cx, s.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND TForm::CreateWnd(HWND, int) {
  EnsureWindowClass(ClassName());
  LOGFONTW lf{};
  lf.lfHeight = Font.Height;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = CLEARTYPE_QUALITY;
  lstrcpynW(lf.lfFaceName, Font.Name.c_str(), LF_FACESIZE);
  font_.reset(CreateFontIndirectW(&lf));
  brush_.reset(CreateSolidBrush(ColorToRGB(Color, GetSysColor(COLOR_BTNFACE))));
  SIZE s = OuterSize();
  return CreateWindowExW(kExStyle, ClassName(), Caption().c_str(), kStyle, Left(), Top(), s.cx, s.cy, ownerWindow_,
                         nullptr, WindowClassModule(), nullptr);
}

void TForm::Place() {
  SIZE s = OuterSize();
  int x = Left(), y = Top();
  if (Position != poDesigned) {
    HWND over = Position == poOwnerFormCenter && ownerWindow_ && IsWindow(ownerWindow_) ? ownerWindow_ : nullptr;
    RECT area = WorkAreaOf(over);
    RECT around = area;
    if (over) GetWindowRect(over, &around);
    POINT at = KeptInside(CentredOn(around, s), s, area);
    x = at.x;
    y = at.y;
  }
  left_ = x;
  top_ = y;
  SetWindowPos(Handle(), nullptr, x, y, s.cx, s.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Show() {
  if (!Handle()) {
    HWND active = GetActiveWindow();
    ownerWindow_ = active ? GetAncestor(active, GA_ROOT) : nullptr;
    HandleNeeded();
    Place();
  }
  TControl::SetVisible(true);
  ShowWindow(Handle(), SW_SHOW);
}

void TForm::Hide() {
  TControl::SetVisible(false);
}

void TForm::SetVisible(bool visible) {
  if (visible)
    Show();
  else
    Hide();
}

void TForm::Close() {
  if (modal_) {
    if (ModalResult == mrNone) ModalResult = mrCancel;
  } else {
    Hide();
  }
}

TModalResult TForm::ShowModal() {
  if (modal_ || Visible()) throw core::Exception(L"Cannot make a visible window modal");
  HWND previous = GetActiveWindow();
  if (!Handle()) {
    ownerWindow_ = previous ? GetAncestor(previous, GA_ROOT) : nullptr;
    HandleNeeded();
  }
  Place();
  ThreadWindows others{Handle(), {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&others));
  modal_ = true;
  ModalResult = mrNone;
  TControl::SetVisible(true);
  ShowWindow(Handle(), SW_SHOW);
  SetActiveWindow(Handle());
  if (HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE)) SetFocus(first);
  PostMessageW(Handle(), kModalShown, 0, 0);
  MSG msg;
  while (ModalResult == mrNone) {
    if (!Handle()) {  // the window went with its owner
      ModalResult = mrCancel;
      break;
    }
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));  // leave the quit to the host's loop
      ModalResult = mrCancel;
      break;
    }
    if (!Handle() || !IsDialogMessageW(Handle(), &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  modal_ = false;
  for (HWND w : others.disabled)
    if (IsWindow(w)) EnableWindow(w, TRUE);
  Hide();
  if (previous && IsWindow(previous)) SetActiveWindow(previous);
  return ModalResult;
}

bool TForm::WndProc(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) {
  switch (msg) {
    case WM_CLOSE:
      Close();
      result = 0;
      return true;
    case WM_SIZE:
      if (wp != SIZE_MINIMIZED) {
        clientWidth_ = LOWORD(lp);
        clientHeight_ = HIWORD(lp);
        Realign();
      }
      return false;
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(Handle(), &r);
      FillRect(reinterpret_cast<HDC>(wp), &r, brush_.get());
      result = 1;
      return true;
    }
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wp);
      SetTextColor(dc, ColorToRGB(Font.Color, GetSysColor(COLOR_WINDOWTEXT)));
      SetBkColor(dc, ColorToRGB(Color, GetSysColor(COLOR_BTNFACE)));
      result = reinterpret_cast<LRESULT>(brush_.get());
      return true;
    }
    case kModalShown:
      if (modal_ && Hook()) {
        ModalHook hook = Hook();  // the hook may replace itself
        try {
          hook(*this);
        } catch (...) {
          kit::ReportDropped();
          Close();
        }
      }
      return true;
    default:
      return false;
  }
}

void TForm::SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) {
  if (name == L"ClientWidth") {
    SetClientWidth(value.AsInt());
  } else if (name == L"ClientHeight") {
    SetClientHeight(value.AsInt());
  } else if (name == L"Color") {
    Color = ColorNamed(value);
  } else if (name == L"Font.Name") {
    Font.Name = value.AsText();
  } else if (name == L"Font.Height") {
    Font.Height = value.AsInt();
  } else if (name == L"Font.Color") {
    Font.Color = ColorNamed(value);
  } else if (name == L"Position") {
    Position = PositionNamed(value);
  } else {
    TControl::SetProperty(name, value, context);
  }
}

void TForm::LoadLayout(const wchar_t *resourceName, const LayoutHandlers &handlers) {
  ReadLayoutResource(*this, resourceName, handlers);
}

}  // namespace kit
