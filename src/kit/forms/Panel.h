// TPanel: a container with a raised edge that holds other controls; TLabel: a line of static text.
#pragma once
#include "kit/forms/Control.h"

namespace kit {

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TControl {
 public:
  explicit TPanel(TComponent *owner);
  const wchar_t *ClassName() const override { return L"TPanel"; }
  TBevelCut BevelOuter = bvRaised;
  void SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) override;

 protected:
  bool IsContainer() const override { return true; }
  HWND CreateWnd(HWND parent, int id) override;
  bool WndProc(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) override;
};

// With AutoSize (the default) the label takes the size of its text in the form's font once its
// window exists, so a text is never cut whatever font the system substitutes.
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent *owner);
  const wchar_t *ClassName() const override { return L"TLabel"; }
  bool AutoSize = true;
  void SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) override;

 protected:
  HWND CreateWnd(HWND parent, int id) override;
  void HandleCreated() override { FitText(); }
  void CaptionChanged() override { FitText(); }

 private:
  void FitText();
};

}  // namespace kit
