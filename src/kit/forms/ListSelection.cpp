#include "kit/forms/ListSelection.h"

namespace kit {

TListSelectionControl::TListSelectionControl(TComponent *owner, UINT getSelection, UINT setSelection)
    : TControl(owner), getSelection_(getSelection), setSelection_(setSelection) {}

int TListSelectionControl::ItemIndex() const {
  if (Handle()) {
    auto sel = static_cast<int>(SendMessageW(Handle(), getSelection_, 0, 0));
    return sel >= 0 && sel < Count() ? sel : -1;
  }
  return itemIndex_;
}

void TListSelectionControl::SetItemIndex(int index) {
  itemIndex_ = index >= 0 && index < Count() ? index : -1;
  ShowSelection();
}

void TListSelectionControl::ShowSelection() {
  if (Handle()) SendMessageW(Handle(), setSelection_, static_cast<WPARAM>(itemIndex_), 0);
}

}  // namespace kit
