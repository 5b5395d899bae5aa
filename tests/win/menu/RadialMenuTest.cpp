// The radial menu window: where it opens, what closes it, what a click on each kind of item does,
// the highlight and the keyboard, and how check buttons are painted.
#include <gtest/gtest.h>

#include <functional>

#include "grid/FareKancasi.h"
#include "grid/GridTanimlar.h"
#include "kit/Screen.h"
#include "kit/graphics/Icons.h"
#include "kit/graphics/ImageList.h"
#include "win/kit/GridFixture.h"
#include "win/menu/RadialMenuFixture.h"

namespace {

using menutest::RadialMenuTest;

bool Listed(const kit::TScreenForm *form) {
  for (int i = 0; i < kit::Screen().CustomFormCount(); ++i)
    if (kit::Screen().CustomForms(i) == form) return true;
  return false;
}

TEST_F(RadialMenuTest, OpensCentredOnThePointAsARoundPopupListedOnTheScreen) {
  POINT at = PopupAtMiddle();
  ASSERT_TRUE(menu->Showing());
  POINT middle = WindowMiddle();
  EXPECT_LE(std::abs(middle.x - at.x), 1);
  EXPECT_LE(std::abs(middle.y - at.y), 1);
  EXPECT_EQ(menu->CentrePoint().x, middle.x);
  EXPECT_TRUE(Listed(menu.get()));
  EXPECT_TRUE(menu->IsPopupWindow());
  EXPECT_NE(GetActiveWindow(), menu->Handle());
  // The window is a disc: its corners are not part of it.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(menu->Handle(), region), ERROR);
  const int size = menu->Layout().Size();
  EXPECT_TRUE(PtInRegion(region, size / 2, size / 2));
  EXPECT_TRUE(PtInRegion(region, size / 2, 2));
  EXPECT_FALSE(PtInRegion(region, 2, 2));
  EXPECT_FALSE(PtInRegion(region, size - 3, size - 3));
  DeleteObject(region);
}

TEST_F(RadialMenuTest, NearTheScreenEdgeItStaysOnTheScreen) {
  menu->Popup(3, 3);
  RECT r;
  GetWindowRect(menu->Handle(), &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
}

TEST_F(RadialMenuTest, ClosesOnEscapeAPressOutsideTheCentreButtonDeactivationAndThroughTheScreenPopups) {
  struct Case {
    const char *what;
    std::function<void(RadialMenuTest &)> close;
  };
  const Case cases[] = {
      {"Esc", [](RadialMenuTest &t) { SendMessageW(t.menu->Handle(), WM_KEYDOWN, VK_ESCAPE, 0); }},
      {"left press outside",
       [](RadialMenuTest &t) { t.menu->ClickAt({t.WindowMiddle().x + t.menu->Layout().Size(), t.WindowMiddle().y}); }},
      {"centre button", [](RadialMenuTest &t) { t.menu->ClickAt(t.menu->CentrePoint()); }},
      {"another program activated", [](RadialMenuTest &t) { SendMessageW(t.menu->Handle(), WM_ACTIVATEAPP, FALSE, 0); }},
      {"another radial menu popped",
       [](RadialMenuTest &t) {
         kit::TdxRibbonRadialMenu other;
         other.Popup(t.WindowMiddle().x, t.WindowMiddle().y);
       }},
      {"open popups closed",
       [](RadialMenuTest &) {
         GridListesiOlustur();
         AcikPopuplariKapat();
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PopupAtMiddle();
    ASSERT_TRUE(menu->Showing());
    c.close(*this);
    EXPECT_FALSE(menu->Showing());
    EXPECT_FALSE(Listed(menu.get()));
  }
  EXPECT_TRUE(clicks.empty());
  delete GridListesi;
  GridListesi = nullptr;
}

TEST_F(RadialMenuTest, AButtonClosesTheMenuThenRunsItsClickWithItselfAsSender) {
  PopupAtMiddle();
  ASSERT_TRUE(menu->ClickItem(L"Kaydet"));
  EXPECT_FALSE(menu->Showing());
  EXPECT_EQ(clicks, std::vector<std::wstring>{L"Kaydet"});
}

TEST_F(RadialMenuTest, ACheckButtonTurnsItsDownStateOverBeforeItsClickRuns) {
  bool downSeen = true;
  check->OnClick = [&](kit::TdxBarItem *sender) { downSeen = static_cast<kit::TdxBarButton *>(sender)->Down; };
  PopupAtMiddle();
  ASSERT_TRUE(menu->ClickItem(L"Se\u00e7ili"));
  EXPECT_FALSE(downSeen);
  EXPECT_FALSE(check->Down);
  PopupAtMiddle();
  ASSERT_TRUE(menu->ClickItem(L"Se\u00e7ili"));
  EXPECT_TRUE(check->Down);
}

TEST_F(RadialMenuTest, ASubItemRunsItsClickAndShowsItsRingWhoseCentreLeadsBack) {
  PopupAtMiddle();
  ASSERT_TRUE(menu->ClickItem(L"Alt"));
  EXPECT_TRUE(menu->Showing());
  EXPECT_EQ(menu->OpenSubItem(), sub);
  EXPECT_EQ(clicks, std::vector<std::wstring>{L"Alt"});
  EXPECT_FALSE(menu->ClickItem(L"Kaydet"));  // not on this ring
  POINT p;
  ASSERT_TRUE(menu->ItemPoint(L"\u0130ki", p));
  EXPECT_EQ(menu->ItemAt(p), two);
  menu->ClickAt(menu->CentrePoint());
  EXPECT_TRUE(menu->Showing());
  EXPECT_EQ(menu->OpenSubItem(), nullptr);
  ASSERT_TRUE(menu->ClickItem(L"Alt"));
  ASSERT_TRUE(menu->ClickItem(L"Bir"));
  EXPECT_FALSE(menu->Showing());
  EXPECT_EQ(clicks, (std::vector<std::wstring>{L"Alt", L"Alt", L"Bir"}));
  PopupAtMiddle();  // a new popup starts on the first ring
  EXPECT_EQ(menu->OpenSubItem(), nullptr);
}

TEST_F(RadialMenuTest, EveryItemIsFoundWhereItIsPlacedAndNothingAtTheCentreOrOutside) {
  PopupAtMiddle();
  for (kit::TdxBarItem *item : menu->ItemLinks) {
    POINT p;
    ASSERT_TRUE(menu->ItemPoint(item->Caption, p));
    EXPECT_EQ(menu->ItemAt(p), item);
  }
  EXPECT_EQ(menu->ItemAt(menu->CentrePoint()), nullptr);
  EXPECT_EQ(menu->ItemAt({WindowMiddle().x + menu->Layout().Size(), WindowMiddle().y}), nullptr);
  // Clockwise from the top: the first item is above the centre, the second to its right.
  POINT first, second;
  menu->ItemPoint(L"Kaydet", first);
  menu->ItemPoint(L"Se\u00e7ili", second);
  EXPECT_EQ(first.x, WindowMiddle().x);
  EXPECT_LT(first.y, WindowMiddle().y);
  EXPECT_GT(second.x, WindowMiddle().x);
}

TEST_F(RadialMenuTest, APressAndAReleaseOnDifferentItemsClickNothing) {
  PopupAtMiddle();
  POINT from, to;
  menu->ItemPoint(L"Kaydet", from);
  menu->ItemPoint(L"S\u0131f\u0131rla", to);
  SendAt(WM_LBUTTONDOWN, MK_LBUTTON, from);
  SendAt(WM_LBUTTONUP, 0, to);
  EXPECT_TRUE(menu->Showing());
  EXPECT_TRUE(clicks.empty());
}

TEST_F(RadialMenuTest, TheMouseHighlightsTheItemUnderIt) {
  PopupAtMiddle();
  POINT p;
  menu->ItemPoint(L"S\u0131f\u0131rla", p);
  SendAt(WM_MOUSEMOVE, 0, p);
  EXPECT_EQ(menu->HotItem(), reset);
  SendAt(WM_MOUSEMOVE, 0, menu->CentrePoint());
  EXPECT_EQ(menu->HotItem(), nullptr);
  SendAt(WM_MOUSEMOVE, 0, p);
  SendMessageW(menu->Handle(), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(menu->HotItem(), nullptr);
}

TEST_F(RadialMenuTest, ArrowKeysMoveTheHighlightAndEnterClicksIt) {
  PopupAtMiddle();
  auto key = [&](WPARAM vk) { SendMessageW(menu->Handle(), WM_KEYDOWN, vk, 0); };
  key(VK_RIGHT);
  EXPECT_EQ(menu->HotItem(), save);
  key(VK_LEFT);
  EXPECT_EQ(menu->HotItem(), reset);  // wraps round
  key(VK_LEFT);
  EXPECT_EQ(menu->HotItem(), sub);
  key(VK_RETURN);
  EXPECT_EQ(menu->OpenSubItem(), sub);
  key(VK_BACK);
  EXPECT_EQ(menu->OpenSubItem(), nullptr);
  EXPECT_TRUE(menu->Showing());
  key(VK_DOWN);
  key(VK_RETURN);
  EXPECT_FALSE(menu->Showing());
  EXPECT_EQ(clicks, (std::vector<std::wstring>{L"Alt", L"Kaydet"}));
}

TEST_F(RadialMenuTest, ACheckButtonThatIsDownIsPaintedApartFromThoseThatAreUp) {
  const int size = menu->Layout().Size();
  gridtest::Picture picture(size, size);
  auto rim = [&](int index) {
    menu->PaintTo(picture.dc());
    POINT p = menu->Layout().RimPoint(index);
    return picture.Pixel(p.x, p.y);
  };
  const COLORREF down = rim(1), up = rim(0);
  EXPECT_NE(down, up);
  EXPECT_EQ(rim(3), up);
  check->Down = false;
  EXPECT_EQ(rim(1), up);
  check->ButtonStyle = kit::bsDefault;  // Down means nothing to a plain button
  check->Down = true;
  EXPECT_EQ(rim(1), up);
}

TEST_F(RadialMenuTest, EachItemShowsThePictureOfItsImageIndex) {
  kit::TcxImageList images;
  ASSERT_TRUE(images.AddFromResource(GetModuleHandleW(nullptr), kit::icons::Excel));
  manager->ImageOptions.Images = &images;
  const int size = menu->Layout().Size();
  gridtest::Picture picture(size, size);
  auto inked = [&](int imageIndex) {
    save->ImageIndex = imageIndex;
    menu->PaintTo(picture.dc());
    const POINT rim = menu->Layout().RimPoint(0);
    return picture.CountOther(menu->Layout().IconRect(0, images.Height), picture.Pixel(rim.x, rim.y));
  };
  EXPECT_GT(inked(0), 16);
  EXPECT_EQ(inked(-1), 0);
  EXPECT_EQ(inked(1), 0);  // beyond the list
}

TEST_F(RadialMenuTest, AClickWhoseHandlerFreesTheMenuEndsCleanly) {
  save->OnClick = [this](kit::TdxBarItem *) {
    menu.reset();
    manager.reset();
  };
  PopupAtMiddle();
  HWND window = menu->Handle();
  menu->ClickItem(L"Kaydet");
  EXPECT_EQ(menu, nullptr);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(RadialMenuTest, FreeingAShownMenuClosesIt) {
  PopupAtMiddle();
  HWND window = menu->Handle();
  menu.reset();
  EXPECT_FALSE(IsWindow(window));
  for (int i = 0; i < kit::Screen().CustomFormCount(); ++i) EXPECT_NE(kit::Screen().CustomForms(i)->Handle(), window);
}

}  // namespace
