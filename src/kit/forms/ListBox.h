// TListBox: a list of texts with single selection, in the order they were added (not sorted). The
// entries and the selection are kept in the object, so the list works the same with or without its
// window; the window (a system LISTBOX) shows them and takes the user's selection.
#pragma once
#include <string>
#include <vector>

#include "kit/forms/ListSelection.h"

namespace kit {

class TListBox : public TListSelectionControl {
 public:
  explicit TListBox(TComponent *owner);
  const wchar_t *ClassName() const override { return L"TListBox"; }

  int Count() const override { return static_cast<int>(items_.size()); }
  // The entry at index; core::EArgumentError outside 0..Count-1.
  const std::wstring &Items(int index) const;
  void Add(const std::wstring &text);
  // Removes the entry at index (EArgumentError outside the list). The selection stays on its entry;
  // it is lost when that entry is the one removed.
  void Delete(int index);
  void Clear();
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);

  // Raised when the user selects an entry.
  TNotifyHandler OnClick;

  void SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) override;

 protected:
  HWND CreateWnd(HWND parent, int id) override;
  void HandleCreated() override;
  bool Notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) override;

 private:
  std::vector<std::wstring> items_;
  int itemHeight_ = 15;
  void CheckIndex(int index) const;
};

}  // namespace kit
