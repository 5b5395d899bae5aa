#include "kit/forms/Splitter.h"

#include <windowsx.h>

#include <algorithm>

#include "kit/forms/Layout.h"
#include "kit/forms/WindowClass.h"

namespace kit {

TSplitter::TSplitter(TComponent *owner) : TControl(owner) {
  SetBounds(0, 0, 3, 100);
  SetAlign(alLeft);
}

TControl *TSplitter::Target() const {
  TControl *parent = Parent();
  if (!parent || (Align() != alLeft && Align() != alRight)) return nullptr;
  TControl *best = nullptr;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl *c = parent->Controls(i);
    if (c == this || c->Align() != Align() || !c->Visible()) continue;
    if (Align() == alLeft && c->Left() < Left() && (!best || c->Left() > best->Left())) best = c;
    if (Align() == alRight && c->Left() > Left() && (!best || c->Left() < best->Left())) best = c;
  }
  return best;
}

void TSplitter::MoveBy(int dx) {
  TControl *target = Target();
  if (!target || dx == 0) return;
  TControl *parent = Parent();
  int docked = 0;  // what the left- and right-docked controls other than the target take
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl *c = parent->Controls(i);
    if (c != target && c->Visible() && (c->Align() == alLeft || c->Align() == alRight)) docked += c->Width();
  }
  int most = parent->ClientWidth() - docked - MinSize;
  int width = target->Width() + (Align() == alLeft ? dx : -dx);
  width = std::min(width, most);
  width = std::max(width, MinSize);
  if (width != target->Width()) target->SetWidth(width);
}

HWND TSplitter::CreateWnd(HWND parent, int id) {
  EnsureWindowClass(L"TSplitter", IDC_SIZEWE);
  return CreateChild(L"TSplitter", 0, 0, parent, id);
}

bool TSplitter::WndProc(UINT msg, WPARAM, LPARAM lp, LRESULT &result) {
  switch (msg) {
    case WM_LBUTTONDOWN:
      dragging_ = true;
      grabX_ = GET_X_LPARAM(lp);
      SetCapture(Handle());
      result = 0;
      return true;
    case WM_MOUSEMOVE:
      if (dragging_) MoveBy(GET_X_LPARAM(lp) - grabX_);  // keeps the point grabbed under the mouse
      result = 0;
      return true;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (dragging_) {
        dragging_ = false;
        if (msg == WM_LBUTTONUP) ReleaseCapture();
      }
      result = 0;
      return true;
    default:
      return false;
  }
}

void TSplitter::SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) {
  if (name == L"MinSize")
    MinSize = value.AsInt();
  else
    TControl::SetProperty(name, value, context);
}

}  // namespace kit
