// Painted grids read back pixel by pixel: colour rules from a real settings file, the focused row,
// the group summary cells and the footer cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/Summary.h"
#include "win/events/EventsFixture.h"

using core::Variant;

namespace {

COLORREF Rgb(std::uint32_t bgr) { return static_cast<COLORREF>(bgr & 0x00FFFFFF); }  // BGR values are COLORREFs

// The colour that fills most of a rectangle.
bool MostlyOf(const gridtest::Picture &p, const RECT &r, COLORREF c) {
  int area = (r.right - r.left) * (r.bottom - r.top);
  return area > 0 && p.Count(r, c) * 2 > area;
}

// Leftmost and rightmost x of the pixels of colour c inside r; {-1, -1} when there is none.
std::pair<int, int> Extent(const gridtest::Picture &p, const RECT &r, COLORREF c) {
  int lo = -1, hi = -1;
  for (int x = r.left; x < r.right; ++x)
    if (p.Count(RECT{x, r.top, x + 1, r.bottom}, c) > 0) {
      if (lo < 0) lo = x;
      hi = x;
    }
  return {lo, hi};
}

class CellDraw : public eventstest::EventsTest {};

TEST_F(CellDraw, RulesFromTheSettingsFileColourCellsAndRows) {
  eventstest::WriteSettingsFile({
      "[GenelAyarlar]",
      "OndalikBasamak=2",
      "[Renkli_Ayarlar]",
      "OzelSutunlar=islem_turu_c",
      R"(RenkKurallari=[{"adi":"dekont","Arkaplan":"clYellow","YaziRengi":"clRed"},{"adi":"fiş","Arkaplan":"clAqua","YaziRengi":"clNavy"}])",
      R"(SatirRenkKurallari=[{"Sutun":"tutar","Operator":">","Deger":"100","Arkaplan":"0x00D6FFAD","YaziRengi":"clBlack"},{"Sutun":"aciklama","Operator":"içerir","Deger":"FAT","Arkaplan":"clSilver","YaziRengi":"clMaroon"}])",
  });
  CreateGrid(L"Renkli");
  kit::TcxGridColumn *tur = AddColumn(L"ISLEM_TURU_C", L"Tür");
  kit::TcxGridColumn *aciklama = AddColumn(L"ACIKLAMA", L"Açıklama");
  kit::TcxGridColumn *tutar = AddColumn(L"TUTAR", L"Tutar", kit::TcxFloatValueType);
  Load({
      {Variant::Str(L"Dekont Fişi"), Variant::Str(L"Satış Faturası"), Variant::Dbl(150)},
      {Variant::Str(L"Fiş"), Variant::Str(L"Satış Faturası"), Variant::Dbl(50)},
      {Variant(), Variant::Str(L"x"), Variant::Dbl(500)},
      {Variant::Str(L"Dekont"), Variant::Str(L"y"), Variant::Dbl(10)},
  });
  view->DataController.SetFocusedRecordIndex(3);
  auto p = Paint();

  const COLORREF yellow = RGB(255, 255, 0), aqua = RGB(0, 255, 255), silver = RGB(192, 192, 192),
                 green = Rgb(0x00D6FFAD), focus = Rgb(0x00993300), white = RGB(255, 255, 255);
  // Row 0: the special cell by its first matching cell rule, the others by the first matching row rule.
  EXPECT_TRUE(MostlyOf(*p, CellRect(0, tur), yellow));
  EXPECT_GT(p->Count(CellRect(0, tur), RGB(255, 0, 0)), 0);  // red text
  EXPECT_TRUE(MostlyOf(*p, CellRect(0, aciklama), green));
  EXPECT_TRUE(MostlyOf(*p, CellRect(0, tutar), green));
  // Row 1: the second rules.
  EXPECT_TRUE(MostlyOf(*p, CellRect(1, tur), aqua));
  EXPECT_TRUE(MostlyOf(*p, CellRect(1, aciklama), silver));
  EXPECT_TRUE(MostlyOf(*p, CellRect(1, tutar), silver));
  // Row 2: the row rule matches, but never in the special column, which has no value.
  EXPECT_TRUE(MostlyOf(*p, CellRect(2, tur), white));
  EXPECT_EQ(p->Count(CellRect(2, tur), green), 0);
  EXPECT_TRUE(MostlyOf(*p, CellRect(2, tutar), green));
  // Row 3: focused, although the grid does not have the keyboard focus.
  ASSERT_NE(GetFocus(), grid->SiteHandle());
  for (kit::TcxGridColumn *c : {tur, aciklama, tutar}) {
    EXPECT_TRUE(MostlyOf(*p, CellRect(3, c), focus));
    EXPECT_GT(p->Count(CellRect(3, c), white), 0);  // white text
  }
}

TEST_F(CellDraw, WithoutSettingsOnlyTheFocusedRowIsColoured) {
  CreateGrid(L"Ayarsiz");
  kit::TcxGridColumn *ad = AddColumn(L"AD", L"Ad");
  Load({{Variant::Str(L"a")}, {Variant::Str(L"b")}});
  view->DataController.SetFocusedRecordIndex(1);
  auto p = Paint();
  EXPECT_TRUE(MostlyOf(*p, CellRect(0, ad), GetSysColor(COLOR_WINDOW)));
  EXPECT_TRUE(MostlyOf(*p, CellRect(1, ad), Rgb(0x00993300)));
}

class GroupSummary : public eventstest::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    CreateGrid(L"Gruplu");
    grup = AddColumn(L"GRUP", L"Grup");
    aciklama = AddColumn(L"ACIKLAMA", L"Açıklama");
    tutar = AddColumn(L"TUTAR", L"Tutar", kit::TcxFloatValueType);
    bos = AddColumn(L"BOS", L"Boş", kit::TcxFloatValueType);
    Load({
        {Variant::Str(L"A"), Variant::Str(L"x"), Variant::Dbl(100), Variant()},
        {Variant::Str(L"A"), Variant::Str(L"y"), Variant::Dbl(50), Variant()},
        {Variant::Str(L"B"), Variant::Str(L"z"), Variant::Dbl(7), Variant()},
    });
    core::DataController &data = view->DataController;
    data.Summary.DefaultGroupSummaryItems.Add(tutar->ItemIndex(), core::skSum, L",0.00");
    data.Summary.DefaultGroupSummaryItems.Add(bos->ItemIndex(), core::skSum, L",0.00");  // no value: empty text
    grup->SetGroupIndex(0);
    data.SetFocusedRowIndex(1);  // the group row of B
  }
  RECT UnderColumn(int row, const kit::TcxGridColumn *column) {
    const kit::LayoutRow *r = Layout().FindRow(row);
    const kit::LayoutColumn *c = Layout().FindColumn(column);
    EXPECT_TRUE(r && c);
    return r && c ? RECT{c->Left, r->Bounds.top, c->Right, r->Bounds.bottom - 1} : RECT{};
  }
  kit::TcxGridColumn *grup = nullptr, *aciklama = nullptr, *tutar = nullptr, *bos = nullptr;
};

