// Scrolling sideways: the scroll bar's arrows, page areas and thumb and the arrow keys move the view
// by whole columns, so that the column at the left edge is never cut and a right-aligned figure never
// loses its leading digits, in data cells, group rows, group footers and the footer. A column wider
// than the view scrolls within itself. Checked on the layout's column rectangles and on the painted
// pixels, against the same view painted unscrolled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "GridFixture.h"
#include "support/Sandbox.h"
#include "win/chart/ChartPictures.h"

namespace gridtest {
namespace {

using kit::TcxGridColumn;

using charttest::ShotFolder;

// A grid 330 pixels wide whose first column is a summed amount 100 pixels wide, with a footer
// total of 1.012.339,20 (in the user's separators), then Name, City and Day.
class GridScroll : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    grid->SetWidth(330);
    grid->SetHeight(kHeight);
    AddColumns();
    amount->SetIndex(0);
    amount->SetWidth(100);
    amount->Properties.Alignment.Horz = kit::taRightJustify;
    view->OptionsView.Footer = true;
    view->DataController.Summary.FooterSummaryItems.Add(2, kit::skSum, L",0.00");
    Fill(6);
    auto &dc = view->DataController;
    dc.BeginUpdate();
    const double amounts[] = {1000000, 12000, 339.2, 0, 0, 0};
    for (int i = 0; i < 6; ++i) dc.SetValue(i, 2, core::Variant::Dbl(amounts[i]));
    dc.EndUpdate();
  }

  void HScroll(int code, int thumb = 0) {
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) SetScrollPos(Site(), SB_HORZ, thumb, FALSE);
    SendMessageW(Site(), WM_HSCROLL, MAKEWPARAM(code, thumb), 0);
  }

  // The first column that shows, at least in part.
  const kit::LayoutColumn *LeftColumn() {
    for (const kit::LayoutColumn &c : Layout().Columns)
      if (c.Right > 0 && c.Left < Layout().Width) return &c;
    return nullptr;
  }

  // The column at the left edge starts at it, unless it is wider than the view; the view keeps the
  // position the layout shows.
  void ExpectLeftColumnWhole() {
    const kit::GridLayout &l = Layout();
    EXPECT_EQ(view->Controller.LeftPos(), l.LeftPos);
    const kit::LayoutColumn *c = LeftColumn();
    ASSERT_NE(c, nullptr);
    if (c->Right - c->Left <= l.Width)
      EXPECT_GE(c->Left, 0) << "the column at the left edge is cut; the view is scrolled by " << l.LeftPos;
  }

  // The view painted unscrolled, as wide as all its columns, at the height of the window.
  std::unique_ptr<Picture> PaintUnscrolled() {
    const int height = Layout().Height;
    auto pic = std::make_unique<Picture>(1200, height);
    const int pos = view->Controller.LeftPos();
    view->Controller.SetLeftPos(0);
    view->PaintTo(pic->dc(), 1200, height);
    view->Controller.SetLeftPos(pos);
    Layout();
    return pic;
  }
  std::wstring layoutFile;

  // What a part of the view shows left of the view's right edge is what it shows unscrolled: the
  // ink of rows (top, bottom) between x = left and right, against the same part unscrolled, which
  // lies LeftPos further right. A figure cut at the left edge has less ink than the whole one.
  void ExpectSameInk(const Picture &pic, const Picture &whole, int left, int right, int top, int bottom,
                     const char *what) {
    const int pos = Layout().LeftPos;
    const RECT shown{std::max(left, 0), top, right, bottom};
    const RECT unscrolled{left + pos, top, right + pos, bottom};
    const COLORREF background = whole.Pixel(unscrolled.left + 1, top + 1);
    const RECT a = InkBox(pic, shown, background), b = InkBox(whole, unscrolled, background);
    EXPECT_TRUE(SamePixels(pic, a, whole, b)) << what << ": ink " << a.left << ".." << a.right << " against "
                                              << b.left - pos << ".." << b.right - pos << " unscrolled";
  }

  // Every cell of the column at the left edge (data cells, group footer cells, the footer) and every
  // group row's caption shows what it shows unscrolled.
  void ExpectLeftFiguresWhole(const char *step) {
    SCOPED_TRACE(step);
    ExpectLeftColumnWhole();
    auto pic = Paint();
    if (!ShotFolder().empty()) pic->SavePng(ShotFolder() + L"\\hscroll-" + std::wstring(step, step + strlen(step)) + L".png");
    auto whole = PaintUnscrolled();
    const kit::GridLayout &l = Layout();
    const kit::LayoutColumn *c = LeftColumn();
    ASSERT_NE(c, nullptr);
    if (c->Right > l.Width) return;  // wider than the view, or cut at the right edge only
    for (const kit::LayoutRow &r : l.Rows) {
      const RECT &b = r.Bounds;
      if (b.bottom > l.RowsArea.bottom) continue;
      switch (r.Info.Kind) {
        case core::RowKind::Data: ExpectSameInk(*pic, *whole, c->Left + 1, c->Right - 2, b.top + 1, b.bottom - 2, "data cell"); break;
        case core::RowKind::GroupFooter:
          ExpectSameInk(*pic, *whole, c->Left + 3, c->Right - 3, b.top + 4, b.bottom - 4, "group footer cell");
          break;
        case core::RowKind::Group: {
          // The caption, right of the row's expand button.
          const int captionLeft = l.LevelLeft(r.Info.Level) + l.LevelIndent;
          const COLORREF band = whole->Pixel(captionLeft + l.LeftPos, b.top + 1);
          const RECT a = InkBox(*pic, RECT{std::max(captionLeft, 0), b.top, l.Width, b.bottom - 1}, band);
          const RECT u = InkBox(*whole, RECT{captionLeft + l.LeftPos, b.top, 1200, b.bottom - 1}, band);
          EXPECT_TRUE(SamePixels(*pic, a, *whole, u)) << "group row caption";
          break;
        }
      }
    }
    const RECT &f = l.Footer;
    ExpectSameInk(*pic, *whole, c->Left + 3, c->Right - 3, f.top + 4, f.top + 2 + l.FooterLineHeight - 2, "footer cell");
  }
};

