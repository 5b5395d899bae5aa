// The column chooser ("customization form"): a small tool window beside the grid listing the
// view's hidden columns. Double-clicking an entry (or Enter) shows its column again; a header
// dropped on the window hides its column. Closing the window ends the customization. The form is
// listed on the kit's screen object while it exists, so that a click elsewhere can hide it.
#pragma once
#include <windows.h>

#include "kit/Gdi.h"
#include "kit/Screen.h"

namespace kit {

class TcxGridTableView;

class TcxGridCustomizationForm : public TScreenForm {
 public:
  static constexpr const wchar_t *WindowClass = L"TcxGridTableCustomizationForm";

  explicit TcxGridCustomizationForm(TcxGridTableView &view);
  ~TcxGridCustomizationForm() override;
  TcxGridCustomizationForm(const TcxGridCustomizationForm &) = delete;
  TcxGridCustomizationForm &operator=(const TcxGridCustomizationForm &) = delete;

  HWND Handle() const override { return hwnd_.get(); }
  const wchar_t *ClassName() const override { return WindowClass; }
  HWND ListHandle() const { return list_; }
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
