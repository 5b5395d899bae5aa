// TdxRibbonRadialMenu: a popup menu in the shape of a disc. Its items sit in a ring around a round
// centre button, each with its picture from the bar manager's image list and its caption. A click on
// a button closes the menu and runs the button's OnClick (a check button first changes its Down
// state); a click on a sub-item runs its OnClick and shows the sub-item's own ring, whose centre
// button leads back. The centre button of the first ring, Esc, a mouse button pressed outside the
// disc (the press goes on to its window) or another program being activated close it. Arrow keys
// move the highlight, Enter or Space click the highlighted item, Backspace leads back.
//
// It is shown without taking the activation or the focus from the host's window, as drop-downs are.
// While shown it watches the thread's mouse presses and keys (thread hooks) and is listed on the
// kit's screen object as a popup window, so code that closes stray popups closes it too (CloseUp).
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/Gdi.h"
#include "kit/Screen.h"
#include "kit/menu/BarItems.h"
#include "kit/menu/RadialLayout.h"

namespace kit {

class TdxBarManager;

class TdxRibbonRadialMenu : public TScreenForm {
 public:
  static constexpr const wchar_t *WindowClass = L"TdxRibbonRadialMenuPopupWindow";

  TdxRibbonRadialMenu();
  ~TdxRibbonRadialMenu() override;
  TdxRibbonRadialMenu(const TdxRibbonRadialMenu &) = delete;
  TdxRibbonRadialMenu &operator=(const TdxRibbonRadialMenu &) = delete;

  TdxBarManager *BarManager = nullptr;  // not owned; its image list gives the pictures
  std::vector<TdxBarItem *> ItemLinks;  // the items of the first ring (not owned), clockwise from the top

  // Shows the first ring centred on a point in screen coordinates (moved as little as needed to stay
  // on the monitor). A menu already shown is moved there and goes back to its first ring.
  void Popup(int x, int y);
  // Closes the menu; nothing when it is not shown.
  void CloseUp() override;
  void Hide() override { CloseUp(); }

  HWND Handle() const override { return hwnd_.get(); }
  const wchar_t *ClassName() const override { return WindowClass; }
  bool IsPopupWindow() const override { return true; }

  // The sub-item whose ring is shown, or null while the first ring is shown.
  TdxBarSubItem *OpenSubItem() const { return sub_; }
  // The items of the ring shown.
  const std::vector<TdxBarItem *> &ShownItems() const { return sub_ ? sub_->ItemLinks : ItemLinks; }
  // The highlighted item of the ring shown (under the mouse or chosen by the arrow keys), or null.
  TdxBarItem *HotItem() const;
  // The geometry of the ring shown.
  RadialLayout Layout() const;

  // What lies under a point in screen coordinates: the item, or null for the centre button, a point
  // outside the disc, or a closed menu.
  TdxBarItem *ItemAt(POINT screen) const;
  // The middle of the segment of the shown item with this caption, in screen coordinates; false
  // when no item of the ring shown has it.
  bool ItemPoint(const std::wstring &caption, POINT &screen) const;
  POINT CentrePoint() const;
  // A left click at a point in screen coordinates as the mouse gives it: on the disc the menu's
  // window gets the press and the release; elsewhere the menu sees the press and closes. Nothing
  // when the menu is not shown.
  void ClickAt(POINT screen);
  // Clicks the item of the ring shown that has this caption; false when there is none.
  bool ClickItem(const std::wstring &caption);

  // Paints the disc of the ring shown into dc at (0, 0), Layout().Size() pixels square, over what dc
  // holds there: the pixels round the disc stay as they are, those of its smooth edge blend into them.
  void PaintTo(HDC dc) const;

  LRESULT Message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  // A key pressed while the menu is shown; false for a key the menu does not use. (The window's
  // WM_KEYDOWN and the keyboard watch both come here.)
  bool KeyDown(WPARAM key);
  // A mouse button pressed anywhere on the thread's windows while the menu is shown, at a point in
  // screen coordinates: one outside the disc closes the menu.
  void ButtonDownAt(POINT screen);

 private:
  UniqueWindow hwnd_;
  TdxBarSubItem *sub_ = nullptr;
  int hot_ = -1;
  int pressed_ = RadialLayout::kNone;
  int dpi_ = 96;
  bool closing_ = false;
  // Cleared by the destructor: an item's handler may free the menu while the menu runs it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // What the screen showed where the menu opened: the window paints its disc over it.
  UniqueBitmap backdrop_;

  void CreateWindowOnce();
  // Takes the picture of the screen within area (screen coordinates) as the backdrop.
  void TakeBackdrop(const RECT &area);
  // What the window shows: the disc over the backdrop.
  void PaintWindow(HDC dc) const;
  int HitAt(POINT client) const;
  void SetHot(int index);
  void ShowRing(TdxBarSubItem *sub);
  // Runs what a click on the hit part does (item index or centre).
  void Activate(int hit);
  // The input watch of the shown menu (mouse presses and keys): on while it is shown.
  void WatchInput(bool on);
};

}  // namespace kit
