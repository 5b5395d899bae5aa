// TForm: a top-level window built from a layout, shown modally by the library's commands. Its
// window class is the form's class name ("TForm4"), so each form class registers its own. While it
// exists the form is listed in kit::Screen().
//
// ShowModal runs its own message loop: the thread's other visible top-level windows (the host's) are
// disabled while it runs; they are enabled again, the form is hidden and the window that was active
// before is activated again when it ends. It ends when ModalResult becomes non-zero: Close, the
// title bar's close box and a button with a modal result set it.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "kit/Color.h"
#include "kit/Gdi.h"
#include "kit/Screen.h"
#include "kit/forms/Control.h"
#include "kit/forms/Layout.h"

namespace kit {

enum TPosition { poDesigned, poScreenCenter, poOwnerFormCenter };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

struct TFont {
  std::wstring Name = L"Segoe UI";
  int Height = -12;  // negative: the character height in pixels
  TColor Color = clWindowText;
};

class TForm : public TControl, public TScreenForm {
 public:
  explicit TForm(TComponent *owner = nullptr);
  ~TForm() override;
  const wchar_t *ClassName() const override { return L"TForm"; }
  HWND Handle() const override { return TControl::Handle(); }

  int ClientWidth() const override { return clientWidth_; }
  int ClientHeight() const override { return clientHeight_; }
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  TColor Color = clBtnFace;
  TFont Font;  // applied when the window is created
  // Where the window appears when shown: its own Left/Top, the centre of the screen, or the centre
  // of the window that was active when it was shown (the screen when there is none). A centred form
  // is then moved as little as needed to lie wholly inside the work area of the monitor that holds
  // most of that window (see kit/Placement.h).
  TPosition Position = poDesigned;
  TModalResult ModalResult = mrNone;

  // Shows the form modally and returns its modal result (see above).
  TModalResult ShowModal();
  bool Modal() const { return modal_; }
  void Show();
  // Ends the modal loop (modal result mrCancel) or hides a form that is not modal.
  void Close();
  void Hide() override;
  void SetVisible(bool visible) override;

  void SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) override;

 protected:
  // Reads the form's layout from the raw-data resource of that name, binding its events to handlers.
  void LoadLayout(const wchar_t *resourceName, const LayoutHandlers &handlers);

  bool IsContainer() const override { return true; }
  HWND CreateWnd(HWND parent, int id) override;
  bool WndProc(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) override;
  HFONT FontHandle() const override { return font_.get(); }
  void ApplyBounds() override;

 private:
  int clientWidth_ = 300, clientHeight_ = 200;
  bool modal_ = false;
  HWND ownerWindow_ = nullptr;
  UniqueFont font_;
  UniqueBrush brush_;

  void Place();
  SIZE OuterSize() const;
};

// Called once each time a form's modal loop has shown the form, from inside that loop: tests use it
// to drive a modal form (click its buttons, then close it). Process-wide; empty by default.
using ModalHook = std::function<void(TForm &form)>;
// Installs a hook and returns the one installed before.
ModalHook SetModalHook(ModalHook hook);

class ScopedModalHook {
 public:
  explicit ScopedModalHook(ModalHook hook) : previous_(SetModalHook(std::move(hook))) {}
  ~ScopedModalHook() { SetModalHook(std::move(previous_)); }
  ScopedModalHook(const ScopedModalHook &) = delete;
  ScopedModalHook &operator=(const ScopedModalHook &) = delete;

 private:
  ModalHook previous_;
};

}  // namespace kit
