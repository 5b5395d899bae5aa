// The right-click that makes a grid the active one.
#include <gtest/gtest.h>

#include "grid/GridTanimlar.h"
#include "win/events/EventsFixture.h"

using core::Variant;

namespace {

class ContextPopup : public eventstest::EventsTest {};

TEST_F(ContextPopup, ARightClickMakesItsGridTheActiveOne) {
  CreateGrid(L"Birinci");
  kit::TcxGridColumn *ad = AddColumn(L"AD", L"Ad");
  Load({{Variant::Str(L"a")}});
  HWND other = CreateWindowExW(0, L"VelmoraEventsHost", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  ASSERT_EQ(GridOlusturW(other, L"Ikinci", 0, 0, 200, 100), 1);
  ASSERT_EQ(AktifGrid, GridAl(1));
  POINT pt = CellCenter(0, ad);
  ClientToScreen(grid->SiteHandle(), &pt);
  SendMessageW(grid->SiteHandle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid->SiteHandle()),
               MAKELPARAM(pt.x, pt.y));
  EXPECT_EQ(AktifGrid, grid);  // also without a radial menu
  GridYokEtW(other);
  DestroyWindow(other);
}

}  // namespace
