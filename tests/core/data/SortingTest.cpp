// Sorting: typed, stable, by several items, texts through the locale's comparer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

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
  dc.SetSortOrder(2, soNone);  // leaves the list, the others close up
  EXPECT_EQ(dc.SortIndex(2), -1);
  EXPECT_EQ(dc.SortIndex(0), 0);
  EXPECT_EQ(dc.SortIndex(1), 1);
  dc.SetSortOrder(3, soAscending);  // joins at the end
  EXPECT_EQ(dc.SortIndex(3), 2);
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

// The default comparer maps letters as every other case-blind comparison of the library does: the
// Turkish capital I of a dotless ı joins the texts typed with i, and letters beyond Latin-1 fold too,
// also those written with two UTF-16 units (Deseret capital and small long I).
TEST(Sorting, TextsFoldWithTheLibrarysCaseMapping) {
  DataController dc;
  Fill(dc, {ItemType::Text}, {{S(L"ONAYLANDI")}, {S(L"Onaylandı")}, {S(L"onaylandi")}, {S(L"ЖУРНАЛ")},
                              {S(L"журнал")}, {S(L"ırmak")}, {S(L"jale")}, {S(L"ilaç")}, {S(L"\U00010400x")},
                              {S(L"\U00010428X")}});
  dc.SetSortOrder(0, soAscending);
  EXPECT_EQ(DisplayOrder(dc), (std::vector<int>{7, 5, 6, 0, 1, 2, 3, 4, 8, 9}));
  dc.SetGroupIndex(0, 0);
  EXPECT_EQ(dc.Groups.ChildCount(-1), 6);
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

// Random values of every type against a plain comparison sort of the same values.
TEST(Sorting, AgreesWithAComparisonSortOnRandomValues) {
  DataController dc;
  dc.AddItem(ItemType::Integer);
  dc.AddItem(ItemType::Float);
  dc.AddItem(ItemType::Text);
  const int n = 3000;
  std::vector<std::array<double, 3>> values(n);  // NaN: no value; texts by their number
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  dc.BeginUpdate();
  dc.SetRecordCount(n);
  for (int r = 0; r < n; ++r) {
    const int i = static_cast<int>(next() % 41) - 20;
    const double d = (static_cast<double>(next() % 2001) - 1000.0) * (next() % 2 ? 1e-3 : 1e250);
    const int t = static_cast<int>(next() % 30);
    values[r] = {static_cast<double>(i), d, static_cast<double>(t)};
    if (next() % 10 == 0) values[r][0] = std::nan(""); else dc.SetValue(r, 0, I(i));
    if (next() % 10 == 0) values[r][1] = std::nan(""); else dc.SetValue(r, 1, D(d));
    if (next() % 10 == 0) values[r][2] = std::nan("");
    else dc.SetValue(r, 2, Variant::Str(std::wstring(static_cast<size_t>(t / 10 + 1), L'a' + t % 10)));
  }
  dc.EndUpdate();
  // texts: "a".."j", "aa".."jj", "aaa"..: ordered by letter, then length
  auto textRank = [](double t) { return std::fmod(t, 10.0) * 10 + std::floor(t / 10); };
  const std::vector<std::pair<int, TcxDataSortOrder>> sortings[] = {
      {{1, soAscending}}, {{0, soDescending}, {2, soAscending}}, {{2, soDescending}, {1, soDescending}, {0, soAscending}}};
  for (const auto &sorting : sortings) {
    dc.ClearSorting();
    for (auto [item, order] : sorting) dc.SetSortOrder(item, order);
    std::vector<int> expected(n);
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
      for (auto [item, order] : sorting) {
        double x = values[a][item], y = values[b][item];
        if (item == 2) x = std::isnan(x) ? x : textRank(x), y = std::isnan(y) ? y : textRank(y);
        const bool xn = std::isnan(x), yn = std::isnan(y);
        if (xn && yn) continue;
        if (xn != yn) return (order == soAscending) == xn;  // empty first when ascending
        if (x == y) continue;
        return (order == soAscending) == (x < y);
      }
      return false;
    });
    EXPECT_EQ(DisplayOrder(dc), expected);
  }
}

}  // namespace
}  // namespace core
