// TBitBtn: a push button with an image of an image list beside its caption, or the image alone when
// the caption is empty. A disabled button shows its disabled image (its own image when none is set).
#pragma once
#include "kit/forms/Control.h"

namespace kit {

class TImageListComponent;

class TBitBtn : public TControl {
 public:
  explicit TBitBtn(TComponent *owner);
  const wchar_t *ClassName() const override { return L"TBitBtn"; }

  TImageListComponent *Images = nullptr;  // not owned
  int ImageIndex = -1;
  int DisabledImageIndex = -1;
  int ModalResult = 0;  // non-zero: a click also ends the form's modal loop with this result
  TNotifyHandler OnClick;

  // What a click does: the modal result goes to the form, then OnClick runs (an error it raises is
  // shown in a message box, ShowEventError).
  void Click();

  void SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) override;

 protected:
  HWND CreateWnd(HWND parent, int id) override;
  bool Notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) override;

 private:
  void Paint(const DRAWITEMSTRUCT &d) const;
};

}  // namespace kit
