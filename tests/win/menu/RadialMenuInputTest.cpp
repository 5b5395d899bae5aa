// The radial menu under real input (SendInput on the display): the mouse on the menu and on other
// windows of the thread, and the keyboard, which the menu takes on its way to the focused window.
#include <gtest/gtest.h>

#include <memory>

#include "win/events/RealInput.h"
#include "win/menu/RadialMenuFixture.h"

namespace {

using menutest::RadialMenuTest;
using realinput::Button;

int g_presses = 0;

LRESULT CALLBACK CountPresses(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) ++g_presses;
  return DefWindowProcW(hwnd, msg, wp, lp);
}

class RadialMenuInput : public RadialMenuTest {
 public:
  void SetUp() override {
    inputLock = std::make_unique<realinput::InputLock>();
    RadialMenuTest::SetUp();
  }
  void TearDown() override {
    RadialMenuTest::TearDown();
    inputLock.reset();
  }
  // Presses and releases a key, then lets messages run until done() holds (or a time limit: input
  // on the display takes its own time on a busy machine).
  template <class Done>
  void Key(WORD vk, Done done) {
    realinput::SendKey(vk, true);
    realinput::SendKey(vk, false);
    realinput::PumpUntil(done);
  }
  std::unique_ptr<realinput::InputLock> inputLock;
};

TEST_F(RadialMenuInput, TheMouseOpensASubItemHighlightsAndClicksAButton) {
  PopupAtMiddle();
  realinput::Pump(50);
  POINT p;
  ASSERT_TRUE(menu->ItemPoint(L"Alt", p));
  realinput::ClickAt(p);
  ASSERT_EQ(menu->OpenSubItem(), sub);
  ASSERT_TRUE(menu->ItemPoint(L"\u0130ki", p));
  SetCursorPos(p.x, p.y);
  realinput::PumpUntil([&] { return menu->HotItem() == two; });
  EXPECT_EQ(menu->HotItem(), two);
  realinput::ClickAt(p);
  EXPECT_TRUE(realinput::PumpUntil([&] { return !menu->Showing(); }));
  EXPECT_EQ(clicks, (std::vector<std::wstring>{L"Alt", L"\u0130ki"}));
}

// A press on another window of the thread closes the menu and still reaches that window.
TEST_F(RadialMenuInput, APressOutsideClosesTheMenuAndClicksNothing) {
  POINT at = PopupAtMiddle();
  const int size = menu->Layout().Size();
  WNDCLASSW wc{};
  wc.lpfnWndProc = CountPresses;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VelmoraPressCounter";
  RegisterClassW(&wc);
  HWND beside = CreateWindowExW(WS_EX_TOPMOST, L"VelmoraPressCounter", L"", WS_POPUP, at.x + size / 2 + 10, at.y - 50,
                                100, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  realinput::Show(beside);
  int presses = 0;
  for (Button button : {Button::Left, Button::Right}) {
    menu->Popup(at.x, at.y);
    realinput::Pump(50);
    realinput::ClickIn(beside, button);
    ++presses;
    EXPECT_TRUE(realinput::PumpUntil([&] { return !menu->Showing() && g_presses >= presses; }));
    EXPECT_EQ(g_presses, presses);
  }
  EXPECT_TRUE(clicks.empty());
  DestroyWindow(beside);
}

// Keys go to the window with the focus, here a host window of this thread: the menu takes them on
// their way there. The cursor waits over that window: left over an item by an earlier test, it would
// make that item hot as soon as the menu appears under it, whenever that happens among the keys.
TEST_F(RadialMenuInput, TheKeyboardReachesTheMenuThoughItNeverTakesTheFocus) {
  HWND host = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  realinput::MoveCursor({50, 50});
  SetForegroundWindow(host);
  SetFocus(host);
  realinput::Pump(50);
  ASSERT_EQ(GetFocus(), host);
  PopupAtMiddle();
  realinput::Pump(50);
  EXPECT_EQ(GetFocus(), host);
  const auto before = menu->HotItem();
  Key(VK_RIGHT, [&] { return menu->HotItem() != before; });
  Key(VK_RIGHT, [&] { return menu->HotItem() == check; });
  EXPECT_EQ(menu->HotItem(), check);
  Key(VK_RETURN, [&] { return !menu->Showing(); });
  EXPECT_FALSE(menu->Showing());
  EXPECT_EQ(clicks, std::vector<std::wstring>{L"Se\u00e7ili"});
  PopupAtMiddle();
  realinput::Pump(50);
  Key(VK_ESCAPE, [&] { return !menu->Showing(); });
  EXPECT_FALSE(menu->Showing());
  DestroyWindow(host);
}

}  // namespace
