// An item whose handler fails with an error that is not the library's own (no memory left), chosen
// by the mouse (the menu's window procedure) and by the keyboard (the menu's input watch, a thread
// hook): the error stops there, the menu is closed and the thread goes on.
#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "win/events/RealInput.h"
#include "win/menu/RadialMenuFixture.h"

namespace {

class RadialMenuErrors : public menutest::RadialMenuTest {
 public:
  void SetUp() override {
    inputLock = std::make_unique<realinput::InputLock>();
    RadialMenuTest::SetUp();
    save->OnClick = [](kit::TdxBarItem *) { throw std::bad_alloc(); };
    host = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(host);
    SetFocus(host);
    realinput::Pump(50);
  }
  void TearDown() override {
    RadialMenuTest::TearDown();
    DestroyWindow(host);
    inputLock.reset();
  }
  static void Key(WORD vk) {
    realinput::SendKey(vk, true);
    realinput::SendKey(vk, false);
    realinput::Pump(60);
  }

  HWND host = nullptr;
  std::unique_ptr<realinput::InputLock> inputLock;
};

TEST_F(RadialMenuErrors, AFailingItemNeverUnwindsThroughTheMenu) {
  ASSERT_EQ(GetFocus(), host);
  PopupAtMiddle();
  ASSERT_TRUE(menu->ClickItem(L"Kaydet"));  // the mouse
  EXPECT_FALSE(menu->Showing());

  PopupAtMiddle();
  realinput::Pump(50);
  Key(VK_RIGHT);
  ASSERT_TRUE(realinput::PumpUntil([&] { return menu->HotItem() == save; }));
  Key(VK_RETURN);  // the keyboard
  EXPECT_TRUE(realinput::PumpUntil([&] { return !menu->Showing(); }));

  // The menu and its other items go on working.
  PopupAtMiddle();
  ASSERT_TRUE(menu->ClickItem(L"S\u0131f\u0131rla"));
  EXPECT_EQ(clicks, std::vector<std::wstring>{L"S\u0131f\u0131rla"});
}

}  // namespace
