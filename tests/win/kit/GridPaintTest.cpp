// Painting into a bitmap: the focused row, group rows in the group style, the footer and group
// summaries, the group-by box hint, and the custom-draw events with their canvas and view info.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <cstdio>

#include "GridFixture.h"
#include "core/data/NumberFormat.h"
#include "core/data/ValueText.h"

namespace gridtest {
namespace {

using kit::TcxCanvas;
using kit::TcxGridColumn;
using kit::TcxGridTableView;

constexpr COLORREF kDarkBlue = 0x993300;  // what the library's handler gives the focused record
constexpr COLORREF kNavy = 0x502000;      // the library's group style

class GridPaint : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    AddColumns();
    Fill(50);
  }
  // A background pixel of a row: left of the first cell's text, in its first column.
  POINT Blank(int row) {
    const kit::LayoutRow *r = Layout().FindRow(row);
    const kit::LayoutColumn *c = &Layout().Columns.front();
    return POINT{c->Left + 1, r->Bounds.top + 1};
  }
  void UseGroupStyle() {
    kit::TcxStyle *group = grid->CreateStyle();
    group->Color = 0x502000;
    group->TextColor = 0xFFFFFF;
    group->FontSize = 10;
    group->Bold = true;
    view->Styles.Group = group;
  }
};

TEST_F(GridPaint, FocusedRowTakesTheColoursItsHandlerGives) {
  view->OnCustomDrawCell = [](TcxGridTableView *, TcxCanvas *canvas, kit::TcxGridTableDataCellViewInfo *cell, bool &) {
    canvas->Font.Style = kit::fsBold;
    canvas->Font.Name = L"Tahoma";
    canvas->Font.Size = 8;
    if (cell->Focused || cell->Selected) {
      canvas->Brush.Color = 0x993300;
      canvas->Font.Color = 0xFFFFFF;
    }
  };
  Click(CellCenter(2, city));
  auto pic = Paint();
  POINT focused = Blank(2), other = Blank(3);
  EXPECT_EQ(pic->Pixel(focused.x, focused.y), kDarkBlue);
  EXPECT_EQ(pic->Pixel(other.x, other.y), GetSysColor(COLOR_WINDOW));
  // White text on the focused row: some pixels of its Name cell are white.
  const kit::LayoutRow *r = Layout().FindRow(2);
  const kit::LayoutColumn *c = Layout().FindColumn(name);
  EXPECT_GT(pic->Count(RECT{c->Left, r->Bounds.top, c->Right, r->Bounds.bottom}, RGB(255, 255, 255)), 5);
}

TEST_F(GridPaint, WithoutAHandlerTheFocusedRowIsHighlighted) {
  Click(CellCenter(1, city));
  auto pic = Paint();
  POINT p = Blank(1);
  COLORREF expected = GetFocus() == Site() ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(pic->Pixel(p.x, p.y), expected);
}

TEST_F(GridPaint, GroupRowsShowTheGroupStyleCaptionAndAlignedSummaries) {
  UseGroupStyle();
  view->OptionsView.GroupSummaryLayout = kit::gslAlignWithColumns;
  view->DataController.Summary.DefaultGroupSummaryItems.Add(2, kit::skSum, L",0.00");
  city->SetGroupIndex(0);
  struct Drawn {
    int record;
    TcxGridColumn *column;
    std::wstring text;
    RECT bounds;
    bool focused;
  };
  std::vector<Drawn> drawn;
  view->OnCustomDrawGroupSummaryCell = [&](TcxGridTableView *, TcxCanvas *canvas, kit::TcxGridGroupRow *row,
                                           TcxGridColumn *column, kit::TcxDataSummaryItem *item,
                                           kit::TcxGridGroupSummaryCellViewInfo *info, bool &done) {
    EXPECT_EQ(item->ItemIndex, 2);
    EXPECT_EQ(canvas->Brush.Color, 0x502000);  // the group style reaches the canvas
    drawn.push_back({row->RecordIndex, column, info->Text, info->Bounds, row->Focused});
    done = false;
  };
  auto pic = Paint();
  ASSERT_EQ(drawn.size(), 4u);  // one per group row, under Amount
  const kit::LayoutColumn *a = Layout().FindColumn(amount);
  for (const Drawn &d : drawn) {
    EXPECT_EQ(d.column, amount);
    EXPECT_EQ(d.bounds.left, a->Left);
    EXPECT_FALSE(d.focused);
  }
  // The first group: the records of one city (every fourth record); amounts (i % 7) + 0.5 summed.
  double sum = 0;
  for (int i = drawn[0].record % 4; i < 50; i += 4) sum += i % 7 + 0.5;
  const core::DataLocale &locale = view->DataController.Locale();
  EXPECT_EQ(drawn[0].text, core::FormatNumber(sum, L",0.00", {locale.DecimalSeparator, locale.ThousandSeparator}));

  // The group row: navy background with white caption text.
  const kit::LayoutRow *row = &Layout().Rows[0];
  RECT band{Layout().LevelLeft(0) + Layout().LevelIndent, row->Bounds.top, a->Left, row->Bounds.bottom - 1};
  int navy = pic->Count(band, kNavy), white = pic->Count(band, RGB(255, 255, 255));
  int area = (band.right - band.left) * (band.bottom - band.top);
  EXPECT_GT(navy, area / 2);
  EXPECT_GT(white, 10);  // "City : Ankara"
}

