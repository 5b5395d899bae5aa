// TdxImageComboBox: a drop-down list whose items show an image of an image list left of their text.
// Setting ItemIndex in code raises no OnChange; OnChange is raised when the user chooses an item.
#pragma once
#include <string>
#include <vector>

#include "kit/forms/ListSelection.h"

namespace kit {

class TImageListComponent;

struct TdxImageComboItem {
  std::wstring Description;
  int ImageIndex = -1;
};

class TdxImageComboBox : public TListSelectionControl {
 public:
  explicit TdxImageComboBox(TComponent *owner);
  const wchar_t *ClassName() const override { return L"TdxImageComboBox"; }

  TImageListComponent *Images = nullptr;  // not owned
  int Count() const override { return static_cast<int>(items_.size()); }
  // The item at index; core::EArgumentError outside 0..Count-1.
  const TdxImageComboItem &Items(int index) const;
  void AddItem(const std::wstring &description, int imageIndex);
  void ClearItems();
  // The first item whose text equals text exactly, or -1.
  int IndexOf(const std::wstring &text) const;
  // The selected item's text, "" when none is selected.
  std::wstring Text() const;

  TNotifyHandler OnChange;

  void SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) override;

 protected:
  HWND CreateWnd(HWND parent, int id) override;
  void HandleCreated() override;
  void ApplyBounds() override;
  bool Notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) override;

 private:
  std::vector<TdxImageComboItem> items_;
  void Paint(const DRAWITEMSTRUCT &d) const;
};

}  // namespace kit
