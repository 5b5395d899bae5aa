#include "kit/forms/BitBtn.h"

#include "kit/Gdi.h"
#include "kit/forms/Form.h"
#include "kit/forms/ImageListComponent.h"
#include "kit/forms/Layout.h"

namespace kit {

namespace {
constexpr int kSpacing = 4;
}

TBitBtn::TBitBtn(TComponent *owner) : TControl(owner) {
  SetBounds(0, 0, 75, 25);
  SetTabOrder(0);
}

void TBitBtn::Click() {
  if (ModalResult != mrNone)
    if (TForm *form = ParentForm()) form->ModalResult = ModalResult;
  RunEvent(OnClick);
}

HWND TBitBtn::CreateWnd(HWND parent, int id) {
  return CreateChild(L"BUTTON", BS_PUSHBUTTON | BS_OWNERDRAW | WS_TABSTOP, 0, parent, id);
}

bool TBitBtn::Notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) {
  if (msg == WM_COMMAND && (HIWORD(wp) == BN_CLICKED || HIWORD(wp) == BN_DOUBLECLICKED)) {
    Click();
    result = 0;
    return true;
  }
  if (msg == WM_DRAWITEM) {
    Paint(*reinterpret_cast<const DRAWITEMSTRUCT *>(lp));
    return true;
  }
  return false;
}

void TBitBtn::Paint(const DRAWITEMSTRUCT &d) const {
  HDC dc = d.hDC;
  RECT r = d.rcItem;
  bool pushed = (d.itemState & ODS_SELECTED) != 0;
  bool enabled = (d.itemState & ODS_DISABLED) == 0;
  DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  if (pushed) OffsetRect(&r, 1, 1);

  SelectObjectScope font(dc, FontHandle());
  SIZE text{0, 0};
  if (!Caption().empty()) GetTextExtentPoint32W(dc, Caption().c_str(), static_cast<int>(Caption().size()), &text);
  int index = enabled || DisabledImageIndex < 0 ? ImageIndex : DisabledImageIndex;
  bool image = Images && index >= 0;
  int imageWidth = image ? Images->List.Width : 0, imageHeight = image ? Images->List.Height : 0;
  int total = imageWidth + (image && text.cx ? kSpacing : 0) + text.cx;
  int x = r.left + ((r.right - r.left) - total) / 2;
  if (image) {
    Images->List.Draw(dc, x, r.top + ((r.bottom - r.top) - imageHeight) / 2, index, enabled);
    x += imageWidth + (text.cx ? kSpacing : 0);
  }
  if (text.cx) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    RECT tr{x, r.top, x + text.cx + 1, r.bottom};
    DrawTextW(dc, Caption().c_str(), -1, &tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  if (d.itemState & ODS_FOCUS) {
    RECT f = d.rcItem;
    InflateRect(&f, -3, -3);
    DrawFocusRect(dc, &f);
  }
}

void TBitBtn::SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) {
  if (name == L"Images") {
    ReferToImageList(context, value, Images);
  } else if (name == L"ImageIndex") {
    ImageIndex = value.AsInt();
  } else if (name == L"DisabledImageIndex") {
    DisabledImageIndex = value.AsInt();
  } else if (name == L"ModalResult") {
    ModalResult = value.AsInt();
  } else if (name == L"OnClick") {
    OnClick = context.Handler(value);
  } else {
    TControl::SetProperty(name, value, context);
  }
}

}  // namespace kit
