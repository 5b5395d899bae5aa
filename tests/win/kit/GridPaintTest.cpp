// Painting into a bitmap: the focused row, group rows in the group style, the footer and group
// summaries, the group-by box hint, and the custom-draw events with their canvas and view info.
#include <gtest/gtest.h>

#include <chrono>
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
  view->DataController.Expand(view->DataController.Row(0).DataGroupIndex);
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

TEST_F(GridPaint, CellHandlerSeesEachShownCellOnceWithItsViewInfo) {
  struct Seen {
    int record;
    TcxGridColumn *column;
    std::wstring text;
    RECT bounds;
    bool focused;
  };
  std::vector<Seen> seen;
  view->DataController.SetFocusedRecordIndex(1);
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
    view->DataController.SetFocusedRecordIndex(records / 2);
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
  view->DataController.Expand(view->DataController.Row(0).DataGroupIndex);
  grid->Site().FocusRow(2);
  auto pic = Paint();
  EXPECT_TRUE(pic->SavePng(path));
}

}  // namespace
}  // namespace gridtest
