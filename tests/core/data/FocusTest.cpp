// The focused record and row across sorting, grouping, collapsing and reloads.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "core/Exception.h"

namespace core {
namespace {
using namespace core::test;

struct FocusFixture : ::testing::Test {
  DataController dc;
  std::vector<std::pair<int, int>> events;
  void SetUp() override {
    Fill(dc, {ItemType::Text, ItemType::Integer},
         {{S(L"b"), I(3)}, {S(L"a"), I(1)}, {S(L"b"), I(2)}, {S(L"a"), I(5)}, {S(L"c"), I(4)}});
    dc.OnFocusedRecordChanged = [this](int before, int now) { events.emplace_back(before, now); };
  }
};

TEST_F(FocusFixture, TheRecordKeepsTheFocusWhateverTheOrder) {
  dc.SetFocusedRowIndex(dc.RowIndexOfRecord(2));
  EXPECT_EQ(dc.FocusedRowIndex(), 2);
  dc.SetSortOrder(1, soDescending);  // 3 4 0 2 1
  EXPECT_EQ(dc.FocusedRowIndex(), 3);
  EXPECT_EQ(dc.FocusedRecordIndex(), 2);
  dc.SetGroupIndex(0, 0);
  dc.FullExpand();  // G:a 3 1 G:b 0 2 G:c 4
  EXPECT_EQ(dc.FocusedRowIndex(), 5);
  EXPECT_EQ(dc.FocusedRecordIndex(), 2);
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{-1, 2}}));  // re-sorting raised nothing
  EXPECT_TRUE(dc.IsRowSelected(5));
  EXPECT_FALSE(dc.IsRowSelected(4));
}

TEST_F(FocusFixture, AGroupRowCanHoldTheFocusByItsValue) {
  dc.SetGroupIndex(0, 0);
  dc.FullExpand();  // G:a 1 3 G:b 0 2 G:c 4
  dc.SetFocusedRowIndex(3);
  EXPECT_TRUE(dc.IsGroupRowFocused());
  EXPECT_EQ(dc.FocusedRecordIndex(), 0);  // the group's first record
  dc.SetSortOrder(0, soDescending);  // G:c 4 G:b 0 2 G:a 1 3
  EXPECT_EQ(dc.FocusedRowIndex(), 2);
  dc.SetSortOrder(1, soDescending);  // b's first record is now 0 (3 > 2)
  dc.SetValue(2, 1, I(9));           // now 2 comes first in b
  EXPECT_EQ(dc.FocusedRowIndex(), 2);
  EXPECT_EQ(dc.FocusedRecordIndex(), 2);
  dc.SetGrouping({1});  // another grouping: the focus stays with the record
  EXPECT_FALSE(dc.IsGroupRowFocused());
  EXPECT_EQ(dc.FocusedRecordIndex(), 2);
}

TEST_F(FocusFixture, CollapsingTheFocusedRecordsGroupFocusesTheGroupRow) {
  dc.SetGroupIndex(0, 0);
  dc.FullExpand();  // G:a 1 3 G:b 0 2 G:c 4
  dc.SetFocusedRowIndex(dc.RowIndexOfRecord(2));
  events.clear();
  dc.SetGroupExpanded(1, false);
  EXPECT_EQ(dc.FocusedRowIndex(), 3);
  EXPECT_TRUE(dc.IsGroupRowFocused());
  EXPECT_EQ(dc.FocusedRecordIndex(), 0);
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{2, 0}}));
  dc.SetGroupExpanded(0, false);  // another group: nothing moves
  EXPECT_EQ(dc.FocusedRowIndex(), 1);
  EXPECT_EQ(events.size(), 1u);
  dc.SetFocusedRowIndex(dc.RowIndexOfRecord(4));
  dc.FullCollapse();
  EXPECT_EQ(dc.FocusedRowIndex(), 2);
}

// When a refresh hides the focused record in a collapsed group, the group row around it shows the focus.
TEST_F(FocusFixture, AHiddenRecordShowsItsGroupRowFocused) {
  dc.SetFocusedRowIndex(dc.RowIndexOfRecord(3));
  dc.SetGroupIndex(0, 0);  // collapsed: G:a G:b G:c
  EXPECT_EQ(dc.FocusedRecordIndex(), 3);
  EXPECT_EQ(dc.FocusedRowIndex(), 0);
  dc.SetGroupIndex(1, 1);
  dc.SetGroupExpanded(0, true);  // G:a G1:1 G1:5 G:b G:c
  EXPECT_EQ(dc.FocusedRowIndex(), 2);
}

TEST_F(FocusFixture, DroppedRecordsLoseTheFocus) {
  dc.SetFocusedRowIndex(dc.RowIndexOfRecord(4));
  dc.SetRecordCount(4);
  EXPECT_EQ(dc.FocusedRecordIndex(), -1);
  EXPECT_EQ(dc.FocusedRowIndex(), -1);
  EXPECT_THROW(dc.SetFocusedRowIndex(4), EArgumentError);
  dc.SetFocusedRowIndex(1);
  EXPECT_EQ(dc.FocusedRecordIndex(), 1);
  dc.SetFocusedRowIndex(-1);
  EXPECT_EQ(dc.FocusedRecordIndex(), -1);
}

TEST(Updates, NestAndNotifyOnceAtTheOutermostEnd) {
  DataController dc;
  int changes = 0;
  dc.OnChanged = [&] { ++changes; };
  dc.AddItem(ItemType::Integer);
  EXPECT_EQ(changes, 1);
  dc.BeginUpdate();
  dc.BeginUpdate();
  dc.SetRecordCount(1000);
  for (int r = 0; r < 1000; ++r) dc.SetValue(r, 0, I(-r));
  dc.SetSortOrder(0, soAscending);
  dc.EndUpdate();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(dc.IsUpdating());
  dc.EndUpdate();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(dc.Row(0).RecordIndex, 999);
  dc.EndUpdate();  // unmatched: ignored
  dc.BeginUpdate();
  dc.EndUpdate();
  EXPECT_EQ(changes, 2);  // nothing changed
  dc.SetValue(0, 0, I(5));
  EXPECT_EQ(changes, 3);
  dc.ClearSorting(false);
  changes = 0;
  dc.SetGrouping({0});  // groups and sorts: one change for the view
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace core