TEST_F(GridPaint, FooterShowsItsSummariesAndTheirHandlerCanAlignThem) {
  view->OptionsView.Footer = true;
  auto blank = Paint();
  const RECT footer = Layout().Footer;
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(blank->CountOther(RECT{footer.left, footer.top + 1, footer.right, footer.bottom}, face), 0);

  view->DataController.Summary.FooterSummaryItems.Add(2, kit::skSum, L",0.00");
  std::vector<std::wstring> texts;
  RECT cell{};
  view->OnCustomDrawFooterCell = [&](TcxGridTableView *, TcxCanvas *canvas, kit::TcxGridFooterCellViewInfo *info,
                                     bool &done) {
    texts.push_back(info->Text);
    EXPECT_EQ(info->Column, amount);
    cell = info->Bounds;
    InflateRect(&cell, -2, -2);  // inside the cell's frame
    info->AlignmentHorz = kit::taRightJustify;
    canvas->Font.Style = kit::fsBold;
    done = false;
  };
  auto pic = Paint();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_GT(pic->CountOther(cell, face), 20);
  // Right-aligned: the text's pixels lie in the right half of the cell.
  RECT left = cell, right = cell;
  left.right = right.left = (cell.left + cell.right) / 2;
  EXPECT_EQ(pic->CountOther(left, face), 0);
  EXPECT_GT(pic->CountOther(right, face), 20);
}

