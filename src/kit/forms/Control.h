// TControl: a component with a place on a form. Its properties (bounds, alignment, visibility,
// caption, tab order) live in the object and work with or without a window; the window is created
// from them when the form is shown (HandleNeeded) and goes with the form. Controls that hold others
// (form, panel) align their children: alTop/alBottom/alLeft/alRight children are docked to that
// edge in the order of their position, an alClient child fills what is left.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "kit/Align.h"
#include "kit/forms/Component.h"

namespace kit {

class TForm;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent *owner);
  ~TControl() override;
  const wchar_t *ClassName() const override { return L"TControl"; }

  TControl *Parent() const { return parent_; }
  // Places the control in a container (a form or a panel); null takes it out (and its window goes).
  void SetParent(TControl *parent);
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl *Controls(int index) const;  // null outside 0..ControlCount-1
  // The form the control is on (itself for a form), or null.
  TForm *ParentForm();

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  // The size of the area children are aligned in.
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void SetEnabled(bool enabled);
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }
  const std::wstring &Caption() const { return caption_; }
  void SetCaption(const std::wstring &caption);

  HWND Handle() const { return hwnd_; }
  bool HandleAllocated() const { return hwnd_ != nullptr; }
  // Creates the window (those of the parents first, then those of the children).
  void HandleNeeded();
  // Destroys the window and those of the children; the properties stay.
  void DestroyHandle();

  // Docks the aligned children again (done by itself when sizes change).
  void Realign();

  void SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) override;
  bool InsertChild(TComponent *child) override;

 protected:
  // Whether the control holds other controls.
  virtual bool IsContainer() const { return false; }
  // Creates the control's window in parent with the control id given; the bounds, visibility and
  // caption are applied by the caller.
  virtual HWND CreateWnd(HWND parent, int id) = 0;
  // The window was created: put the state kept in the object into it.
  virtual void HandleCreated() {}
  // The caption was set (with or without window).
  virtual void CaptionChanged() {}
  // The window is about to go: take back what the user changed in it.
  virtual void HandleDestroying() {}
  // Messages of the control's own window; true when handled (with result set).
  virtual bool WndProc(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result);
  // Notifications the window sends its parent (WM_COMMAND, WM_DRAWITEM, WM_MEASUREITEM), passed
  // back to the control; true when handled.
  virtual bool Notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result);
  // The font of the form the control is on.
  virtual HFONT FontHandle() const;
  // Runs an event handler; an error it raises is shown in a message box and goes no further.
  void RunEvent(const TNotifyHandler &handler);
  // Creates a child window of a class with the control's bounds, caption, visibility and state.
  HWND CreateChild(const wchar_t *windowClass, DWORD style, DWORD exStyle, HWND parent, int id);
  // Moves the window to the bounds kept in the object.
  virtual void ApplyBounds();

 private:
  TControl *parent_ = nullptr;
  std::vector<TControl *> controls_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true, enabled_ = true;
  int tabOrder_ = -1;
  std::wstring caption_;
  HWND hwnd_ = nullptr;
  int id_ = 0;
  bool aligning_ = false;

  friend class TForm;
  void AdjustChildren();
  TControl *ChildById(int id) const;
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR self);
};

// Shows the message of the error being handled (call inside a catch block) as the kit shows every
// error of an event handler: in a message box through kit::Dialogs().
void ShowEventError() noexcept;

}  // namespace kit
