// Painted grids read back pixel by pixel: colour rules from a real settings file, the focused row,
// the group summary cells and the footer cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/data/Summary.h"
#include "core/data/ValueText.h"
#include "kit/grid/CellText.h"
#include "win/chart/ChartPictures.h"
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

// Whether the ink of r (the pixels that differ from its top-left corner's colour) is one glyph
// repeated at least twice across it, as a run of "#" is: a figure, even cut, never is.
bool RepeatsOneGlyph(const gridtest::Picture &p, const RECT &r) {
  const COLORREF background = p.Pixel(r.left, r.top);
  const RECT ink = gridtest::InkBox(p, r, background);
  if (IsRectEmpty(&ink) || ink.bottom - ink.top < 5) return false;  // no ink, or dots
  auto column = [&](int x) {
    std::vector<bool> c;
    for (int y = ink.top; y < ink.bottom; ++y) c.push_back(p.Pixel(x, y) != background);
    return c;
  };
  const int width = ink.right - ink.left;
  for (int period = 2; 2 * period <= width + 1; ++period) {
    bool repeats = true;
    for (int x = ink.left; x + period < ink.right && repeats; ++x) repeats = column(x) == column(x + period);
    if (repeats) return true;
  }
  return false;
}

class CellDraw : public eventstest::EventsTest {};

// Numbers too wide for their cells show "#" across them, wherever they are painted: a data cell (by
// the grid, after the colour rules' handler), a group summary (by that handler itself) and the
// footer; the same numbers in wide cells are drawn whole.
TEST_F(CellDraw, NumbersTooWideForTheirCellsShowHashes) {
  CreateGrid(L"Dar");
  kit::TcxGridColumn *il = AddColumn(L"ILI", L"İli");
  kit::TcxGridColumn *bakiye = AddColumn(L"KPB_BAKIYE", L"KPB Bakiye", kit::TcxFloatValueType);
  Load({{Variant::Str(L"Çanakkale"), Variant::Dbl(192325061.44)},
        {Variant::Str(L"Çanakkale"), Variant::Dbl(6841299835.12)},
        {Variant::Str(L"Bursa"), Variant::Dbl(-37506.13)}});
  view->OptionsView.Footer = true;
  core::DataSummary &summary = view->DataController.Summary;
  summary.FooterSummaryItems.Add(bakiye->ItemIndex(), core::skSum, L",0.00");
  summary.DefaultGroupSummaryItems.Add(bakiye->ItemIndex(), core::skSum, L",0.00");
  il->SetGroupIndex(0);
  view->DataController.FullExpand();
  il->SetWidth(200);  // the group caption stays clear of the summary
  view->DataController.SetFocusedRowIndex(-1);
  for (int width : {220, 60}) {
    SCOPED_TRACE(width);
    bakiye->SetWidth(width);
    auto p = Paint();
    // Çanakkale's group row (after Bursa's) and its first record.
    int groupRow = -1;
    for (const kit::LayoutRow &r : Layout().Rows)
      if (r.Info.Kind == core::RowKind::Group) groupRow = r.RowIndex;
    ASSERT_GE(groupRow, 0);
    const kit::LayoutColumn *c = Layout().FindColumn(bakiye);
    ASSERT_TRUE(c && Layout().HasFooter);
    const RECT dataCell = CellRect(groupRow + 1, bakiye);
    const kit::LayoutRow *group = Layout().FindRow(groupRow);
    const RECT groupCell{c->Left, group->Bounds.top, c->Right, group->Bounds.bottom - 1};
    const RECT footer{c->Left + 2, Layout().Footer.top + 4, c->Right - 2,
                      Layout().Footer.top + 3 + Layout().FooterLineHeight - 2};
    for (const RECT &cell : {dataCell, groupCell, footer}) {
      const RECT ink = gridtest::InkBox(*p, cell, p->Pixel(cell.left, cell.top));
      ASSERT_FALSE(IsRectEmpty(&ink)) << "nothing shown";
      EXPECT_EQ(RepeatsOneGlyph(*p, cell), width == 60) << "cell at y " << cell.top;
    }
  }
}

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
  view->DataController.SetFocusedRowIndex(view->DataController.RowIndexOfRecord(3));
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
  view->DataController.SetFocusedRowIndex(view->DataController.RowIndexOfRecord(1));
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

