// Mouse and keyboard messages sent to the site window: focus, double-click, sorting by header
// clicks, grouping and moving columns by dragging headers, resizing, expanding groups, keys,
// the mouse wheel, scroll bars and the context popup.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "kit/Screen.h"
#include "kit/grid/Customization.h"

namespace gridtest {
namespace {

using kit::TcxCustomGridRecord;
using kit::TcxGridColumn;
using kit::TcxGridTableView;

struct FocusLog {
  std::vector<int> records;  // AFocusedRecord->RecordIndex, -1 for none
  void Attach(TcxGridTableView *view) {
    view->OnFocusedRecordChanged = [this](TcxGridTableView *sender, TcxCustomGridRecord *, TcxCustomGridRecord *now,
                                          bool) { records.push_back(now ? now->RecordIndex : -1); };
  }
};

class GridInput : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    AddColumns();
    Fill(50);
    log.Attach(view);
  }
  FocusLog log;
};

TEST_F(GridInput, ClickFocusesTheRowAndReportsItsRecordWhateverTheSortOrder) {
  name->SetSortOrder(kit::soDescending);  // "N9", "N8", ... "N49", ... first
  Click(CellCenter(0, city));
  ASSERT_EQ(log.records.size(), 1u);
  EXPECT_EQ(log.records[0], 9);
  EXPECT_EQ(view->DataController.FocusedRecordIndex(), 9);
  Click(CellCenter(2, amount));
  EXPECT_EQ(log.records.back(), 7);
  Click(CellCenter(2, name));  // the same row again: no change, no event
  EXPECT_EQ(log.records.size(), 2u);
}

TEST_F(GridInput, DoubleClickOnACellRaisesOnCellDblClickWithTheCell) {
  struct Call {
    int record;
    TcxGridColumn *column;
    std::wstring text;
    kit::TShiftState shift;
  };
  std::vector<Call> calls;
  view->OnCellDblClick = [&](TcxGridTableView *sender, kit::TcxGridTableDataCellViewInfo *cell, kit::TMouseButton,
                             kit::TShiftState shift, bool &handled) {
    EXPECT_EQ(sender, view);
    calls.push_back({cell->GridRecord->RecordIndex, cell->Item, cell->Text, shift});
    EXPECT_FALSE(handled);
    handled = true;
  };
  DoubleClick(CellCenter(3, amount));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].record, 3);
  EXPECT_EQ(calls[0].column, amount);
  // 3 % 7 + 0.5 with the user's decimal separator.
  EXPECT_EQ(calls[0].text, std::wstring(L"3") + view->DataController.Locale().DecimalSeparator + L"50");
  EXPECT_TRUE(calls[0].shift & kit::ssDouble);
  EXPECT_EQ(view->DataController.FocusedRecordIndex(), 3);
  // A double-click in the header or on the empty area is no cell.
  DoubleClick(HeaderCenter(amount));
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(GridInput, HeaderClicksSortShiftAddsCtrlOnlyRaisesTheEvent) {
  std::vector<TcxGridColumn *> clicked;
  view->OnColumnHeaderClick = [&](TcxGridTableView *, TcxGridColumn *c) { clicked.push_back(c); };
  struct Step {
    TcxGridColumn *column;
    WPARAM keys;
    kit::TcxDataSortOrder cityOrder, amountOrder;
  };
  const Step steps[] = {
      {city, 0, kit::soAscending, kit::soNone},
      {city, 0, kit::soDescending, kit::soNone},
      {amount, MK_SHIFT, kit::soDescending, kit::soAscending},  // adds a second sort column
      {amount, MK_CONTROL, kit::soDescending, kit::soAscending},  // Ctrl: no sorting
      {amount, 0, kit::soNone, kit::soDescending},               // plain click: this column alone
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    Click(HeaderCenter(steps[i].column), steps[i].keys);
    EXPECT_EQ(city->SortOrder(), steps[i].cityOrder) << "step " << i;
    EXPECT_EQ(amount->SortOrder(), steps[i].amountOrder) << "step " << i;
    ASSERT_EQ(clicked.size(), i + 1);
    EXPECT_EQ(clicked.back(), steps[i].column);
  }
  // Sorted by amount descending: the first row holds a 6.5.
  EXPECT_DOUBLE_EQ(view->DataController.GetValue(view->DataController.Row(0).RecordIndex, 2).AsDouble(), 6.5);
}

