// The radial menu each grid creation builds: its items, the check states taken from the grid's
// settings, which menu a right-click pops, and what happens to the menu when its grid goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "grid/GridAyarlari.h"
#include "grid/GridOlaylari.h"
#include "kit/Screen.h"
#include "kit/graphics/ImageList.h"
#include "win/kit/GridFixture.h"
#include "win/menu/MenuCommandsFixture.h"

namespace {

using menutest::MenuCommandsTest;

struct Expected {
  const wchar_t *caption;
  int imageIndex;
  bool subItem;
};

void ExpectItems(const std::vector<kit::TdxBarItem *> &links, std::initializer_list<Expected> expected) {
  ASSERT_EQ(links.size(), expected.size());
  size_t i = 0;
  for (const Expected &e : expected) {
    SCOPED_TRACE(testing::Message() << "item " << i);
    const kit::TdxBarItem *item = links[i++];
    EXPECT_EQ(item->Caption, e.caption);
    EXPECT_EQ(item->ImageIndex, e.imageIndex);
    EXPECT_EQ(dynamic_cast<const kit::TdxBarSubItem *>(item) != nullptr, e.subItem);
    EXPECT_TRUE(item->OnClick);
  }
}

TEST_F(MenuCommandsTest, TheMenuHoldsTheCommandsInOrderWithTheirPictures) {
  Grid(L"Stok");
  ASSERT_NE(RadyalMenu, nullptr);
  ASSERT_NE(BarYoneticisi, nullptr);
  EXPECT_EQ(RadyalMenu->BarManager, BarYoneticisi);
  ASSERT_NE(BarYoneticisi->ImageOptions.Images, nullptr);
  EXPECT_EQ(BarYoneticisi->ImageOptions.Images->Width, 16);
  EXPECT_EQ(BarYoneticisi->ImageOptions.Images->Height, 16);
  EXPECT_EQ(BarYoneticisi->ImageOptions.Images->Count(), 9);  // every icon of the library loads
  EXPECT_EQ(BarYoneticisi->ItemCount(), 14);  // every item belongs to the bar manager

  const auto &top = RadyalMenu->ItemLinks;
  ExpectItems(top, {{L"Grafik", 4, true},
                    {L"Excel'e Detayl\u0131 Aktar", 1, false},
                    {L"Excel'e Aktar", 1, false},
                    {L"Tarih Gruplama", 6, true},
                    {L"Ayarlar", 7, false},
                    {L"Tablo Ayarlar\u0131n\u0131 Kaydet", 0, false},
                    {L"Ayarlar\u0131 S\u0131f\u0131rla", 8, false}});
  ASSERT_EQ(top.size(), 7u);
  ExpectItems(static_cast<kit::TdxBarSubItem *>(top[0])->ItemLinks, {{L"Bar Grafik", 2, false},
                                                                      {L"\u00c7izgi Grafik", 3, false},
                                                                      {L"Pasta Grafik", 4, false},
                                                                      {L"Simit Grafik", 5, false}});
  const auto &kinds = static_cast<kit::TdxBarSubItem *>(top[3])->ItemLinks;
  ExpectItems(kinds, {{L"G\u00fcn", 6, false}, {L"Ay", 6, false}, {L"Y\u0131l", 6, false}});
  for (kit::TdxBarItem *item : kinds) EXPECT_EQ(static_cast<kit::TdxBarButton *>(item)->ButtonStyle, kit::bsChecked);
  for (kit::TdxBarItem *item : static_cast<kit::TdxBarSubItem *>(top[0])->ItemLinks)
    EXPECT_EQ(static_cast<kit::TdxBarButton *>(item)->ButtonStyle, kit::bsDefault);
}

TEST_F(MenuCommandsTest, TheKindStoredForTheGridIsTheCheckButtonThatIsDown) {
  struct Case {
    const char *settings;  // null: no settings file, so the grid has no entry
    bool gun, ay, yil;
  };
  const Case cases[] = {
      {nullptr, true, false, false},
      {"[GenelAyarlar]\r\nTarihGruplamaTuru=Ay\r\n", false, true, false},
      {"[GenelAyarlar]\r\nTarihGruplamaTuru=Y\xC4\xB1l\r\n", false, false, true},
      {"[GenelAyarlar]\r\nTarihGruplamaTuru=Hafta\r\n", false, false, false},
      {"[GenelAyarlar]\r\nTarihGruplamaTuru=ay\r\n", false, false, false},  // compared exactly
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.settings ? c.settings : "no file");
    DeleteFileW(sandbox::Path(L"Velmora_Ayarlari.ini").c_str());
    GridAyarHaritasi.clear();
    if (c.settings) AyarDosyasi(c.settings);
    Grid(L"Stok");
    const auto &kinds = static_cast<kit::TdxBarSubItem *>(RadyalMenu->ItemLinks.at(3))->ItemLinks;
    EXPECT_EQ(static_cast<kit::TdxBarButton *>(kinds[0])->Down, c.gun);
    EXPECT_EQ(static_cast<kit::TdxBarButton *>(kinds[1])->Down, c.ay);
    EXPECT_EQ(static_cast<kit::TdxBarButton *>(kinds[2])->Down, c.yil);
    TumGirileriYokEtW();
  }
}

