// A form class of its own for the form-kit tests, built from layout texts written in the tests, and
// a visible host window standing in for the host program's main window.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "kit/forms/Form.h"
#include "kit/forms/Layout.h"
#include "kit/forms/ListBox.h"

namespace formstest {

class TTestForm : public kit::TForm {
 public:
  TTestForm() : kit::TForm(nullptr) {}
  const wchar_t *ClassName() const override { return L"TTestForm"; }
  // Reads a layout text (UTF-8) with the handlers given.
  void Read(const std::string &utf8, const kit::LayoutHandlers &handlers = {}) {
    kit::ReadLayout(*this, utf8, handlers, L"TEST");
  }
};

// A visible top-level window of the test thread, active while it lives.
class HostWindow {
 public:
  HostWindow();
  ~HostWindow();
  HostWindow(const HostWindow &) = delete;
  HostWindow &operator=(const HostWindow &) = delete;
  HWND Handle() const { return hwnd_; }

 private:
  HWND hwnd_ = nullptr;
};

// Delivers what the system sends a parent when the user changes a list box's or a combo box's
// selection: the selection message to the control, then the notification to its parent.
void UserSelectsInList(HWND list, int index);
// The entries of a list box, in order.
std::vector<std::wstring> Entries(const kit::TListBox *list);
void UserSelectsInCombo(HWND combo, int index);

// The work area of the monitor that holds most of the window, as the system reports it.
RECT MonitorWorkArea(HWND window);
// Moves the window into the lower right corner of the work area of its monitor and activates it:
// where a host window sits when the forms it opens would run off the screen.
void MoveToLowerRight(HWND window);
// Succeeds when the window's rectangle lies wholly inside the area.
testing::AssertionResult LiesInside(const RECT &window, const RECT &area);

}  // namespace formstest