// Each way of scrolling sideways, in turn: the arrows, the page areas, the thumb dragged and let go,
// both ends, and the arrow keys. The first steps are the ones that cut "1.012.339,20" down to
// "012.339,20" and "2.339,20" when the view moved by pixels.
TEST_F(GridScroll, EveryWayOfScrollingSidewaysKeepsTheLeftColumnWhole) {
  struct Step {
    const char *what;
    int code;                // WM_HSCROLL code, or -1 for a key
    int argument;            // thumb position, or the key
    TcxGridColumn *leftmost;  // the column then at the left edge
  };
  const Step steps[] = {
      {"right arrow", SB_LINERIGHT, 0, name},
      {"right arrow twice", SB_LINERIGHT, 0, city},
      {"right arrow three times", SB_LINERIGHT, 0, city},  // the last column shows whole
      {"left arrow", SB_LINELEFT, 0, name},
      {"page left", SB_PAGELEFT, 0, amount},
      {"page right", SB_PAGERIGHT, 0, city},  // the column cut at the right comes to the left
      {"left end", SB_LEFT, 0, amount},
      {"thumb dragged to 40", SB_THUMBTRACK, 40, amount},  // the nearest column edge
      {"thumb let go at 40", SB_THUMBPOSITION, 40, amount},
      {"thumb dragged to 70", SB_THUMBTRACK, 70, name},
      {"thumb dragged to 130", SB_THUMBTRACK, 130, name},
      {"thumb let go at 260", SB_THUMBPOSITION, 260, city},
      {"left end again", SB_LEFT, 0, amount},
      {"right key", -1, VK_RIGHT, name},
      {"right key twice", -1, VK_RIGHT, city},
      {"left key", -1, VK_LEFT, name},
      {"right end", SB_RIGHT, 0, city}};
  for (const Step &s : steps) {
    if (s.code < 0)
      Key(static_cast<WPARAM>(s.argument));
    else
      HScroll(s.code, s.argument);
    ExpectLeftFiguresWhole(s.what);
    const kit::LayoutColumn *left = LeftColumn();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Column, s.leftmost) << s.what;
  }
  // The right end shows the last column whole, with the thumb at the end of its track; a further
  // step right changes nothing.
  const kit::GridLayout &l = Layout();
  EXPECT_LE(Layout().Columns.back().Right, l.Width);
  EXPECT_GT(l.LeftPos, 0);
  SCROLLINFO si{sizeof si, SIF_ALL};
  ASSERT_TRUE(GetScrollInfo(Site(), SB_HORZ, &si));
  EXPECT_EQ(si.nPos, l.LeftPos);
  EXPECT_EQ(si.nPos + static_cast<int>(si.nPage) - 1, si.nMax);
  const int end = l.LeftPos;
  HScroll(SB_LINERIGHT);
  EXPECT_EQ(view->Controller.LeftPos(), end);
  // Back from the right end by the arrows, one column each time, to the start.
  HScroll(SB_LINELEFT);
  EXPECT_LT(view->Controller.LeftPos(), end);
  ExpectLeftColumnWhole();
}