TEST_F(GridInput, DraggingAHeaderToTheGroupByBoxGroupsAndBackUngroups) {
  const kit::GridLayout &l = Layout();
  POINT box{l.GroupByBox.left + 40, (l.GroupByBox.top + l.GroupByBox.bottom) / 2};
  Drag(HeaderCenter(city), box);
  EXPECT_EQ(city->GroupIndex(), 0);
  EXPECT_FALSE(city->Visible());  // hidden while grouped
  EXPECT_EQ(view->DataController.Row(0).Kind, core::RowKind::Group);
  ASSERT_EQ(Layout().GroupButtons.size(), 1u);

  // A second column dropped right of the first button goes one level deeper.
  const RECT b = Layout().GroupButtons[0].Bounds;
  Drag(HeaderCenter(day), POINT{b.right + 30, (b.top + b.bottom) / 2});
  EXPECT_EQ(day->GroupIndex(), 1);

  // Dragging the first button onto the header ungroups it and shows the column there again.
  const RECT b0 = Layout().GroupButtons[0].Bounds;
  POINT at = HeaderCenter(name);
  at.x = Layout().FindColumn(name)->Left + 2;  // before Name
  Drag(POINT{(b0.left + b0.right) / 2, (b0.top + b0.bottom) / 2}, at);
  EXPECT_EQ(city->GroupIndex(), -1);
  EXPECT_EQ(day->GroupIndex(), 0);
  EXPECT_TRUE(city->Visible());
  EXPECT_EQ(city->Index(), 0);
}

TEST_F(GridInput, DraggingAHeaderMovesTheColumnAndItsEdgeResizesIt) {
  const kit::LayoutColumn *a = Layout().FindColumn(amount);
  ASSERT_NE(a, nullptr);
  POINT target{a->Right - 5, (Layout().Header.top + Layout().Header.bottom) / 2};  // right half of Amount
  Drag(HeaderCenter(name), target);
  EXPECT_EQ(city->Index(), 0);
  EXPECT_EQ(amount->Index(), 1);
  EXPECT_EQ(name->Index(), 2);
  EXPECT_EQ(name->ItemIndex(), 0);  // still shows item 0

  view->OptionsCustomize.ColumnMoving = false;
  Drag(HeaderCenter(name), HeaderCenter(city));
  EXPECT_EQ(name->Index(), 2);

  const kit::LayoutColumn *c = Layout().FindColumn(city);
  int y = (Layout().Header.top + Layout().Header.bottom) / 2;
  int before = city->Width();
  Drag(POINT{c->Right - 1, y}, POINT{c->Right + 59, y});
  EXPECT_EQ(city->Width(), before + MulDiv(60, 96, grid->Site().Dpi()));
}

class GroupedGridInput : public GridInput {
 protected:
  void SetUp() override {
    GridInput::SetUp();
    city->SetGroupIndex(0);  // four groups, collapsed
  }
  int GroupRowOf(const wchar_t *cityName) {
    for (int r = 0; r < view->DataController.RowCount(); ++r) {
      core::RowInfo info = view->DataController.Row(r);
      if (info.Kind == core::RowKind::Group &&
          view->DataController.Groups.GroupValue(info.DataGroupIndex).AsText() == cityName)
        return r;
    }
    return -1;
  }
};

