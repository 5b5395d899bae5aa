#include "kit/forms/Panel.h"

#include "kit/Gdi.h"
#include "kit/forms/Layout.h"
#include "kit/forms/WindowClass.h"

namespace kit {

TPanel::TPanel(TComponent *owner) : TControl(owner) { SetBounds(0, 0, 185, 41); }

HWND TPanel::CreateWnd(HWND parent, int id) {
  EnsureWindowClass(L"TPanel");
  return CreateChild(L"TPanel", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent, id);
}

bool TPanel::WndProc(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      RECT r;
      GetClientRect(Handle(), &r);
      FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
      if (BevelOuter != bvNone) DrawEdge(dc, &r, BevelOuter == bvRaised ? BDR_RAISEDOUTER : BDR_SUNKENOUTER, BF_RECT);
      if (!Caption().empty()) {
        SetBkMode(dc, TRANSPARENT);
        HGDIOBJ old = SelectObject(dc, FontHandle());
        DrawTextW(dc, Caption().c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
      }
      EndPaint(Handle(), &ps);
      result = 0;
      return true;
    }
    case WM_CTLCOLORSTATIC:  // labels on the panel take the form's colours
      if (HWND form = GetAncestor(Handle(), GA_ROOT)) {
        result = SendMessageW(form, msg, wp, lp);
        return true;
      }
      return false;
    default:
      return false;
  }
}

void TPanel::SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) {
  if (name != L"BevelOuter") return TControl::SetProperty(name, value, context);
  const std::wstring &v = value.AsName();
  if (v == L"bvNone")
    BevelOuter = bvNone;
  else if (v == L"bvLowered")
    BevelOuter = bvLowered;
  else if (v == L"bvRaised")
    BevelOuter = bvRaised;
  else
    throw ELayoutError(L"unknown bevel " + v);
}

TLabel::TLabel(TComponent *owner) : TControl(owner) { SetBounds(0, 0, 65, 15); }

HWND TLabel::CreateWnd(HWND parent, int id) {
  return CreateChild(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, parent, id);
}

void TLabel::FitText() {
  if (!AutoSize || !Handle()) return;
  HDC dc = GetDC(Handle());
  SIZE text{0, 0};
  TEXTMETRICW metrics{};
  {
    SelectObjectScope font(dc, FontHandle());
    GetTextExtentPoint32W(dc, Caption().c_str(), static_cast<int>(Caption().size()), &text);
    GetTextMetricsW(dc, &metrics);
  }
  ReleaseDC(Handle(), dc);
  SetBounds(Left(), Top(), text.cx, metrics.tmHeight);
}

void TLabel::SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) {
  if (name == L"AutoSize")
    AutoSize = value.AsBool();
  else
    TControl::SetProperty(name, value, context);
}

}  // namespace kit
