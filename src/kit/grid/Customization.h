// The column chooser ("customization form"): a small tool window beside the grid listing the
// view's hidden columns. An entry dragged onto the header row shows its column there again, as
// does a double-click on it (or Enter); a header dropped on the window hides its column. Its title
// strip moves it and its close button ends the customization. The form is listed on the kit's
// screen object while it exists, so that a click elsewhere can hide it.
//
// The window draws its own title strip and close button rather than taking a system caption: Wine
// hands captioned and sizable top-level windows to the X window manager and, on a display without
// one, waits two seconds for it whenever such a window is hidden or destroyed. The grid then froze
// with the closed chooser still on the screen, and the user's next click went to the grid below
// or opened the chooser again.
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

  // Client-area parts: the title strip, its close button, the list and the hint below it.
  RECT TitleRect() const;
  RECT CloseButtonRect() const;
  // Where the hint is written: below the list, tall enough for all its lines, or in the list's
  // place while the list is empty.
  RECT HintRect() const;

  LRESULT Message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  // Messages of the list box, which it sees before the list box does: a press and a move on an
  // entry start dragging its column to the grid. Returns true when it handled the message.
  bool ListMessage(UINT msg, WPARAM wp, LPARAM lp);

 private:
  enum class Press { None, Title, Close, Entry };
  TcxGridTableView &view_;
  UniqueWindow hwnd_;
  HWND list_ = nullptr;
  WNDPROC listProc_ = nullptr;
  bool refreshing_ = false;
  int dpi_ = 96;
  Press press_ = Press::None;
  POINT pressAt_{};   // screen point of the press
  RECT pressRect_{};  // the window's rectangle at the press (moving by the title strip)
  int pressItem_ = -1;
  bool closeHot_ = false;

  int HintHeight() const;
  void Arrange();
  void Paint(HDC dc);
  static LRESULT CALLBACK ListProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
};

}  // namespace kit