TEST_F(GroupedGridInput, ButtonDoubleClickAndKeysExpandAndCollapse) {
  auto &dc = view->DataController;
  ASSERT_EQ(dc.RowCount(), 4);
  int r = GroupRowOf(L"Bursa");
  ASSERT_GE(r, 0);
  // The expand button left of the caption.
  const kit::LayoutRow *row = Layout().FindRow(r);
  int buttonX = Layout().LevelLeft(0) + Layout().LevelIndent / 2;
  Click(POINT{buttonX, (row->Bounds.top + row->Bounds.bottom) / 2});
  EXPECT_EQ(dc.RowCount(), 4 + 13);  // Bursa holds records 1, 5, ..., 49
  DoubleClick(RowCenter(r));          // click focuses, double-click collapses
  EXPECT_EQ(dc.RowCount(), 4);
  EXPECT_EQ(dc.FocusedRowIndex(), r);

  struct KeyCase {
    WPARAM key;
    int rows;
  };
  const KeyCase cases[] = {{VK_RIGHT, 17}, {VK_LEFT, 4}, {VK_ADD, 17}, {VK_SUBTRACT, 4}, {VK_OEM_PLUS, 17}};
  for (const KeyCase &k : cases) {
    Key(k.key);
    EXPECT_EQ(dc.RowCount(), k.rows) << "key " << k.key;
  }
  // Left on a data row goes to its group row.
  Key(VK_DOWN);
  EXPECT_FALSE(dc.IsGroupRowFocused());
  Key(VK_LEFT);
  EXPECT_EQ(dc.FocusedRowIndex(), r);
}

TEST_F(GroupedGridInput, EndCtrlEndAndPageDownReachTheLastRowPastTheGroupFooters) {
  auto &dc = view->DataController;
  core::TcxDataSummaryItem *count = dc.Summary.DefaultGroupSummaryItems.Add(0, kit::skCount, L"0");
  count->Position = kit::spFooter;
  view->OptionsView.GroupFooters = kit::gfAlwaysVisible;
  // Ctrl+End is End with Ctrl down; the grid reads the key state, not the message.
  auto hold = [](BYTE ctrl) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = ctrl;
    SetKeyboardState(keys);
  };
  struct Case {
    const char *what;
    bool expandLast;
    WPARAM key;
    bool ctrl;
    int presses;
  };
  const Case cases[] = {
      {"End, groups collapsed", false, VK_END, false, 1},
      {"Ctrl+End, groups collapsed", false, VK_END, true, 1},
      {"End, last group expanded", true, VK_END, false, 1},
      {"Ctrl+End, last group expanded", true, VK_END, true, 1},
      {"Page Down until the end", true, VK_NEXT, false, 20},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    dc.FullCollapse();
    if (c.expandLast) {
      int lastGroup = dc.RowCount() - 1;
      while (dc.Row(lastGroup).Kind != core::RowKind::Group) --lastGroup;
      dc.SetGroupExpanded(dc.Row(lastGroup).DataGroupIndex, true);
    }
    view->Changed();
    Layout();  // the layout applies the footer mode to the rows
    // The rows end in group footers; the last row that takes the focus is the one before them.
    int last = dc.RowCount() - 1;
    ASSERT_EQ(dc.Row(last).Kind, core::RowKind::GroupFooter);
    while (dc.Row(last).Kind == core::RowKind::GroupFooter) --last;
    Click(RowCenter(0));
    ASSERT_EQ(dc.FocusedRowIndex(), 0);
    hold(c.ctrl ? 0x80 : 0);
    for (int i = 0; i < c.presses; ++i) Key(c.key);
    hold(0);
    EXPECT_EQ(dc.FocusedRowIndex(), last);
    const kit::LayoutRow *shown = Layout().FindRow(last);
    ASSERT_NE(shown, nullptr) << "the focused row is scrolled into view";
    EXPECT_LE(shown->Bounds.bottom, Layout().RowsArea.bottom);
  }
}