// A group row whose first column holds a count shows its caption and value whole: the count, which
// would stand under them, follows the value in brackets; the sum further right stays under its
// column.
TEST_F(CellDraw, GroupCaptionAndValueAreWholeAndACountInTheirWayFollowsInBrackets) {
  CreateGrid(L"Sayili");
  kit::TcxGridColumn *evrak = AddColumn(L"EVRAK_NO", L"Evrak No");
  kit::TcxGridColumn *tutar = AddColumn(L"TUTAR", L"Tutar", kit::TcxFloatValueType);
  kit::TcxGridColumn *tarih = AddColumn(L"TARIHI", L"Tarihi", kit::TcxDateTimeValueType);
  const double march1 = core::EncodeDate(2024, 3, 1);
  Load({{Variant::Str(L"EVR100000"), Variant::Dbl(150), Variant::Date(march1)},
        {Variant::Str(L"EVR100001"), Variant::Dbl(20), Variant::Date(march1 + 1)}});
  core::DataSummary &summary = view->DataController.Summary;
  summary.DefaultGroupSummaryItems.Add(evrak->ItemIndex(), core::skCount, L",0");
  summary.DefaultGroupSummaryItems.Add(tutar->ItemIndex(), core::skSum, L",0.00");
  evrak->SetWidth(80);
  tutar->SetWidth(240);
  tarih->SetGroupIndex(0);
  view->DataController.SetFocusedRowIndex(-1);
  auto p = Paint();
  const kit::LayoutRow &row = Layout().Rows[0];
  ASSERT_EQ(row.Info.Kind, core::RowKind::Group);
  const kit::LayoutColumn *first = Layout().FindColumn(evrak);
  const kit::LayoutColumn *sum = Layout().FindColumn(tutar);
  ASSERT_TRUE(first && sum);
  const COLORREF navy = Rgb(0x00502000);
  const int captionLeft = Layout().LevelLeft(0) + Layout().LevelIndent;
  const std::wstring caption =
      L"Tarihi : " + kit::GroupValueText(*tarih, Variant::Date(march1), view->DataController.Locale()) + L" (1)";
  std::unique_ptr<gridtest::Picture> alone;
  const int height = row.Bounds.bottom - 1 - row.Bounds.top;
  const kit::PartFont font = kit::GroupFont(*view);
  const RECT aloneInk =
      gridtest::DrawnAlone(alone, caption, kit::TcxFont{font.Name, 10, kit::fsBold, 0xFFFFFF}, navy, height, Layout().Dpi);
  const int captionEnd = captionLeft + (aloneInk.right - 20) + 1;
  ASSERT_LT(captionEnd + 4, sum->Right - 60) << "the row is too narrow for this test";
  // The caption's place holds exactly the caption drawn alone, and nothing follows it up to the sum.
  const RECT captionInk = gridtest::InkBox(*p, RECT{captionLeft, row.Bounds.top, captionEnd + 4, row.Bounds.bottom - 1}, navy);
  EXPECT_TRUE(gridtest::SamePixels(*p, captionInk, *alone, aloneInk)) << "the caption is not \"Tarihi : 01.03.2024 (1)\"";
  const RECT sumInk = gridtest::InkBox(*p, RECT{captionEnd + 4, row.Bounds.top, sum->Right, row.Bounds.bottom - 1}, navy);
  ASSERT_FALSE(IsRectEmpty(&sumInk)) << "the sum is not under its column";
  EXPECT_GT(sumInk.left, (sum->Left + sum->Right) / 2);
  EXPECT_LE(sumInk.right, sum->Right - 6);
}

// Five sums too wide for their 60-pixel columns, grouped by a hidden text column, in a grid 360
// pixels wide: the caption reaches the first sum's "#", each sum taken into the bracket reaches the
// next, and the bracket runs to the row's end. There it keeps the sums that fit whole and ends with
// "…)": the row shows exactly "Cari : <value> (s1, ..., sk, …)" for the greatest k that fits, never a
// sum with digits missing. In a grid 300 pixels wide the columns run past its right edge, and the
// bracket ends at that edge the same way.
class CellDrawBracket : public CellDraw, public ::testing::WithParamInterface<int> {};

