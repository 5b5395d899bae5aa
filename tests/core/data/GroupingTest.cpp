// Grouping: nested groups, date grouping, the group tree and the display rows.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "core/Exception.h"

namespace core {
namespace {
using namespace core::test;

// Items: 0 region (text), 1 city (text), 2 amount (float), 3 date.
void FillSales(DataController &dc) {
  Fill(dc, {ItemType::Text, ItemType::Text, ItemType::Float, ItemType::DateTime},
       {{S(L"Ege"), S(L"İzmir"), D(10), T(L"2023-12-31 23:59")},
        {S(L"Marmara"), S(L"Bursa"), D(20), T(L"2024-01-01 00:01")},
        {S(L"Ege"), S(L"Aydın"), D(30), T(L"2024-01-31")},
        {S(L"Ege"), S(L"İzmir"), D(40), T(L"2023-12-01")},
        {N(), S(L"Van"), D(50), T(L"2022-06-15")},
        {S(L"Marmara"), S(L"İstanbul"), N(), N()}});
}

TEST(Grouping, NestedGroupsFormATreeInSortOrder) {
  DataController dc;
  FillSales(dc);
  dc.SetGroupIndex(0, 0);
  dc.SetGroupIndex(1, 1);
  dc.FullExpand();
  EXPECT_EQ(RowsText(dc),
            L"G0:- G1:Van 4 "
            L"G0:Ege G1:Aydın 2 G1:İzmir 0 3 "
            L"G0:Marmara G1:Bursa 1 G1:İstanbul 5");
  // The walk a chart builder makes: levels, child groups, child records.
  ASSERT_EQ(dc.Groups.GroupingItemCount(), 2);
  ASSERT_EQ(dc.Groups.ChildCount(-1), 3);
  const int ege = dc.Groups.ChildDataGroupIndex(-1, 1);
  EXPECT_EQ(dc.Groups.Level(ege), 0);
  EXPECT_EQ(dc.Groups.ParentDataGroupIndex(ege), -1);
  ASSERT_EQ(dc.Groups.ChildCount(ege), 2);
  const int izmir = dc.Groups.ChildDataGroupIndex(ege, 1);
  EXPECT_EQ(dc.Groups.Level(izmir), 1);
  EXPECT_EQ(dc.Groups.ParentDataGroupIndex(izmir), ege);
  EXPECT_EQ(dc.Groups.GroupValue(izmir), S(L"İzmir"));
  EXPECT_EQ(dc.Groups.GroupItemIndex(izmir), 1);
  ASSERT_EQ(dc.Groups.ChildCount(izmir), 2);
  EXPECT_EQ(dc.Groups.ChildRecordIndex(izmir, 0), 0);
  EXPECT_EQ(dc.Groups.ChildRecordIndex(izmir, 1), 3);
  EXPECT_EQ(dc.Groups.RecordCount(ege), 3);
  // Asking a group for the wrong kind of child is an error, not a wrong answer.
  EXPECT_THROW(dc.Groups.ChildRecordIndex(ege, 0), EArgumentError);
  EXPECT_THROW(dc.Groups.ChildDataGroupIndex(izmir, 0), EArgumentError);
  EXPECT_THROW(dc.Groups.ChildDataGroupIndex(-1, 3), EArgumentError);
  EXPECT_THROW(dc.Groups.Level(dc.Groups.DataGroupCount()), EArgumentError);
}

TEST(Grouping, NotGroupedOrNoRecordsMeansNoGroups) {
  DataController dc;
  FillSales(dc);
  EXPECT_EQ(dc.Groups.ChildCount(-1), 0);
  dc.SetGroupIndex(0, 0);
  dc.SetRecordCount(0);
  EXPECT_EQ(dc.Groups.ChildCount(-1), 0);
  EXPECT_EQ(dc.RowCount(), 0);
}

TEST(Grouping, GroupOrderFollowsTheSortOrderAndOtherSortsApplyInside) {
  DataController dc;
  FillSales(dc);
  dc.SetSortOrder(2, soDescending);
  dc.SetGroupIndex(0, 0);
  EXPECT_EQ(dc.SortOrder(0), soAscending);  // grouping sorts
  dc.SetSortOrder(0, soDescending);
  dc.FullExpand();
  EXPECT_EQ(RowsText(dc), L"G0:Marmara 1 5 G0:Ege 3 2 0 G0:- 4");
}

struct DateCase {
  TcxDataDateTimeGrouping grouping;
  const wchar_t *rows;
};

class DateGroupingTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateGroupingTest, CutsDatesByDayMonthOrYearAcrossYearEnds) {
  DataController dc;
  FillSales(dc);
  dc.SetDateTimeGrouping(3, GetParam().grouping);
  dc.SetGroupIndex(3, 0);
  dc.FullExpand();
  EXPECT_EQ(RowsText(dc), GetParam().rows);
}

// Inside a date group the records keep the order of the other sort items (here none: record order).
INSTANTIATE_TEST_SUITE_P(
    Kinds, DateGroupingTest,
    ::testing::Values(
        DateCase{dtgDefault,
                 L"G0:- 5 G0:15.06.2022 4 G0:01.12.2023 3 G0:31.12.2023 23:59:00 0 "
                 L"G0:01.01.2024 00:01:00 1 G0:31.01.2024 2"},
        DateCase{dtgByDate, L"G0:- 5 G0:15.06.2022 4 G0:01.12.2023 3 G0:31.12.2023 0 G0:01.01.2024 1 G0:31.01.2024 2"},
        DateCase{dtgByMonth, L"G0:- 5 G0:01.06.2022 4 G0:01.12.2023 0 3 G0:01.01.2024 1 2"},
        DateCase{dtgByYear, L"G0:- 5 G0:01.01.2022 4 G0:01.01.2023 0 3 G0:01.01.2024 1 2"}));

TEST(DateGrouping, ChangingTheKindRegroups) {
  DataController dc;
  FillSales(dc);
  dc.SetGroupIndex(3, 0);
  dc.SetDateTimeGrouping(3, dtgByYear);
  EXPECT_EQ(dc.Groups.ChildCount(-1), 4);
  dc.SetDateTimeGrouping(3, dtgByMonth);
  EXPECT_EQ(dc.Groups.ChildCount(-1), 4);
  dc.SetDateTimeGrouping(3, dtgByDate);
  EXPECT_EQ(dc.Groups.ChildCount(-1), 6);
}

// Dates before 1899-12-30 carry the time of day away from zero: the day is the whole part.
TEST(DateGrouping, DaysBeforeTheEpochKeepTheirDay) {
  DataController dc;
  Fill(dc, {ItemType::DateTime}, {{T(L"1899-12-29 06:00")}, {T(L"1899-12-29 18:00")}, {T(L"1899-12-30 01:00")}});
  dc.SetDateTimeGrouping(0, dtgByDate);
  dc.SetGroupIndex(0, 0);
  dc.FullExpand();
  EXPECT_EQ(RowsText(dc), L"G0:29.12.1899 0 1 G0:30.12.1899 2");
}

TEST(Grouping, GroupIndexInsertsAndUngroups) {
  DataController dc;
  FillSales(dc);
  dc.SetGroupIndex(1, 5);  // clamped to the end
  dc.SetGroupIndex(0, 0);  // goes before
  dc.SetGroupIndex(3, 1);
  EXPECT_EQ(dc.GroupIndex(0), 0);
  EXPECT_EQ(dc.GroupIndex(3), 1);
  EXPECT_EQ(dc.GroupIndex(1), 2);
  dc.SetGroupIndex(3, -1);
  EXPECT_EQ(dc.GroupIndex(1), 1);
  EXPECT_EQ(dc.GroupingItem(1), 1);
  dc.SetGrouping({1});
  EXPECT_EQ(dc.GroupIndex(0), -1);
  EXPECT_EQ(dc.Groups.ChildCount(-1), 5);  // "İzmir" twice
}

TEST(Rows, GroupsStartCollapsedAndFooterRowsFollowTheMode) {
  DataController dc;
  FillSales(dc);
  dc.SetGroupIndex(0, 0);
  EXPECT_EQ(RowsText(dc), L"G0:- G0:Ege G0:Marmara");
  dc.SetGroupFooterMode(GroupFooterRows::Always);
  EXPECT_EQ(RowsText(dc), L"G0:- F0 G0:Ege F0 G0:Marmara F0");
  dc.SetGroupIndex(1, 1);
  dc.SetGroupExpanded(dc.Groups.ChildDataGroupIndex(-1, 1), true);
  dc.SetGroupFooterMode(GroupFooterRows::WhenExpanded);
  EXPECT_EQ(RowsText(dc), L"G0:- G0:Ege G1:Aydın G1:İzmir F0 G0:Marmara");
  dc.SetGroupExpanded(dc.Groups.ChildDataGroupIndex(-1, 1), true, true);
  EXPECT_EQ(RowsText(dc), L"G0:- G0:Ege G1:Aydın 2 F1 G1:İzmir 0 3 F1 F0 G0:Marmara");
}

TEST(Rows, RecordsAndGroupsMapToRowsAndBack) {
  DataController dc;
  FillSales(dc);
  dc.SetGroupIndex(0, 0);
  dc.SetGroupExpanded(1, true);  // Ege
  ASSERT_EQ(RowsText(dc), L"G0:- G0:Ege 0 2 3 G0:Marmara");
  EXPECT_EQ(dc.RowIndexOfRecord(2), 3);
  EXPECT_EQ(dc.RowIndexOfRecord(1), -1);  // collapsed
  EXPECT_EQ(dc.RowIndexOfGroup(2), 5);
  const RowInfo data = dc.Row(3);
  EXPECT_EQ(data.Kind, RowKind::Data);
  EXPECT_EQ(data.Level, 1);
  EXPECT_EQ(data.DataGroupIndex, 1);
  const RowInfo group = dc.Row(5);
  EXPECT_EQ(group.Kind, RowKind::Group);
  EXPECT_EQ(group.Level, 0);
  EXPECT_EQ(group.RecordIndex, 1);  // its first record
  EXPECT_THROW(dc.Row(6), EArgumentError);
  dc.SetGroupIndex(0, -1);
  EXPECT_EQ(dc.SortOrder(0), soAscending);  // an ungrouped item keeps its sort order
  dc.ClearSorting();
  dc.SetSortOrder(2, soAscending);
  EXPECT_EQ(RowsText(dc), L"5 0 1 2 3 4");
  EXPECT_EQ(dc.RowIndexOfRecord(5), 0);
}

// The expanded state belongs to the group's path of values: new data, another sort order or a
// refresh that moves the group to another index keeps it; a new grouping resets it.
TEST(Rows, ExpandedStateSurvivesARefresh) {
  DataController dc;
  FillSales(dc);
  dc.SetGroupIndex(0, 0);
  dc.SetGroupIndex(1, 1);
  const int ege = dc.Groups.ChildDataGroupIndex(-1, 1);
  dc.SetGroupExpanded(ege, true);
  dc.SetGroupExpanded(dc.Groups.ChildDataGroupIndex(ege, 1), true);  // İzmir
  const std::wstring before = L"G0:- G0:Ege G1:Aydın G1:İzmir 0 3 G0:Marmara";
  ASSERT_EQ(RowsText(dc), before);

  dc.BeginUpdate();  // a reload: one more record in front of Ege
  dc.SetRecordCount(7);
  dc.SetValue(6, 0, S(L"Akdeniz"));
  dc.SetValue(6, 1, S(L"Antalya"));
  dc.EndUpdate();
  EXPECT_EQ(RowsText(dc), L"G0:- G0:Akdeniz G0:Ege G1:Aydın G1:İzmir 0 3 G0:Marmara");

  dc.SetSortOrder(0, soDescending);
  EXPECT_EQ(RowsText(dc), L"G0:Marmara G0:Ege G1:Aydın G1:İzmir 0 3 G0:Akdeniz G0:-");

  dc.SetGrouping({1});
  EXPECT_EQ(dc.RowCount(), dc.Groups.ChildCount(-1));  // all collapsed again
  dc.FullExpand();
  dc.SetGrouping({0});
  EXPECT_EQ(dc.RowCount(), 4 + 7);  // expanded stays the default until FullCollapse
  dc.FullCollapse();
  EXPECT_EQ(dc.RowCount(), 4);
}

}  // namespace
}  // namespace core