// Right-aligned figures in data and footer cells are whole: their ink ends inside the cell's
// margin and is exactly that of the same text drawn alone; in a column too narrow for them they
// show "#" across the cell, never a shortened figure. A text too wide for its cell ends in "...".
TEST_F(GridPaint, FiguresAreWholeOrHashesAndTextsEndInAnEllipsis) {
  view->OptionsView.Footer = true;
  kit::TcxStyle *footerStyle = grid->CreateStyle();
  footerStyle->FontSize = 9;
  footerStyle->Bold = true;
  view->Styles.Footer = footerStyle;
  view->DataController.Summary.FooterSummaryItems.Add(2, kit::skSum, L",0.00");
  amount->Properties.Alignment.Horz = kit::taRightJustify;
  // What the library's handlers do: data cells in bold Tahoma 8, footer cells bold and right-aligned.
  const COLORREF white = RGB(255, 255, 255);
  view->OnCustomDrawCell = [](TcxGridTableView *, TcxCanvas *canvas, kit::TcxGridTableDataCellViewInfo *, bool &) {
    canvas->Font.Style = kit::fsBold;
    canvas->Font.Name = L"Tahoma";
    canvas->Font.Size = 8;
    canvas->Brush.Color = 0xFFFFFF;
    canvas->Font.Color = 0;
  };
  view->OnCustomDrawFooterCell = [](TcxGridTableView *, TcxCanvas *canvas, kit::TcxGridFooterCellViewInfo *info,
                                    bool &done) {
    info->AlignmentHorz = kit::taRightJustify;
    canvas->Font.Style = kit::fsBold;
    done = false;
  };
  auto &dc = view->DataController;
  dc.BeginUpdate();
  dc.SetValue(0, 2, core::Variant::Dbl(18371.24));
  dc.SetValue(1, 2, core::Variant::Dbl(20225217.5));
  dc.SetValue(2, 2, core::Variant::Dbl(167076835));
  dc.EndUpdate();
  const int pad = 3;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);

  dc.SetValue(1, 0, core::Variant::Str(L"Karadeniz Ballıca Gıda"));
  struct Case {
    const char *what;
    TcxGridColumn *column;
    int width;
    int row;  // -1: the footer
  };
  const Case cases[] = {{"data cell", amount, 140, 0},        {"long data cell", amount, 140, 1},
                        {"longer data cell", amount, 140, 2}, {"footer", amount, 140, -1},
                        {"narrow data cell", amount, 50, 1},  {"narrow footer", amount, 60, -1},
                        {"narrow text cell", name, 60, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    name->SetWidth(100);
    c.column->SetWidth(c.width);
    auto pic = Paint();
    const kit::LayoutColumn *col = Layout().FindColumn(c.column);
    ASSERT_NE(col, nullptr);
    RECT cell;
    std::wstring text;
    kit::TcxFont font;
    COLORREF background;
    if (c.row >= 0) {
      const kit::LayoutRow *r = Layout().FindRow(c.row);
      cell = RECT{col->Left, r->Bounds.top, col->Right - 1, r->Bounds.bottom - 1};
      text = view->DisplayText(*c.column, dc.GetValue(c.row, c.column->ItemIndex()));
      font = kit::TcxFont{L"Tahoma", 8, kit::fsBold, 0};
      background = white;
    } else {
      const RECT f = Layout().Footer;
      cell = RECT{col->Left + 2, f.top + 4, col->Right - 2, f.top + 3 + Layout().FooterLineHeight - 2};  // inside its frame
      text = dc.Summary.FooterSummaryTexts(0);
      font = kit::TcxFont{L"Tahoma", 9, kit::fsBold, kit::clBtnText};
      background = face;
    }
    const RECT ink = InkBox(*pic, cell, background);
    ASSERT_FALSE(IsRectEmpty(&ink)) << "no text in the cell";
    EXPECT_LE(ink.right, cell.right - pad + 1) << "the figure reaches into the cell's margin";
    // The ink is that of the whole text drawn alone or, when it does not fit, of a run of "#" as
    // wide as the cell allows (a figure) or of a start of the text and "..." (a text).
    const bool fits = c.width == 140, figure = c.column == amount;
    std::vector<std::wstring> shown{text};
    if (!fits && figure)
      for (size_t n = 1; n < 30; ++n) shown.push_back(std::wstring(n, L'#'));
    if (!fits && !figure)
      for (size_t k = text.size(); k-- > 0;) shown.push_back(text.substr(0, k) + L"...");
    size_t matched = shown.size();
    for (size_t i = 0; i < shown.size() && matched == shown.size(); ++i) {
      std::unique_ptr<Picture> alone;
      RECT aloneInk = DrawnAlone(alone, shown[i], font, background, cell.bottom - cell.top, Layout().Dpi);
      if (SamePixels(*pic, ink, *alone, aloneInk)) matched = i;
    }
    ASSERT_LT(matched, shown.size()) << "the cell's ink is not the text drawn alone: part of a glyph is cut";
    if (fits) continue;
    EXPECT_GT(matched, 0u) << "the text cannot fit, yet it was drawn whole";
    if (figure) {  // "#" across the cell: less than two of them short of its width inside the margins
      std::unique_ptr<Picture> one, two;
      const int h = cell.bottom - cell.top;
      const RECT oneInk = DrawnAlone(one, L"#", font, background, h, Layout().Dpi);
      const RECT twoInk = DrawnAlone(two, L"##", font, background, h, Layout().Dpi);
      const int advance = (twoInk.right - twoInk.left) - (oneInk.right - oneInk.left);
      EXPECT_GT(ink.right - ink.left + 2 * advance, cell.right - cell.left - 2 * pad);
    }
  }
}

