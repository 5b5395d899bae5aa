// The one selected entry of a list control that keeps its entries in the object (TListBox,
// TdxImageComboBox): the window's selection while the control has a window, else the index kept in
// the object, so the selection works the same with or without the window.
#pragma once
#include "kit/forms/Control.h"

namespace kit {

class TListSelectionControl : public TControl {
 public:
  virtual int Count() const = 0;
  // The selected entry's index, -1 for none.
  int ItemIndex() const;
  // Selects an entry; -1, or an index outside the list, selects none. Raises no event.
  void SetItemIndex(int index);

 protected:
  // getSelection and setSelection are the window's messages (LB_GETCURSEL and LB_SETCURSEL, or the
  // combo box's).
  TListSelectionControl(TComponent *owner, UINT getSelection, UINT setSelection);
  // The window's selection taken into the object (the user chose, or the window goes).
  void KeepSelection() { itemIndex_ = ItemIndex(); }
  void HandleDestroying() override { KeepSelection(); }
  // The kept selection shown by a window just created.
  void ShowSelection();

  int itemIndex_ = -1;

 private:
  UINT getSelection_;
  UINT setSelection_;
};

}  // namespace kit
