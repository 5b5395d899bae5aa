// The grid's radial menu under real input: a right-click on the grid pops it at the pointer, a
// right-click elsewhere on the grid pops it there instead, and a left click on an item runs its
// command on that grid.
#include <gtest/gtest.h>

#include <memory>

#include "win/events/RealInput.h"
#include "win/menu/MenuCommandsFixture.h"

namespace {

using realinput::Button;

class MenuInput : public menutest::MenuCommandsTest {
 public:
  void SetUp() override {
    inputLock = std::make_unique<realinput::InputLock>();
    MenuCommandsTest::SetUp();
    host = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN, 100, 100, 520, 400, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
    realinput::Show(host);
    ASSERT_EQ(GridOlusturW(host, L"Stok", 0, 0, 520, 400), 0);
    realinput::Pump();
  }
  void TearDown() override {
    MenuCommandsTest::TearDown();
    DestroyWindow(host);
    inputLock.reset();
  }
  // The middle of the menu window in screen coordinates.
  static POINT MenuMiddle() {
    RECT r;
    GetWindowRect(RadyalMenu->Handle(), &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  HWND host = nullptr;
  std::unique_ptr<realinput::InputLock> inputLock;
};

TEST_F(MenuInput, ARightClickPopsTheMenuAtThePointerAndALeftClickOnAnItemRunsItsCommand) {
  HWND site = GridAl(0)->SiteHandle();
  realinput::ClickIn(site, Button::Right, {200, 180});
  ASSERT_TRUE(realinput::PumpUntil([] { return RadyalMenu && RadyalMenu->Showing(); }));
  POINT expected{200, 180};
  ClientToScreen(site, &expected);
  EXPECT_LE(std::abs(MenuMiddle().x - expected.x), 1);
  EXPECT_LE(std::abs(MenuMiddle().y - expected.y), 1);

  POINT moved{460, 360};
  ClientToScreen(site, &moved);
  realinput::ClickIn(site, Button::Right, {460, 360});  // closes it, and pops it there
  ASSERT_TRUE(realinput::PumpUntil([&] { return RadyalMenu->Showing() && std::abs(MenuMiddle().x - moved.x) <= 1; }));

  POINT item;
  ASSERT_TRUE(RadyalMenu->ItemPoint(L"Tablo Ayarlar\u0131n\u0131 Kaydet", item));
  realinput::ClickAt(item);
  EXPECT_TRUE(realinput::PumpUntil([] { return !RadyalMenu->Showing(); }));
  EXPECT_EQ(LogMessages(), std::vector<std::wstring>{L"Grid ayarlar\u0131 ba\u015far\u0131yla kaydedildi."});
  EXPECT_NE(SettingsBytes().find("[Stok: TcxGridTableView]"), std::string::npos);
}

}  // namespace