// A group row's caption runs across the row, past its first column and over the free part of the
// summary cells, and stops short of the summary's text; the summary stays right-aligned and whole.
TEST_F(GridPaint, GroupCaptionRunsAcrossTheRowUpToTheSummaryText) {
  UseGroupStyle();
  view->OptionsView.GroupSummaryLayout = kit::gslAlignWithColumns;
  view->DataController.Summary.DefaultGroupSummaryItems.Add(2, kit::skSum, L",0.00");
  city->SetCaption(L"Customer city of residence");
  amount->SetWidth(260);
  city->SetGroupIndex(0);
  city->SetVisible(false);  // Name is the first column, Amount the second
  const COLORREF navy = kNavy, white = RGB(255, 255, 255);
  struct Case {
    const char *what;
    bool handler;  // a handler that paints the whole cell itself, as the library's does
  };
  for (const Case c : {Case{"the grid paints the summaries", false}, Case{"a handler paints them", true}}) {
    SCOPED_TRACE(c.what);
    view->OnCustomDrawGroupSummaryCell = nullptr;
    if (c.handler)
      view->OnCustomDrawGroupSummaryCell = [](TcxGridTableView *, TcxCanvas *canvas, kit::TcxGridGroupRow *,
                                              TcxGridColumn *, kit::TcxDataSummaryItem *,
                                              kit::TcxGridGroupSummaryCellViewInfo *info, bool &done) {
        canvas->Brush.Color = 0x502000;
        canvas->Font.Color = 0xFFFFFF;
        canvas->FillRect(info->Bounds);
        RECT r{info->Bounds.left + 2, info->Bounds.top, info->Bounds.right - 6, info->Bounds.bottom};
        HDC dc = canvas->Handle();
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, info->Text.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        done = true;
      };
    view->Changed();
    auto pic = Paint();
    const kit::LayoutRow &row = Layout().Rows[0];
    const kit::LayoutColumn *first = Layout().FindColumn(name);
    const kit::LayoutColumn *sum = Layout().FindColumn(amount);
    ASSERT_TRUE(first && sum);
    ASSERT_EQ(first->Right, sum->Left);
    const RECT band{Layout().LevelLeft(0) + Layout().LevelIndent, row.Bounds.top, sum->Right, row.Bounds.bottom - 1};
    // White ink column by column: the caption, a gap, the summary.
    std::vector<int> inkColumns;
    for (int x = band.left; x < band.right; ++x)
      if (pic->Count(RECT{x, band.top, x + 1, band.bottom}, white) > 0) inkColumns.push_back(x);
    ASSERT_FALSE(inkColumns.empty());
    size_t gapAt = 0;  // the widest gap between ink columns separates caption and summary
    for (size_t i = 1; i < inkColumns.size(); ++i)
      if (inkColumns[i] - inkColumns[i - 1] > inkColumns[gapAt + 1] - inkColumns[gapAt]) gapAt = i - 1;
    const int captionEnd = inkColumns[gapAt] + 1, summaryStart = inkColumns[gapAt + 1];
    EXPECT_GT(captionEnd, first->Right) << "the caption stops at the first column";
    EXPECT_GE(summaryStart - captionEnd, 4) << "the caption runs into the summary";
    EXPECT_LE(inkColumns.back() + 1, sum->Right - 2) << "the summary is not right-aligned in its cell";
    // The caption is whole: "Customer city of residence : <city>" drawn alone, in the group font.
    const RECT captionInk = InkBox(*pic, RECT{band.left, band.top, captionEnd, band.bottom}, navy);
    std::unique_ptr<Picture> alone;
    std::wstring caption = L"Customer city of residence : " + view->DataController.Groups.GroupValue(row.Info.DataGroupIndex).AsText();
    RECT aloneInk = DrawnAlone(alone, caption, kit::TcxFont{L"Tahoma", 10, kit::fsBold, 0xFFFFFF}, navy,
                               band.bottom - band.top, Layout().Dpi);
    EXPECT_TRUE(SamePixels(*pic, captionInk, *alone, aloneInk));
  }
}

