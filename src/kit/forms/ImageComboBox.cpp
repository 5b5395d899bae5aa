#include "kit/forms/ImageComboBox.h"

#include "core/Exception.h"
#include "kit/Gdi.h"
#include "kit/forms/ImageListComponent.h"
#include "kit/forms/Layout.h"

namespace kit {

namespace {
constexpr int kItemHeight = 18;
constexpr int kDropDownHeight = 200;
}  // namespace

TdxImageComboBox::TdxImageComboBox(TComponent *owner)
    : TListSelectionControl(owner, CB_GETCURSEL, CB_SETCURSEL) {  // CB_SETCURSEL sends no CBN_SELCHANGE
  SetBounds(0, 0, 121, 21);
  SetTabOrder(0);
}

const TdxImageComboItem &TdxImageComboBox::Items(int index) const {
  if (index < 0 || index >= Count())
    throw core::EArgumentError(L"List index out of bounds (" + std::to_wstring(index) + L")");
  return items_[static_cast<size_t>(index)];
}

void TdxImageComboBox::AddItem(const std::wstring &description, int imageIndex) {
  items_.push_back({description, imageIndex});
  if (Handle()) SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(description.c_str()));
}

void TdxImageComboBox::ClearItems() {
  items_.clear();
  itemIndex_ = -1;
  if (Handle()) SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
}

int TdxImageComboBox::IndexOf(const std::wstring &text) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)].Description == text) return i;
  return -1;
}

std::wstring TdxImageComboBox::Text() const {
  int i = ItemIndex();
  return i < 0 ? std::wstring() : items_[static_cast<size_t>(i)].Description;
}

HWND TdxImageComboBox::CreateWnd(HWND parent, int id) {
  return CreateChild(L"COMBOBOX", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 0,
                     parent, id);
}

// The window's height is that of the open list; the closed box keeps the height of the layout.
void TdxImageComboBox::ApplyBounds() {
  if (Handle()) MoveWindow(Handle(), Left(), Top(), Width(), Height() + kDropDownHeight, TRUE);
}

void TdxImageComboBox::HandleCreated() {
  ApplyBounds();
  SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), std::max(kItemHeight, Height() - 6));
  SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, kItemHeight);
  for (const TdxImageComboItem &item : items_)
    SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.Description.c_str()));
  ShowSelection();
}

bool TdxImageComboBox::Notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) {
  switch (msg) {
    case WM_COMMAND:
      if (HIWORD(wp) != CBN_SELCHANGE) return false;
      KeepSelection();
      RunEvent(OnChange);
      result = 0;
      return true;
    case WM_MEASUREITEM: {
      auto *m = reinterpret_cast<MEASUREITEMSTRUCT *>(lp);
      m->itemHeight = m->itemID == static_cast<UINT>(-1) ? std::max(kItemHeight, Height() - 6) : kItemHeight;
      return true;
    }
    case WM_DRAWITEM:
      Paint(*reinterpret_cast<const DRAWITEMSTRUCT *>(lp));
      return true;
    default:
      return false;
  }
}

void TdxImageComboBox::Paint(const DRAWITEMSTRUCT &d) const {
  HDC dc = d.hDC;
  bool selected = (d.itemState & ODS_SELECTED) != 0;
  bool enabled = (d.itemState & ODS_DISABLED) == 0;
  FillRect(dc, &d.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (d.itemID == static_cast<UINT>(-1) || d.itemID >= items_.size()) return;
  const TdxImageComboItem &item = items_[d.itemID];
  int x = d.rcItem.left + 2;
  if (Images) {
    Images->List.Draw(dc, x, d.rcItem.top + ((d.rcItem.bottom - d.rcItem.top) - Images->List.Height) / 2,
                      item.ImageIndex, enabled);
    x += Images->List.Width + 4;
  }
  SelectObjectScope font(dc, FontHandle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT r{x, d.rcItem.top, d.rcItem.right, d.rcItem.bottom};
  DrawTextW(dc, item.Description.c_str(), -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (d.itemState & ODS_FOCUS) DrawFocusRect(dc, &d.rcItem);
}

void TdxImageComboBox::SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) {
  if (name == L"Images") {
    ReferToImageList(context, value, Images);
  } else if (name == L"Items") {
    ClearItems();
    for (const LayoutValue &item : value.AsList()) {
      const std::vector<LayoutValue> &pair = item.AsList();
      if (pair.size() != 2) throw ELayoutError(L"an item is ('text' imageIndex)");
      AddItem(pair[0].AsText(), pair[1].AsInt());
    }
  } else if (name == L"OnChange") {
    OnChange = context.Handler(value);
  } else {
    TControl::SetProperty(name, value, context);
  }
}

}  // namespace kit
