#include "kit/forms/ListBox.h"

#include "core/Exception.h"
#include "kit/forms/Layout.h"

namespace kit {

TListBox::TListBox(TComponent *owner) : TListSelectionControl(owner, LB_GETCURSEL, LB_SETCURSEL) {
  SetBounds(0, 0, 121, 97);
  SetTabOrder(0);
}

void TListBox::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw core::EArgumentError(L"List index out of bounds (" + std::to_wstring(index) + L")");
}

const std::wstring &TListBox::Items(int index) const {
  CheckIndex(index);
  return items_[static_cast<size_t>(index)];
}

void TListBox::Add(const std::wstring &text) {
  items_.push_back(text);
  if (Handle()) SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TListBox::Delete(int index) {
  CheckIndex(index);
  int selected = ItemIndex();
  items_.erase(items_.begin() + index);
  itemIndex_ = selected == index ? -1 : (selected > index ? selected - 1 : selected);
  if (Handle()) {
    SendMessageW(Handle(), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
  }
}

void TListBox::Clear() {
  items_.clear();
  itemIndex_ = -1;
  if (Handle()) SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
}

void TListBox::SetItemHeight(int height) {
  itemHeight_ = height > 0 ? height : 15;
  if (Handle()) SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, itemHeight_);
}

HWND TListBox::CreateWnd(HWND parent, int id) {
  return CreateChild(L"LISTBOX", WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                     parent, id);
}

void TListBox::HandleCreated() {
  SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, itemHeight_);
  for (const std::wstring &s : items_) SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
  ShowSelection();
}

bool TListBox::Notify(UINT msg, WPARAM wp, LPARAM, LRESULT &result) {
  if (msg != WM_COMMAND || HIWORD(wp) != LBN_SELCHANGE) return false;
  KeepSelection();
  RunEvent(OnClick);
  result = 0;
  return true;
}

void TListBox::SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) {
  if (name == L"ItemHeight") {
    SetItemHeight(value.AsInt());
  } else if (name == L"Items") {
    Clear();
    for (const LayoutValue &v : value.AsList()) Add(v.AsText());
  } else if (name == L"OnClick") {
    OnClick = context.Handler(value);
  } else {
    TControl::SetProperty(name, value, context);
  }
}

}  // namespace kit