TEST_F(GridInput, KeysAndWheelMoveTheFocusAndScroll) {
  Fill(1000);
  auto &dc = view->DataController;
  Click(CellCenter(0, name));
  const int full = Layout().FullRows;
  ASSERT_GT(full, 3);
  struct KeyCase {
    WPARAM key;
    int row;
  };
  const KeyCase cases[] = {
      {VK_DOWN, 1}, {VK_DOWN, 2}, {VK_UP, 1}, {VK_NEXT, 1 + full - 1}, {VK_PRIOR, 1}, {VK_END, 999}, {VK_HOME, 0},
  };
  for (const KeyCase &k : cases) {
    Key(k.key);
    EXPECT_EQ(dc.FocusedRowIndex(), k.row) << "key " << k.key;
    int top = view->Controller.TopRowIndex();
    EXPECT_LE(top, k.row);
    EXPECT_LT(k.row, top + full) << "the focused row is scrolled into view";
  }
  Wheel(-2);  // two notches towards the user: down by twice the wheel lines
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  EXPECT_EQ(dc.FocusedRowIndex(), 2 * static_cast<int>(lines));
  EXPECT_EQ(view->Controller.TopRowIndex(), 2 * static_cast<int>(lines));
  Wheel(1);
  EXPECT_EQ(dc.FocusedRowIndex(), static_cast<int>(lines));
  EXPECT_EQ(log.records.back(), static_cast<int>(lines));
}

