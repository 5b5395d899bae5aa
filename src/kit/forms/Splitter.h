// TSplitter: a bar docked beside another docked control; dragging it with the mouse widens or
// narrows that control (for the default alLeft: the alLeft control just left of the splitter). The
// control keeps at least MinSize pixels, and so does the space left for the alClient control.
#pragma once
#include "kit/forms/Control.h"

namespace kit {

class TSplitter : public TControl {
 public:
  explicit TSplitter(TComponent *owner);
  const wchar_t *ClassName() const override { return L"TSplitter"; }
  int MinSize = 30;

  // The control the splitter resizes, or null.
  TControl *Target() const;
  // What a drag by dx pixels does (positive: to the right).
  void MoveBy(int dx);

  void SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) override;

 protected:
  HWND CreateWnd(HWND parent, int id) override;
  bool WndProc(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) override;

 private:
  bool dragging_ = false;
  int grabX_ = 0;  // where the splitter was grabbed, in its own coordinates
};

}  // namespace kit
