// The column chooser under real input (SendInput on the display): its button opens and closes it,
// its close button takes the whole click, and a hidden column dragged out of its list onto the
// header row is shown there again.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "kit/Localizer.h"
#include "kit/grid/Customization.h"
#include "win/events/RealInput.h"

namespace gridtest {
namespace {

// Counts the mouse-button messages the site window gets, by subclassing it from outside.
WNDPROC g_siteProc = nullptr;
int g_siteButtonMessages = 0;
LRESULT CALLBACK SiteSpy(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK) ++g_siteButtonMessages;
  return CallWindowProcW(g_siteProc, hwnd, msg, wp, lp);
}

class ChooserInput : public GridTest {
 protected:
  void SetUp() override {
    lock = std::make_unique<realinput::InputLock>();
    GridTest::SetUp();
    AddColumns();
    Fill(50);
    view->OptionsCustomize.ColumnsQuickCustomization = true;
    view->OptionsCustomize.ColumnHiding = true;
    view->Changed();
    // Real input goes to whatever lies under the cursor: stay above other tests' windows.
    SetWindowPos(host, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    realinput::Show(host);
  }
  void TearDown() override {
    GridTest::TearDown();
    lock.reset();
  }
  POINT Screen(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return client;
  }
  POINT ChooserButton() {
    const RECT b = Layout().ChooserButton;
    return Screen(Site(), POINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2});
  }
  kit::TcxGridCustomizationForm *Form() { return view->Controller.CustomizationForm(); }
  static void MoveTo(POINT p) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(p.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = MulDiv(p.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
    realinput::Pump(30);
  }
  static void Button(bool down) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &in, sizeof in);
    realinput::Pump(30);
  }
  // Presses at from, moves to to in a few steps and lets go there.
  static void DragWithMouse(POINT from, POINT to) {
    MoveTo(from);
    Button(true);
    for (int i = 1; i <= 5; ++i) MoveTo(POINT{from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5});
    Button(false);
    realinput::Pump(60);
  }
  std::unique_ptr<realinput::InputLock> lock;
};

TEST_F(ChooserInput, ItsButtonOpensAndClosesItAndItsCloseButtonTakesTheWholeClick) {
  auto &ctl = view->Controller;
  view->DataController.SetFocusedRowIndex(view->DataController.RowIndexOfRecord(3));
  realinput::ClickAt(ChooserButton());
  realinput::PumpUntil([&] { return ctl.Customization(); });
  ASSERT_TRUE(ctl.Customization());
  // A window with a system caption would be handed to the X window manager by Wine, which then
  // holds every hide and close of it for seconds on a display without one.
  const LONG style = GetWindowLongW(Form()->Handle(), GWL_STYLE);
  EXPECT_NE(style & WS_CAPTION, WS_CAPTION);
  EXPECT_FALSE(style & WS_THICKFRAME);
  realinput::ClickAt(ChooserButton());
  realinput::PumpUntil([&] { return !ctl.Customization(); });
  EXPECT_FALSE(ctl.Customization());
  realinput::ClickAt(ChooserButton());
  realinput::PumpUntil([&] { return ctl.Customization(); });
  ASSERT_TRUE(ctl.Customization());

  // The chooser lies over the grid's rows; a click on its close button closes it, and neither the
  // press nor the release reaches the grid below.
  g_siteProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(Site(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SiteSpy)));
  g_siteButtonMessages = 0;
  const RECT close = Form()->CloseButtonRect();
  POINT at = Screen(Form()->Handle(), POINT{(close.left + close.right) / 2, (close.top + close.bottom) / 2});
  POINT onSite = at;
  ScreenToClient(Site(), &onSite);
  const RECT rows = Layout().RowsArea;
  ASSERT_TRUE(PtInRect(&rows, onSite)) << "the close button should lie over the rows for this test";
  realinput::ClickAt(at);
  SetWindowLongPtrW(Site(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_siteProc));
  EXPECT_FALSE(ctl.Customization());
  EXPECT_EQ(Form(), nullptr);
  EXPECT_EQ(g_siteButtonMessages, 0);
  EXPECT_EQ(view->DataController.FocusedRecordIndex(), 3);
}

TEST_F(ChooserInput, AHiddenColumnDraggedFromItsListOntoTheHeadersIsShownWhereItIsLetGo) {
  struct Case {
    const char *where;
    bool onHeaders;
  };
  for (const Case c : {Case{"on the rows", false}, Case{"on the Day header's left half", true}}) {
    SCOPED_TRACE(c.where);
    city->SetVisible(false);
    view->Controller.SetCustomization(true);
    realinput::Pump(60);
    ASSERT_NE(Form(), nullptr);
    HWND list = Form()->ListHandle();
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    POINT from = Screen(list, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    const kit::LayoutColumn *d = Layout().FindColumn(day);
    POINT to = c.onHeaders ? Screen(Site(), POINT{d->Left + 10, (Layout().Header.top + Layout().Header.bottom) / 2})
                           : Screen(Site(), RowCenter(3));
    DragWithMouse(from, to);
    EXPECT_EQ(GetCapture(), nullptr);
    if (c.onHeaders) {
      EXPECT_TRUE(city->Visible());
      EXPECT_EQ(city->Index() + 1, day->Index()) << "shown just before Day";
      EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
    } else {
      EXPECT_FALSE(city->Visible());
      EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
    }
    view->Controller.SetCustomization(false);
  }
}

// The hint below the list has room for every line of its text, in the window's font and at its
// width: the last line is whole, and the list ends where the hint begins.
TEST_F(ChooserInput, TheHintBelowTheListHasRoomForAllItsLines) {
  city->SetVisible(false);
  view->Controller.SetCustomization(true);
  ASSERT_NE(Form(), nullptr);
  HWND window = Form()->Handle();
  ASSERT_TRUE(IsWindowVisible(Form()->ListHandle()));
  const RECT hint = Form()->HintRect();
  RECT list;
  GetWindowRect(Form()->ListHandle(), &list);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&list), 2);
  EXPECT_EQ(list.bottom, hint.top);
  const std::wstring text = kit::Localize(L"sColumnChooserShowHint",
                                          L"Drag a column onto the headers, or double-click it, to show it again");
  RECT need{0, 0, hint.right - hint.left - 12, 0};
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  DrawTextW(dc, text.c_str(), -1, &need, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  EXPECT_GE(need.bottom - need.top, 2 * tm.tmHeight) << "a hint of one line does not test this";
  EXPECT_LE(need.bottom - need.top + 8, hint.bottom - hint.top) << "the hint's last line is cut";
  view->Controller.SetCustomization(false);
}

}  // namespace
}  // namespace gridtest