TEST_P(CellDrawBracket, ShowsSumsWholeAndEndsWithAnEllipsisWhereMoreFollow) {
  const int gridWidth = GetParam();
  CreateGrid(L"CariHr");
  grid->SetWidth(gridWidth);
  kit::TcxGridColumn *cari = AddColumn(L"CARI", L"Cari");
  const int kSums = 5;
  for (int i = 1; i <= kSums; ++i) AddColumn(L"TUTAR" + std::to_wstring(i), L"Tutar " + std::to_wstring(i), kit::TcxFloatValueType);
  struct Group {
    const wchar_t *name;
    double sums[kSums];
  };
  const Group groups[] = {
      {L"Anadolu Tekstil Sanayi", {71234567.89, 84512093.17, 59428595.75, 66120384.02, 70011223.44}},
      {L"Ece", {53120087.31, 68412998.90, 68412998.90, 61005432.10, 72200145.66}},
  };
  std::vector<std::vector<Variant>> records;
  for (const Group &g : groups) {
    records.push_back({Variant::Str(g.name)});
    for (double sum : g.sums) records.back().push_back(Variant::Dbl(sum));
  }
  Load(records);
  core::DataSummary &summary = view->DataController.Summary;
  for (int i = 1; i <= kSums; ++i) {
    view->Columns(i)->SetWidth(60);
    summary.DefaultGroupSummaryItems.Add(view->Columns(i)->ItemIndex(), core::skSum, L",0.00");
  }
  cari->SetGroupIndex(0);
  cari->SetVisible(false);
  view->DataController.SetFocusedRowIndex(-1);
  auto p = Paint();
  if (!charttest::ShotFolder().empty())
    p->SavePng(charttest::ShotFolder() + L"\\group-row-bracket-" + std::to_wstring(gridWidth) + L".png");
  ASSERT_EQ(Layout().Width, gridWidth);

  const COLORREF navy = Rgb(0x00502000);
  const kit::PartFont font = kit::GroupFont(*view);
  const int captionLeft = Layout().LevelLeft(0) + Layout().LevelIndent;
  int checked = 0;
  for (const kit::LayoutRow &row : Layout().Rows) {
    if (row.Info.Kind != core::RowKind::Group) continue;
    const Group &g = groups[checked++];
    SCOPED_TRACE(g.name);
    const int rowEnd = std::min<int>(row.Bounds.right, Layout().Width);
    const RECT band{captionLeft, row.Bounds.top, rowEnd, row.Bounds.bottom - 1};
    const RECT ink = gridtest::InkBox(*p, band, navy);
    ASSERT_FALSE(IsRectEmpty(&ink)) << "no caption";
    // The bracket with the first k sums and, when k < 5, "…" for the others.
    auto text = [&](int k) {
      std::wstring t = L"Cari : " + std::wstring(g.name) + L" (";
      for (int i = 0; i < k; ++i) t += (i ? L", " : L"") + summary.GroupSummaryTexts(row.Info.DataGroupIndex, i);
      return t + (k < kSums ? (k ? L", \u2026)" : L"\u2026)") : L")");
    };
    int shown = -1, nextWidth = 0;
    for (int k = 0; k <= kSums && shown < 0; ++k) {
      std::unique_ptr<gridtest::Picture> alone;
      const RECT aloneInk = gridtest::DrawnAlone(alone, text(k), kit::TcxFont{font.Name, 10, kit::fsBold, 0xFFFFFF}, navy,
                                                 row.Bounds.bottom - 1 - row.Bounds.top, Layout().Dpi);
      if (gridtest::SamePixels(*p, ink, *alone, aloneInk)) {
        shown = k;
        if (k < kSums) {
          const RECT nextInk = gridtest::DrawnAlone(alone, text(k + 1), kit::TcxFont{font.Name, 10, kit::fsBold, 0xFFFFFF},
                                                    navy, row.Bounds.bottom - 1 - row.Bounds.top, Layout().Dpi);
          nextWidth = nextInk.right - 20;
        }
      }
    }
    ASSERT_GE(shown, 0) << "the group row shows no \"Cari : " << std::string(g.name, g.name + wcslen(g.name))
                        << " (...)\" with whole sums";
    ASSERT_LT(shown, kSums) << "the row is wide enough for every sum: the fixture shows nothing";
    // One sum more would have reached the row's end.
    EXPECT_GT(captionLeft + nextWidth, rowEnd - 8) << shown << " sums shown";
  }
  EXPECT_EQ(checked, 2);
}

INSTANTIATE_TEST_SUITE_P(GridWidths, CellDrawBracket, ::testing::Values(360, 300));

}  // namespace