// Group rows keep their caption whole and group footers their figures, scrolled sideways.
TEST_F(GridScroll, GroupRowsAndGroupFootersStayWholeScrolledSideways) {
  view->OptionsView.GroupFooters = kit::gfAlwaysVisible;
  core::TcxDataSummaryItem *sum = view->DataController.Summary.DefaultGroupSummaryItems.Add(2, kit::skSum, L",0.00");
  sum->Position = kit::spFooter;
  day->SetGroupIndex(0);  // "Day : 01.01.2024", a figure, in each group row
  view->DataController.FullExpand();
  for (const char *step : {"grouped, right arrow", "grouped, right arrow twice", "grouped, right arrow three times"}) {
    HScroll(SB_LINERIGHT);
    ExpectLeftFiguresWhole(step);
  }
  HScroll(SB_LEFT);
  HScroll(SB_THUMBPOSITION, 30);
  ExpectLeftFiguresWhole("grouped, thumb at 30");
  HScroll(SB_THUMBPOSITION, 110);
  ExpectLeftFiguresWhole("grouped, thumb at 110");
}

// Whatever changes the columns or the grid's size while it is scrolled, the position it keeps is a
// column's left edge: resizing, moving, hiding and grouping columns, a stored layout restored, and
// the grid made wider and narrower by its host.
TEST_F(GridScroll, ThePositionStaysOnAColumnEdgeWhenColumnsOrTheGridChange) {
  layoutFile = sandbox::Path(L"layout.ini");
  city->SetWidth(90);
  view->StoreToIniFile(layoutFile, L"Cari");
  city->SetWidth(140);
  struct Change {
    const char *what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"a column left of the view made wider", [this] { amount->SetWidth(137); }},
      {"the left column made narrower", [this] { LeftColumn()->Column->SetWidth(83); }},
      {"a column moved to the front", [this] { day->SetIndex(0); }},
      {"the first column hidden", [this] { view->Columns(0)->SetVisible(false); }},
      {"a stored layout restored", [this] { view->RestoreFromIniFile(layoutFile, L"Cari"); }},
      {"grouped by a column", [this] { city->SetGroupIndex(0); }},
      {"the grid made narrower", [this] { grid->SetWidth(257); }},
      {"the grid made wider", [this] { grid->SetWidth(411); }},
  };
  for (const Change &c : changes) {
    SCOPED_TRACE(c.what);
    HScroll(SB_RIGHT);
    HScroll(SB_LINELEFT);
    c.apply();
    ExpectLeftColumnWhole();
    // The scroll bar shows the position the view keeps.
    SCROLLINFO si{sizeof si, SIF_ALL};
    if (GetScrollInfo(Site(), SB_HORZ, &si)) EXPECT_EQ(si.nPos, Layout().LeftPos);
  }
}

// A column wider than the view scrolls within itself by the arrows until its right edge meets the
// view's, where its figures show whole; the next step brings the next column to the left edge.
TEST_F(GridScroll, AColumnWiderThanTheViewScrollsWithinItself) {
  amount->SetWidth(500);
  const kit::LayoutColumn *a = Layout().FindColumn(amount);
  ASSERT_NE(a, nullptr);
  int steps = 0;
  while (Layout().FindColumn(amount)->Right > Layout().Width && steps < 100) {
    HScroll(SB_LINERIGHT);
    ++steps;
    EXPECT_EQ(Layout().FindColumn(amount)->Left, -view->Controller.LeftPos());
  }
  EXPECT_GT(steps, 1) << "the wide column did not scroll within itself";
  EXPECT_EQ(Layout().FindColumn(amount)->Right, Layout().Width);
  ExpectLeftFiguresWhole("wide column at its right end");
  HScroll(SB_LINERIGHT);
  EXPECT_EQ(Layout().FindColumn(name)->Left, 0);
  ExpectLeftFiguresWhole("after the wide column");
  // Back left: the wide column shows its right end first.
  HScroll(SB_LINELEFT);
  EXPECT_EQ(Layout().FindColumn(amount)->Right, Layout().Width);
}

}  // namespace
}  // namespace gridtest
