// The focused record and the double-clicked document, through real mouse and keyboard messages to
// the grid window, collected as the host collects them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/GridTanimlar.h"
#include "grid/SeciliKayit.h"
#include "win/events/EventsFixture.h"

using core::Variant;

namespace {

class Focus : public eventstest::EventsTest {
 protected:
  int Poll() {
    int n = -1;
    return SeciliKayitNoAlW(&n) ? n : -1;
  }
};

TEST_F(Focus, TheRecordNumberCountsLoadedLinesFromOneWhateverTheSorting) {
  CreateGrid();
  kit::TcxGridColumn *ad = AddColumn(L"AD", L"Ad");
  Load({{Variant::Str(L"c")}, {Variant::Str(L"a")}, {Variant::Str(L"b")}});
  ad->SetSortOrder(kit::soAscending);  // shown: a (line 2), b (line 3), c (line 1)
  Poll();
  Click(CellCenter(2, ad));
  EXPECT_EQ(Poll(), 1);
  EXPECT_EQ(Poll(), -1);  // collected once
  Click(CellCenter(0, ad));
  SendMessageW(grid->SiteHandle(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(Poll(), 3);  // two changes without a poll: the later one
  int untouched = 77;
  EXPECT_FALSE(SeciliKayitNoAlW(&untouched));
  EXPECT_EQ(untouched, 77);
}

TEST_F(Focus, AFocusChangeMakesItsGridTheActiveOne) {
  CreateGrid(L"Birinci");
  kit::TcxGridColumn *ad = AddColumn(L"AD", L"Ad");
  Load({{Variant::Str(L"a")}, {Variant::Str(L"b")}});
  HWND other = CreateWindowExW(0, L"VelmoraEventsHost", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  ASSERT_EQ(GridOlusturW(other, L"Ikinci", 0, 0, 200, 100), 1);
  ASSERT_EQ(AktifGrid, GridAl(1));
  Click(CellCenter(1, ad));
  EXPECT_EQ(AktifGrid, grid);
  EXPECT_EQ(Poll(), 2);
  GridYokEtW(other);
  DestroyWindow(other);
}

TEST_F(Focus, AFocusedGroupRowGivesTheRecordTheGridReportsForIt) {
  CreateGrid();
  kit::TcxGridColumn *grup = AddColumn(L"GRUP", L"Grup");
  Load({{Variant::Str(L"B")}, {Variant::Str(L"A")}, {Variant::Str(L"B")}});
  grup->SetGroupIndex(0);
  Poll();
  Click(POINT{Layout().ColumnsLeft() + 60, (Layout().FindRow(1)->Bounds.top + Layout().FindRow(1)->Bounds.bottom) / 2});
  ASSERT_EQ(view->DataController.FocusedRowIndex(), 1);
  EXPECT_EQ(Poll(), view->DataController.FocusedRecordIndex() + 1);
}

// The double-click table: each row of one grid holds an integration text and a key.
class Documents : public eventstest::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    CreateGrid();
  }
  // Wraps the bound handler to see what it leaves in AHandled.
  void WatchHandled() {
    auto bound = view->OnCellDblClick;
    view->OnCellDblClick = [this, bound](kit::TcxGridTableView *s, kit::TcxGridTableDataCellViewInfo *c,
                                         kit::TMouseButton b, kit::TShiftState sh, bool &handled) {
      bound(s, c, b, sh, handled);
      lastHandled = handled;
    };
  }
  // The kind and number waiting after a double-click on the cell, or {0, 0} when none waits.
  Belge Collect() {
    int tur = 0, no = 0;
    return BekleyenBelgeyiAlW(&tur, &no) ? Belge{tur, no} : Belge{0, 0};
  }
  bool lastHandled = false;
};

TEST_F(Documents, IntegrationTextsThroughRealDoubleClicks) {
  kit::TcxGridColumn *aciklama = AddColumn(L"ACIKLAMA", L"Açıklama");
  kit::TcxGridColumn *entegrasyon = AddColumn(L"Entegrasyon", L"Entegrasyon");
  AddColumn(L"BlKodu", L"Kod", kit::TcxIntegerValueType);
  WatchHandled();
  const struct {
    const wchar_t *text;
    int key;
    Belge belge;  // {0, 0}: nothing recorded, AHandled stays false
  } cases[] = {
      {L"FT_123", 11, {1, 123}},  {L"FTO_77", 12, {1, 77}},    {L"IRS_5", 13, {2, 5}},
      {L"teklif_9", 14, {3, 9}},  {L" FT_12 ", 15, {1, 12}},    {L"FT_ 12", 16, {1, 12}},
      {L"FT_$1A", 17, {1, 26}},   {L"FT_12A", 18, {0, 0}},      {L"FT_0", 19, {0, 0}},
      {L"FT_-3", 20, {0, 0}},     {L"teklif12", 21, {0, 0}},    {L"IRS_FT_5", 22, {0, 0}},
      {L"ft_12", 23, {4, 23}},    {L"Teklif_4", 24, {4, 24}},   {L"", 0, {4, 0}},
  };
  std::vector<std::vector<Variant>> rows;
  for (const auto &c : cases) rows.push_back({Variant::Str(L"x"), Variant::Str(c.text), Variant::Int(c.key)});
  Load(rows);
  ASSERT_GE(Layout().FullRows, static_cast<int>(rows.size())) << "every row must be shown whole";
  Collect();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const auto &c = cases[i];
    lastHandled = !(c.belge.Tur == 0);  // must be overwritten either way
    DoubleClick(CellCenter(i, i % 2 ? aciklama : entegrasyon));
    EXPECT_EQ(Collect(), c.belge) << testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(lastHandled, c.belge.Tur != 0) << testing::PrintToString(std::wstring(c.text));
  }
}

TEST_F(Documents, OnlyRowsWithAKeyValueCount) {
  kit::TcxGridColumn *aciklama = AddColumn(L"ACIKLAMA", L"Açıklama");
  kit::TcxGridColumn *entegrasyon = AddColumn(L"ENTEGRASYON", L"Entegrasyon");
  kit::TcxGridColumn *kod = AddColumn(L"BLKODU", L"Kod", kit::TcxIntegerValueType);
  Load({
      {Variant::Str(L"x"), Variant::Str(L"FT_5"), Variant()},
      {Variant::Str(L"y"), Variant(), Variant::Int(0)},
  });
  Collect();
  for (kit::TcxGridColumn *c : {aciklama, entegrasyon, kod}) {
    DoubleClick(CellCenter(0, c));
    EXPECT_EQ(Collect(), (Belge{0, 0}));
  }
  DoubleClick(CellCenter(1, aciklama));  // a key of 0 counts; no integration value: kind 4
  EXPECT_EQ(Collect(), (Belge{4, 0}));
}

TEST_F(Documents, AGridWithoutKeyColumnNeverRecords) {
  kit::TcxGridColumn *entegrasyon = AddColumn(L"ENTEGRASYON", L"Entegrasyon");
  AddColumn(L"BLKODU_X", L"Kod");
  Load({{Variant::Str(L"FT_5"), Variant::Str(L"1")}});
  Collect();
  DoubleClick(CellCenter(0, entegrasyon));
  EXPECT_EQ(Collect(), (Belge{0, 0}));
}

TEST_F(Documents, WithoutIntegrationColumnEveryKeyedRowIsKindFour) {
  kit::TcxGridColumn *aciklama = AddColumn(L"FT_ACIKLAMA", L"FT_5");
  AddColumn(L"blkodu", L"Kod");
  Load({{Variant::Str(L"FT_5"), Variant::Str(L" 120 ")}, {Variant::Str(L"FT_5"), Variant::Str(L"120.01")}});
  DoubleClick(CellCenter(0, aciklama));
  EXPECT_EQ(Collect(), (Belge{4, 120}));
  DoubleClick(CellCenter(1, aciklama));
  EXPECT_EQ(Collect(), (Belge{4, 0}));
}

TEST_F(Documents, ADocumentOutlivesItsGrid) {
  kit::TcxGridColumn *entegrasyon = AddColumn(L"ENTEGRASYON", L"Entegrasyon");
  AddColumn(L"BLKODU", L"Kod", kit::TcxIntegerValueType);
  Load({{Variant::Str(L"IRS_44"), Variant::Int(1)}, {Variant::Str(L"FT_45"), Variant::Int(2)}});
  Collect();
  DoubleClick(CellCenter(0, entegrasyon));
  DoubleClick(CellCenter(1, entegrasyon));  // overwrites the first, which was not collected
  GridYokEtW(host);
  EXPECT_EQ(Collect(), (Belge{1, 45}));
  EXPECT_EQ(Collect(), (Belge{0, 0}));
}

}  // namespace
