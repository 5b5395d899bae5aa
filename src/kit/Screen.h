// The kit's screen object: the forms and drop-down windows of the kit that are open, in the order
// they were opened. Every kit form registers itself when its window is created and unregisters when
// it is destroyed, so that code which must close stray popups can find them.
#pragma once
#include <windows.h>

#include <vector>

namespace kit {

class TScreenForm {
 public:
  virtual ~TScreenForm() = default;
  virtual HWND Handle() const = 0;
  // The form's class name as the library knows it ("TcxGridTableCustomizationForm", "TForm3", ...).
  virtual const wchar_t *ClassName() const = 0;
  // True for a drop-down window of the grid kit (a filter drop-down, an editor's list): it is closed
  // with CloseUp rather than hidden.
  virtual bool IsPopupWindow() const { return false; }
  // Closes a drop-down window as a click outside it would.
  virtual void CloseUp() { Hide(); }
  virtual void Hide();
  // The form's window exists and is visible.
  bool Showing() const;
};

class TScreen {
 public:
  int CustomFormCount() const { return static_cast<int>(forms_.size()); }
  // The form at index in opening order, or null outside 0..count-1.
  TScreenForm *CustomForms(int index) const;
  void AddForm(TScreenForm *form);  // a form already listed is not added twice
  void RemoveForm(TScreenForm *form);

 private:
  std::vector<TScreenForm *> forms_;
};

// The process-wide screen object.
TScreen &Screen();

}  // namespace kit