// The check buttons "Gün", "Ay" and "Yıl" that are down, and what the ring shows of them: the
// captions of the segments painted apart from the others (the checked ones).
std::vector<std::wstring> DownKinds() {
  std::vector<std::wstring> down;
  for (kit::TdxBarItem *item : static_cast<kit::TdxBarSubItem *>(RadyalMenu->ItemLinks.at(3))->ItemLinks)
    if (static_cast<kit::TdxBarButton *>(item)->Down) down.push_back(item->Caption);
  return down;
}

std::vector<std::wstring> PaintedChecked(int grid) {
  MenuCommandsTest::ClickMenu(grid, {L"Tarih Gruplama"});
  const kit::RadialLayout layout = RadyalMenu->Layout();
  const std::vector<kit::TdxBarItem *> items = RadyalMenu->ShownItems();
  gridtest::Picture picture(layout.Size(), layout.Size());
  RadyalMenu->PaintTo(picture.dc());
  RadyalMenu->CloseUp();
  std::vector<COLORREF> rims;
  for (int i = 0; i < layout.Count(); ++i) rims.push_back(picture.Pixel(layout.RimPoint(i).x, layout.RimPoint(i).y));
  std::vector<std::wstring> checked;
  for (size_t i = 0; i < rims.size(); ++i)
    if (std::count(rims.begin(), rims.end(), rims[i]) == 1) checked.push_back(items.at(i)->Caption);
  return checked;
}

TEST_F(MenuCommandsTest, AfterEveryDateChoiceTheKindInForceIsTheOnlyOneChecked) {
  const wchar_t *const gun = L"G\u00fcn", *const yil = L"Y\u0131l";
  AyarDosyasi("[GenelAyarlar]\r\nTarihGruplamaTuru=G\xC3\xBCn\r\n");
  const int first = GridWithColumns(L"Birinci");
  ASSERT_EQ(DownKinds(), std::vector<std::wstring>{gun});
  // Each choice made as the user makes it, the one in force among them, and the menu opened again.
  for (const wchar_t *kind : {L"Ay", yil, gun, gun, L"Ay"}) {
    SCOPED_TRACE(testing::Message() << "after " << testing::PrintToString(std::wstring(kind)));
    ClickMenu(first, {L"Tarih Gruplama", kind});
    EXPECT_EQ(DownKinds(), std::vector<std::wstring>{kind});
    EXPECT_EQ(PaintedChecked(first), std::vector<std::wstring>{kind});
  }

  // A grid made later has its own stored kind ("Gün"), but its date column groups by month as every
  // date column does since the last choice: the menu shows what is in force there.
  const int second = GridWithColumns(L"Ikinci");
  GridAyarlariniBul(L"Ikinci")->TarihGruplamaTuru = gun;
  View(second).Columns(0)->SetDateTimeGrouping(kit::dtgByMonth);
  EXPECT_EQ(PaintedChecked(second), std::vector<std::wstring>{L"Ay"});
  EXPECT_EQ(DownKinds(), std::vector<std::wstring>{L"Ay"});
  EXPECT_EQ(PaintedChecked(first), std::vector<std::wstring>{L"Ay"});
}