TEST_F(GridPaint, GroupFootersShowTheirGroupsFooterSummariesWhenTheModeSaysSo) {
  view->DataController.Summary.DefaultGroupSummaryItems.Add(2, kit::skSum, L",0.00");  // in the group rows
  core::TcxDataSummaryItem *count = view->DataController.Summary.DefaultGroupSummaryItems.Add(0, kit::skCount, L"0");
  count->Position = kit::spFooter;
  city->SetGroupIndex(0);
  struct Drawn {
    int group;
    std::wstring text;
  };
  std::vector<Drawn> drawn;
  view->OnCustomDrawFooterCell = [&](TcxGridTableView *, TcxCanvas *, kit::TcxGridFooterCellViewInfo *info, bool &) {
    ASSERT_NE(info->GridRecord, nullptr);
    EXPECT_EQ(info->SummaryItem, count);
    EXPECT_EQ(info->Column, name);
    drawn.push_back({info->GridRecord->DataGroupIndex, info->Text});
  };
  struct Case {
    kit::TcxGridGroupFootersMode mode;
    size_t footers;  // with the first of the four groups expanded
  };
  view->DataController.SetGroupExpanded(view->DataController.Row(0).DataGroupIndex, true);
  for (Case c : {Case{kit::gfInvisible, 0}, Case{kit::gfVisibleWhenExpanded, 1}, Case{kit::gfAlwaysVisible, 4}}) {
    view->OptionsView.GroupFooters = c.mode;
    view->Changed();
    drawn.clear();
    Paint();
    EXPECT_EQ(drawn.size(), c.footers) << c.mode;
  }
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0].text, std::to_wstring(view->DataController.Groups.RecordCount(drawn[0].group)));
}

TEST_F(GridPaint, GroupByBoxShowsTheHintUntilAColumnIsGrouped) {
  auto pic = Paint();
  const RECT box = Layout().GroupByBox;
  COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  EXPECT_GT(pic->CountOther(box, shadow), 50);  // the hint text
  view->OptionsView.GroupByBox = false;
  view->Changed();
  EXPECT_FALSE(Layout().HasGroupByBox);
  EXPECT_EQ(Layout().Header.top, 0);
}

// The sort arrow keeps a gap from a right-aligned caption, and the group-by box hint stands out
// from the box (a contrast of at least 4.5 to 1).
TEST_F(GridPaint, SortArrowKeepsClearOfTheCaptionAndTheHintReads) {
  amount->SetSortOrder(kit::soAscending);
  auto pic = Paint();
  const kit::LayoutColumn *c = Layout().FindColumn(amount);
  const RECT header{c->Left + 2, Layout().Header.top + 2, c->Right - 2, Layout().Header.bottom - 2};
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  std::vector<bool> ink;
  for (int x = header.left; x < header.right; ++x) ink.push_back(pic->CountOther(RECT{x, header.top, x + 1, header.bottom}, face) > 0);
  // From the right: the arrow, then the widest blank run before the caption's last glyph.
  int x = static_cast<int>(ink.size()) - 1;
  while (x >= 0 && !ink[x]) --x;
  while (x >= 0 && ink[x]) --x;  // the arrow
  int gap = 0;
  while (x >= 0 && !ink[x]) --x, ++gap;
  ASSERT_GE(x, 0) << "no caption left of the arrow";
  EXPECT_GE(gap, 3);

  auto luminance = [](COLORREF c) {
    auto channel = [](int v) {
      double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
  };
  const RECT box = Layout().GroupByBox;
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  double best = 1;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x2 = box.left; x2 < box.right; ++x2) {
      double a = luminance(pic->Pixel(x2, y)) + 0.05, b = luminance(shadow) + 0.05;
      best = std::max(best, std::max(a, b) / std::min(a, b));
    }
  EXPECT_GE(best, 4.5);
}

