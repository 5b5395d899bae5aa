// The column chooser ("customization form"): a small tool window beside the grid listing the
// view's hidden columns. Double-clicking an entry (or Enter) shows its column again; a header
// dropped on the window hides its column. Closing the window ends the customization.
#pragma once
#include <windows.h>

#include "kit/Gdi.h"

namespace kit {

class TcxGridTableView;

class TcxGridCustomizationForm {
 public:
  static constexpr const wchar_t *ClassName = L"TcxGridCustomizationForm";

  explicit TcxGridCustomizationForm(TcxGridTableView &view);
  ~TcxGridCustomizationForm();
  TcxGridCustomizationForm(const TcxGridCustomizationForm &) = delete;
  TcxGridCustomizationForm &operator=(const TcxGridCustomizationForm &) = delete;

  HWND Handle() const { return hwnd_.get(); }
  HWND ListHandle() const { return list_; }
  bool Visible() const { return hwnd_ && IsWindowVisible(hwnd_.get()); }
  // Fills the list again from the view's columns.
  void Refresh();
  // Shows the column of list entry i again.
  void ShowEntry(int i);
  // Whether a screen point lies on the window.
  bool Contains(POINT screen) const;

  LRESULT Message(UINT msg, WPARAM wp, LPARAM lp);

 private:
  TcxGridTableView &view_;
  UniqueWindow hwnd_;
  HWND list_ = nullptr;
  bool refreshing_ = false;
};

}  // namespace kit