TEST_F(MenuCommandsTest, ADateChoiceThatChangesNothingLeavesTheCheckWhereItWas) {
  // No settings file: the grid has no entry of its own, so a choice changes nothing.
  const int g = GridWithColumns(L"Stok");
  ASSERT_EQ(GridAyarlariniBul(L"Stok"), nullptr);
  for (const wchar_t *kind : {L"Y\u0131l", L"G\u00fcn"}) {
    ClickMenu(g, {L"Tarih Gruplama", kind});
    EXPECT_EQ(DownKinds(), std::vector<std::wstring>{L"G\u00fcn"});
    EXPECT_EQ(PaintedChecked(g), std::vector<std::wstring>{L"G\u00fcn"});
  }
}

TEST_F(MenuCommandsTest, NothingIsBuiltWithoutWindowGridOrHandler) {
  const int g = Grid(L"Stok");
  kit::TdxRibbonRadialMenu *menu = RadyalMenu;
  kit::TdxBarManager *manager = BarYoneticisi;
  kit::TcxGrid *grid = GridAl(g);
  PopupMenuOlustur(nullptr, grid, GridOlaylari);
  PopupMenuOlustur(host_, nullptr, GridOlaylari);
  PopupMenuOlustur(host_, grid, nullptr);
  EXPECT_EQ(RadyalMenu, menu);
  EXPECT_EQ(BarYoneticisi, manager);
}

TEST_F(MenuCommandsTest, ARightClickOnTheFirstGridPopsTheMenuBuiltLastAndItsCommandsActOnTheFirst) {
  const int first = GridInOwnWindow(L"Birinci");
  kit::TdxRibbonRadialMenu *firstMenu = RadyalMenu;
  const int second = GridInOwnWindow(L"Ikinci");
  ASSERT_NE(RadyalMenu, firstMenu);
  ASSERT_EQ(second, 1);
  ClickMenu(first, {L"Tablo Ayarlar\u0131n\u0131 Kaydet"});
  EXPECT_EQ(AktifGrid, GridAl(first));
  EXPECT_FALSE(RadyalMenu->Showing());
  const std::string file = SettingsBytes();
  EXPECT_NE(file.find("[Birinci: TcxGridTableView]"), std::string::npos) << file;
  EXPECT_EQ(file.find("[Ikinci"), std::string::npos) << file;
  EXPECT_EQ(LogMessages(), std::vector<std::wstring>{L"Grid ayarlar\u0131 ba\u015far\u0131yla kaydedildi."});
}

TEST_F(MenuCommandsTest, WhenTheGridOwningTheMenuGoesNoMenuPopsUntilTheNextGrid) {
  const int first = GridInOwnWindow(L"Birinci");
  GridInOwnWindow(L"Ikinci");
  RightClick(1);  // the menu is open when its grid goes
  HWND menuWindow = RadyalMenu->Handle();
  ASSERT_TRUE(IsWindowVisible(menuWindow));
  GridYokEtW(ownWindows_[1]);
  EXPECT_EQ(RadyalMenu, nullptr);
  EXPECT_EQ(BarYoneticisi, nullptr);
  EXPECT_FALSE(IsWindow(menuWindow));
  EXPECT_EQ(kit::Screen().CustomFormCount(), 0);

  bool handled = false;
  GridOlaylari->ContextPopup(GridAl(first), POINT{10, 10}, handled);
  EXPECT_FALSE(handled);
  EXPECT_EQ(AktifGrid, GridAl(first));
  EXPECT_EQ(kit::Screen().CustomFormCount(), 0);

  const int third = GridInOwnWindow(L"Ucuncu");
  GridOlaylari->ContextPopup(GridAl(first), POINT{10, 10}, handled);
  EXPECT_TRUE(handled);
  ASSERT_NE(RadyalMenu, nullptr);
  EXPECT_TRUE(RadyalMenu->Showing());
  EXPECT_EQ(third, 1);
}

TEST_F(MenuCommandsTest, AfterAllGridsAreGoneANewGridsMenuCallsTheNewHandler) {
  Grid(L"Birinci");
  TumGirileriYokEtW();
  EXPECT_EQ(RadyalMenu, nullptr);
  const int g = Grid(L"Yeni");
  ClickMenu(g, {L"Tablo Ayarlar\u0131n\u0131 Kaydet"});
  EXPECT_NE(SettingsBytes().find("[Yeni: TcxGridTableView]"), std::string::npos);
}

}  // namespace