TEST_F(GridPaint, CellHandlerSeesEachShownCellOnceWithItsViewInfo) {
  struct Seen {
    int record;
    TcxGridColumn *column;
    std::wstring text;
    RECT bounds;
    bool focused;
  };
  std::vector<Seen> seen;
  view->DataController.SetFocusedRowIndex(view->DataController.RowIndexOfRecord(1));
  view->OnCustomDrawCell = [&](TcxGridTableView *sender, TcxCanvas *canvas, kit::TcxGridTableDataCellViewInfo *cell,
                               bool &done) {
    EXPECT_EQ(sender, view);
    EXPECT_NE(canvas->Handle(), nullptr);
    seen.push_back({cell->GridRecord->RecordIndex, cell->Item, cell->Text, cell->Bounds, cell->Focused});
    if (cell->Item == day) {  // paints this one itself
      canvas->Brush.Color = 0x00FF00;
      canvas->FillRect(cell->Bounds);
      done = true;
    }
  };
  auto pic = Paint();
  const int rows = static_cast<int>(Layout().Rows.size());
  ASSERT_EQ(static_cast<int>(seen.size()), rows * 4);
  EXPECT_EQ(seen[0].record, 0);
  EXPECT_EQ(seen[0].column, name);
  EXPECT_EQ(seen[0].text, L"N0");
  EXPECT_EQ(seen[3].text, L"01.01.2024");
  EXPECT_EQ(seen[4 + 2].text, std::wstring(L"1") + view->DataController.Locale().DecimalSeparator + L"50");
  EXPECT_TRUE(seen[4].focused);
  EXPECT_FALSE(seen[0].focused);
  const RECT &b = seen[3].bounds;
  EXPECT_EQ(pic->Pixel((b.left + b.right) / 2, (b.top + b.bottom) / 2), RGB(0, 255, 0));
}

TEST_F(GridPaint, APaintCostsTheShownRowsOnlyAMillionRecordsLikeAThousand) {
  int calls = 0;
  view->OnCustomDrawCell = [&](TcxGridTableView *, TcxCanvas *, kit::TcxGridTableDataCellViewInfo *, bool &) {
    ++calls;
  };
  auto measure = [&](int records, int &cellCalls) {
    Fill(records);
    view->DataController.SetFocusedRowIndex(view->DataController.RowIndexOfRecord(records / 2));
    grid->Site().FocusRow(view->DataController.FocusedRowIndex());
    Paint();  // the first paint after a change also sorts and lays out
    calls = 0;
    const int repeats = 20;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) Paint();
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    cellCalls = calls / repeats;
    return static_cast<double>(us) / repeats / 1000.0;
  };
  int small = 0, large = 0;
  double msSmall = measure(1000, small);
  double msLarge = measure(1000000, large);
  std::printf("[ measure ] one full repaint: 1,000 records %.2f ms, 1,000,000 records %.2f ms (%d cells)\n", msSmall,
              msLarge, large);
  EXPECT_EQ(small, large);  // the same cells are painted
  EXPECT_GT(large, 0);
}

// Writes a picture of a grouped grid for the README when VELMORA_SCREENSHOT names a file.
TEST_F(GridPaint, ScreenshotOfAGroupedGrid) {
  wchar_t path[MAX_PATH];
  if (!GetEnvironmentVariableW(L"VELMORA_SCREENSHOT", path, MAX_PATH)) GTEST_SKIP() << "VELMORA_SCREENSHOT not set";
  UseGroupStyle();
  view->OptionsView.GroupSummaryLayout = kit::gslAlignWithColumns;
  view->OptionsView.Footer = true;
  view->OptionsView.GroupFooters = kit::gfAlwaysVisible;
  view->DataController.Summary.FooterSummaryItems.Add(2, kit::skSum, L",0.00");
  view->DataController.Summary.DefaultGroupSummaryItems.Add(2, kit::skSum, L",0.00");
  view->OnCustomDrawCell = [](TcxGridTableView *, TcxCanvas *canvas, kit::TcxGridTableDataCellViewInfo *cell, bool &) {
    canvas->Font.Style = kit::fsBold;
    if (cell->Focused) {
      canvas->Brush.Color = 0x993300;
      canvas->Font.Color = 0xFFFFFF;
    }
  };
  grid->Site().ExecuteHeaderCommand(kit::GridSite::hcGroupByColumn, city);
  view->DataController.SetGroupExpanded(view->DataController.Row(0).DataGroupIndex, true);
  grid->Site().FocusRow(2);
  auto pic = Paint();
  EXPECT_TRUE(pic->SavePng(path));
}

}  // namespace
}  // namespace gridtest