TEST_F(GroupSummary, NavyCellsWithTheTextRightAlignedUnderTheColumn) {
  view->Styles.Group->Color = 0x00008000;  // the group rows' own background is green here
  auto p = Paint();
  ASSERT_EQ(Layout().FindRow(0)->Info.Kind, core::RowKind::Group);
  const COLORREF navy = Rgb(0x00502000), white = RGB(255, 255, 255);
  RECT cell = UnderColumn(0, tutar);
  EXPECT_TRUE(MostlyOf(*p, cell, navy));
  auto [left, right] = Extent(*p, cell, white);
  ASSERT_GE(left, 0) << "no summary text";
  EXPECT_LE(right, cell.right - 6);  // 6 pixels in from the header cell's right edge, less the glyph's margin
  EXPECT_GE(right, cell.right - 16);
  EXPECT_GT(left, (cell.left + cell.right) / 2);  // "150,00" is short: it lies in the right half
  // A summary without value shows only the background.
  RECT empty = UnderColumn(0, bos);
  EXPECT_TRUE(MostlyOf(*p, empty, navy));
  EXPECT_EQ(p->Count(empty, white), 0);
}

TEST_F(GroupSummary, TheFocusedGroupRowIsSilverWithBlackText) {
  auto p = Paint();
  RECT cell = UnderColumn(1, tutar);
  EXPECT_TRUE(MostlyOf(*p, cell, RGB(192, 192, 192)));
  auto [left, right] = Extent(*p, cell, RGB(0, 0, 0));
  ASSERT_GE(left, 0);
  EXPECT_LE(right, cell.right - 6);
  EXPECT_GE(right, cell.right - 16);
}

TEST_F(CellDraw, FooterCellsAreRightAligned) {
  CreateGrid(L"Altli");
  AddColumn(L"AD", L"Ad");
  kit::TcxGridColumn *tutar = AddColumn(L"TUTAR", L"Tutar", kit::TcxFloatValueType);
  ASSERT_EQ(tutar->Properties.Alignment.Horz, kit::taLeftJustify);
  Load({{Variant::Str(L"a"), Variant::Dbl(1)}, {Variant::Str(L"b"), Variant::Dbl(2)}});
  view->OptionsView.Footer = true;
  view->DataController.Summary.FooterSummaryItems.Add(tutar->ItemIndex(), core::skSum, L"0");
  view->Changed();
  auto p = Paint();
  const kit::LayoutColumn *c = Layout().FindColumn(tutar);
  ASSERT_TRUE(c && Layout().HasFooter);
  RECT footer{c->Left + 1, Layout().Footer.top + 1, c->Right - 1, Layout().Footer.bottom - 1};
  auto [left, right] = Extent(*p, footer, GetSysColor(COLOR_BTNTEXT));
  ASSERT_GE(left, 0) << "no footer text";
  EXPECT_GT(left, (footer.left + footer.right) / 2);
}

}  // namespace
