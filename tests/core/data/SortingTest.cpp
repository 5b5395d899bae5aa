// Sorting: typed, stable, by several items, texts through the locale's comparer.
#include <gtest/gtest.h>

#include "DataFixture.h"

namespace core {
namespace {
using namespace core::test;

struct SortCase {
  const char *name;
  std::vector<std::pair<int, TcxDataSortOrder>> sorting;  // in SortIndex order
  std::vector<int> expected;
};

class SortTest : public ::testing::TestWithParam<SortCase> {};

// Items: 0 text, 1 integer, 2 float, 3 date-time. Record 6 has no values at all.
void FillSample(DataController &dc) {
  Fill(dc, {ItemType::Text, ItemType::Integer, ItemType::Float, ItemType::DateTime},
       {{S(L"elma"), I(3), D(2.5), T(L"2024-01-02")},
        {S(L"Armut"), I(-1), D(-0.5), T(L"2023-12-31")},
        {S(L"ayva"), I(3), D(10), T(L"2024-01-02 10:00")},
        {S(L"ELMA"), I(20), D(2.5), T(L"1899-12-29")},
        {S(L"armut"), I(-1), D(1e300), T(L"2024-01-01")},
        {S(L"elma"), I(3), D(-1e300), T(L"2023-12-31")},
        {}});
}

TEST_P(SortTest, OrdersTheRecords) {
  const SortCase c = GetParam();
  DataController dc;
  FillSample(dc);
  for (auto [item, order] : c.sorting) dc.SetSortOrder(item, order);
  EXPECT_EQ(DisplayOrder(dc), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortTest,
    ::testing::Values(
        SortCase{"Unsorted", {}, {0, 1, 2, 3, 4, 5, 6}},
        // Equal texts (case-insensitive) keep the record order; empty values come first.
        SortCase{"TextAscending", {{0, soAscending}}, {6, 1, 4, 2, 0, 3, 5}},
        SortCase{"TextDescending", {{0, soDescending}}, {0, 3, 5, 2, 1, 4, 6}},
        SortCase{"IntegerAscending", {{1, soAscending}}, {6, 1, 4, 0, 2, 5, 3}},
        SortCase{"FloatAscending", {{2, soAscending}}, {6, 5, 1, 0, 3, 2, 4}},
        SortCase{"DateAscending", {{3, soAscending}}, {6, 3, 1, 5, 4, 0, 2}},
        SortCase{"TwoItems", {{1, soAscending}, {2, soDescending}}, {6, 4, 1, 2, 0, 5, 3}},
        SortCase{"TwoItemsOtherWay", {{1, soDescending}, {0, soAscending}}, {3, 2, 0, 5, 1, 4, 6}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Sorting, SortIndexListsTheSortedItemsInOrder) {
  DataController dc;
  FillSample(dc);
  dc.SetSortOrder(2, soAscending);
  dc.SetSortOrder(0, soDescending);
  dc.SetSortOrder(1, soAscending);
  EXPECT_EQ(dc.SortIndex(2), 0);
  EXPECT_EQ(dc.SortIndex(0), 1);
  EXPECT_EQ(dc.SortIndex(1), 2);
  dc.SetSortIndex(1, 0);  // moves to the front
  EXPECT_EQ((std::vector<int>{dc.SortingItem(0), dc.SortingItem(1), dc.SortingItem(2)}), (std::vector<int>{1, 2, 0}));
  dc.SetSortOrder(2, soNone);  // leaves the list, the others close up
  EXPECT_EQ(dc.SortIndex(2), -1);
  EXPECT_EQ(dc.SortIndex(0), 1);
  dc.SetSortIndex(3, 99);  // joins at the end, ascending
  EXPECT_EQ(dc.SortIndex(3), 2);
  EXPECT_EQ(dc.SortOrder(3), soAscending);
  dc.ClearSorting();
  EXPECT_EQ(dc.SortingItemCount(), 0);
  EXPECT_EQ(DisplayOrder(dc), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(Sorting, TextsFollowTheLocaleComparer) {
  DataController dc;
  Fill(dc, {ItemType::Text}, {{S(L"b")}, {S(L"B")}, {S(L"a")}, {S(L"A")}});
  DataLocale ordinal;
  ordinal.CompareText = [](std::wstring_view a, std::wstring_view b) { return a.compare(b); };
  dc.SetLocale(ordinal);
  dc.SetSortOrder(0, soAscending);
  EXPECT_EQ(DisplayOrder(dc), (std::vector<int>{3, 1, 2, 0}));
}

TEST(Sorting, TurkishLettersFoldToTheirSmallForms) {
  DataController dc;
  Fill(dc, {ItemType::Text}, {{S(L"şeker")}, {S(L"Şeker")}, {S(L"İzmir")}, {S(L"izmir")}});
  dc.SetGroupIndex(0, 0);
  EXPECT_EQ(dc.Groups.ChildCount(-1), 2);
}

// A stable sort keeps the record order among equal values, also on a large table where the
// sort routine's own order would show.
TEST(Sorting, IsStableOnManyEqualValues) {
  DataController dc;
  dc.AddItem(ItemType::Integer);
  dc.AddItem(ItemType::Text);
  const int n = 5000;
  dc.BeginUpdate();
  dc.SetRecordCount(n);
  for (int r = 0; r < n; ++r) {
    dc.SetValue(r, 0, I(r % 3));
    dc.SetValue(r, 1, Variant::Str(r % 2 ? L"x" : L"X"));
  }
  dc.EndUpdate();
  for (auto orders : {std::vector<int>{0}, std::vector<int>{1, 0}}) {
    dc.ClearSorting();
    for (int item : orders) dc.SetSortOrder(item, soDescending);
    const std::vector<int> order = DisplayOrder(dc);
    for (int i = 1; i < n; ++i) {
      const int a = order[i - 1], b = order[i];
      if (a % 3 == b % 3) ASSERT_LT(a, b) << "position " << i;
      else ASSERT_GT(a % 3, b % 3);
    }
  }
}

}  // namespace
}  // namespace core