TEST_F(GridInput, ScrollBarsFollowTheRowsAndScrollTheView) {
  Fill(1000);
  Layout();
  SCROLLINFO si{sizeof si, SIF_ALL};
  ASSERT_TRUE(GetScrollInfo(Site(), SB_VERT, &si));
  EXPECT_EQ(static_cast<int>(si.nPage), Layout().FullRows);
  EXPECT_EQ(si.nMax - static_cast<int>(si.nPage) + 1, Layout().MaxTopRow);
  SendMessageW(Site(), WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(view->Controller.TopRowIndex(), Layout().FullRows - 1);
  SendMessageW(Site(), WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(view->Controller.TopRowIndex(), Layout().MaxTopRow);
  EXPECT_EQ(Layout().Rows.back().RowIndex, 999);
  // The focus does not move with the scroll bar.
  EXPECT_EQ(view->DataController.FocusedRowIndex(), -1);
  // Horizontal: the columns are wider than the window once widened.
  name->SetWidth(600);
  SendMessageW(Site(), WM_HSCROLL, SB_LINERIGHT, 0);
  EXPECT_GT(view->Controller.LeftPos(), 0);
  EXPECT_EQ(Layout().FindColumn(name)->Left, -view->Controller.LeftPos());
}

TEST_F(GridInput, RightClickRaisesOnContextPopupInClientCoordinates) {
  POINT got{-1, -1};
  void *sender = nullptr;
  int calls = 0;
  grid->OnContextPopup = [&](void *s, POINT p, bool &handled) {
    ++calls;
    sender = s;
    got = p;
    handled = true;
  };
  POINT at = CellCenter(4, city);
  SendMessageW(Site(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
  EXPECT_EQ(view->DataController.FocusedRecordIndex(), 4);  // a right-click focuses its row
  POINT screen = at;
  ClientToScreen(Site(), &screen);
  SendMessageW(Site(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Site()), MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sender, grid.get());
  EXPECT_EQ(got.x, at.x);
  EXPECT_EQ(got.y, at.y);
}

TEST_F(GridInput, ColumnChooserListsHiddenColumnsAndTheControllerClosesIt) {
  auto &ctl = view->Controller;
  EXPECT_FALSE(ctl.Customization());
  EXPECT_TRUE(IsRectEmpty(&Layout().ChooserButton));  // neither option: no chooser button

  view->OptionsCustomize.ColumnsQuickCustomization = true;
  view->OptionsCustomize.ColumnHiding = true;
  view->Changed();
  const RECT b = Layout().ChooserButton;
  ASSERT_FALSE(IsRectEmpty(&b));
  Click(POINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2});
  ASSERT_TRUE(ctl.Customization());
  ASSERT_NE(ctl.CustomizationForm(), nullptr);
  HWND form = ctl.CustomizationForm()->Handle();
  ASSERT_TRUE(IsWindowVisible(form));
  wchar_t cls[64] = {};
  GetClassNameW(form, cls, 64);
  EXPECT_STREQ(cls, L"TcxGridTableCustomizationForm");

  // Dragging a header off the header row hides its column; the chooser lists it.
  Drag(HeaderCenter(city), RowCenter(5));
  EXPECT_FALSE(city->Visible());
  HWND list = FindWindowExW(form, nullptr, L"LISTBOX", nullptr);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
  wchar_t text[32] = {};
  SendMessageW(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, L"City");
  // Double-clicking the entry shows the column again.
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  SendMessageW(form, WM_COMMAND, MAKEWPARAM(1, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
  EXPECT_TRUE(city->Visible());
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);

  // The form is on the kit's screen object; hiding it there (as a click elsewhere does) ends the
  // customization, and switching it off destroys the form.
  kit::TScreenForm *listed = nullptr;
  for (int i = 0; i < kit::Screen().CustomFormCount(); ++i)
    if (kit::Screen().CustomForms(i)->Handle() == form) listed = kit::Screen().CustomForms(i);
  ASSERT_NE(listed, nullptr);
  EXPECT_NE(std::wstring(listed->ClassName()).find(L"Customization"), std::wstring::npos);
  listed->Hide();
  EXPECT_FALSE(ctl.Customization());
  ctl.SetCustomization(true);
  EXPECT_TRUE(ctl.Customization());
  form = ctl.CustomizationForm()->Handle();
  ctl.SetCustomization(false);
  EXPECT_FALSE(ctl.Customization());
  EXPECT_FALSE(IsWindow(form));
  EXPECT_EQ(kit::Screen().CustomFormCount(), 0);
}

TEST_F(GridInput, HeaderMenuCommandsSortGroupExpandAndOpenTheChooser) {
  kit::GridSite &site = grid->Site();
  auto &dc = view->DataController;
  site.ExecuteHeaderCommand(kit::GridSite::hcSortDescending, amount);
  EXPECT_EQ(amount->SortOrder(), kit::soDescending);
  site.ExecuteHeaderCommand(kit::GridSite::hcSortAscending, city);
  EXPECT_EQ(city->SortOrder(), kit::soAscending);
  EXPECT_EQ(amount->SortOrder(), kit::soNone);  // one sort column at a time from the menu

  site.ExecuteHeaderCommand(kit::GridSite::hcGroupByColumn, city);
  EXPECT_EQ(city->GroupIndex(), 0);
  EXPECT_FALSE(city->Visible());
  EXPECT_EQ(dc.RowCount(), 4);
  site.ExecuteHeaderCommand(kit::GridSite::hcFullExpand, nullptr);
  EXPECT_EQ(dc.RowCount(), 4 + 50);
  site.ExecuteHeaderCommand(kit::GridSite::hcFullCollapse, nullptr);
  EXPECT_EQ(dc.RowCount(), 4);
  site.ExecuteHeaderCommand(kit::GridSite::hcRemoveFromGrouping, city);
  EXPECT_EQ(city->GroupIndex(), -1);
  EXPECT_TRUE(city->Visible());
  EXPECT_EQ(dc.RowCount(), 50);

  site.ExecuteHeaderCommand(kit::GridSite::hcColumnChooser, nullptr);
  EXPECT_TRUE(view->Controller.Customization());
  site.ExecuteHeaderCommand(kit::GridSite::hcColumnChooser, nullptr);
  EXPECT_FALSE(view->Controller.Customization());
}

}  // namespace
}  // namespace gridtest

namespace gridtest {
namespace {

TEST_F(GridInput, AHostWindowDestroyedFirstLeavesAWindowlessControlThatCanBeFreed) {
  view->OptionsCustomize.ColumnHiding = true;
  view->Controller.SetCustomization(true);
  ASSERT_TRUE(view->Controller.Customization());
  DestroyWindow(host);  // the chooser's owner, the grid and its site go with it
  host = nullptr;
  EXPECT_EQ(grid->Handle(), nullptr);
  EXPECT_EQ(grid->SiteHandle(), nullptr);
  EXPECT_FALSE(view->Controller.Customization());
  // Still usable without windows: data, painting into a bitmap, and finally freeing.
  Fill(10);
  Picture pic(200, 100);
  view->PaintTo(pic.dc(), 200, 100);
  view->Controller.SetCustomization(false);
  grid->SetParentWindow(nullptr);
  grid.reset();
}

}  // namespace
}  // namespace gridtest
