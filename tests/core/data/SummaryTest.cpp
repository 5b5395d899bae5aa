// Footer and group summaries: kinds, empty cells, texts, recalculation.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "core/Exception.h"

namespace core {
namespace {
using namespace core::test;

// Items: 0 group (text), 1 integer, 2 float, 3 text amounts, 4 date.
void FillMixed(DataController &dc) {
  // Item 3 mixes numeric texts ("10", and "2,5" with a decimal comma), the non-number "x", the
  // empty text and a missing value. Grouping by item 0 puts records 0 and 1 in a, 2 and 3 in b,
  // and 4 alone in c.
  Fill(dc, {ItemType::Text, ItemType::Integer, ItemType::Float, ItemType::Text, ItemType::DateTime},
       {{S(L"a"), I(5), D(1.25), S(L"10"), T(L"2024-05-01")},
        {S(L"a"), N(), D(-3.5), S(L"x"), N()},
        {S(L"b"), I(-2), N(), S(L"2,5"), T(L"2023-01-09")},
        {S(L"b"), I(7), N(), N(), N()},
        {S(L"c"), N(), N(), S(L""), N()}});
}

// The same summary item is added to the footer and to the default group items; item -1 means no
// item.
struct KindCase {
  int item;
  TcxSummaryKind kind;
  const wchar_t *format;
  const wchar_t *footer;
  const wchar_t *groups;  // texts of groups a, b, c joined with "|"
};

class SummaryKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(SummaryKindTest, IgnoresEmptyCells) {
  const KindCase c = GetParam();
  DataController dc;
  // The expected texts use a decimal comma and a dot for thousands, and "2,5" in item 3 must read
  // as two and a half.
  dc.SetLocale(TurkishSeparators());
  FillMixed(dc);
  dc.Summary.FooterSummaryItems.Add(c.item, c.kind, c.format);
  dc.Summary.DefaultGroupSummaryItems.Add(c.item, c.kind, c.format);
  // The footer spans all five records, while each group summarises only its own records.
  dc.SetGroupIndex(0, 0);
  EXPECT_EQ(dc.Summary.FooterSummaryTexts(0), c.footer);
  std::wstring groups;
  for (int k = 0; k < dc.Groups.ChildCount(-1); ++k) {
    if (k) groups += L"|";
    // ChildDataGroupIndex turns the k-th top-level position into the data group index that
    // GroupSummaryTexts expects.
    groups += dc.Summary.GroupSummaryTexts(dc.Groups.ChildDataGroupIndex(-1, k), 0);
  }
  EXPECT_EQ(groups, c.groups);
}

// For example, skSum on item 1 adds 5, -2 and 7 to get 10, and skAverage gives 10 / 3 = 3,33.
// Group c has no integer, so its sum is empty text while its count is 0. For item 3, the sum 10 +
// 2,5 gives 12,5, and the count of 4 includes "x" and "" but not the missing value.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SummaryKindTest,
    ::testing::Values(
        KindCase{1, skSum, L",0.00", L"10,00", L"5,00|5,00|"},
        KindCase{1, skCount, L"0", L"3", L"1|2|0"},
        KindCase{1, skMin, L"0", L"-2", L"5|-2|"},
        KindCase{1, skMax, L"0", L"7", L"5|7|"},
        KindCase{1, skAverage, L"0.00", L"3,33", L"5,00|2,50|"},
        KindCase{2, skSum, L",0.00", L"-2,25", L"-2,25||"},
        KindCase{2, skAverage, L"0.000", L"-1,125", L"-1,125||"},
        // texts are read as numbers; "x" and "" are no number but still count as values
        KindCase{3, skSum, L"0.0", L"12,5", L"10,0|2,5|"},
        KindCase{3, skCount, L"0", L"4", L"2|1|1"},
        KindCase{3, skMax, L"", L"10", L"10|2,5|"},
        KindCase{4, skMin, L"", L"09.01.2023", L"01.05.2024|09.01.2023|"},
        KindCase{1, skNone, L"0", L"", L"||"},
        // a count without item counts records
        KindCase{-1, skCount, L"0", L"5", L"2|2|1"},
        KindCase{-1, skSum, L"0", L"", L"||"}));

TEST(Summary, ValuesAreTypedAndEmptyWithoutNumbers) {
  DataController dc;
  FillMixed(dc);
  dc.Summary.FooterSummaryItems.Add(1, skCount, L"0");
  dc.Summary.FooterSummaryItems.Add(2, skSum, L"0");
  dc.Summary.FooterSummaryItems.Add(4, skMax, L"");
  dc.Summary.FooterSummaryItems.Add(0, skSum, L"0");
  // Values keep a type: a count is an integer, a float sum is a double, and a date maximum is a
  // date. A sum over texts with no number is empty, and index 4 lies past the four items added.
  EXPECT_EQ(dc.Summary.FooterSummaryValues(0), I(3));
  EXPECT_EQ(dc.Summary.FooterSummaryValues(1), D(-2.25));
  EXPECT_EQ(dc.Summary.FooterSummaryValues(2), T(L"2024-05-01"));
  EXPECT_TRUE(dc.Summary.FooterSummaryValues(3).IsEmpty());
  EXPECT_THROW(dc.Summary.FooterSummaryValues(4), EArgumentError);
}

TEST(Summary, NestedGroupsAddUpToTheirParents) {
  DataController dc;
  // Grouping by 0 and then 1 gives x, split into x1 (records 0 and 2) and a group for integer 2.
  // x1's sum is 1 + 4 = 5 and its average 2.5, while x's average 7 / 3 shows as 2.3 with the
  // default decimal dot.
  Fill(dc, {ItemType::Text, ItemType::Integer, ItemType::Float},
       {{S(L"x"), I(1), D(1)}, {S(L"x"), I(2), D(2)}, {S(L"x"), I(1), D(4)}, {S(L"y"), I(1), D(8)}});
  dc.Summary.DefaultGroupSummaryItems.Add(2, skSum, L"0");
  dc.Summary.DefaultGroupSummaryItems.Add(2, skMax, L"0");
  dc.Summary.DefaultGroupSummaryItems.Add(2, skAverage, L"0.0");
  dc.SetGrouping({0, 1});
  const int x = dc.Groups.ChildDataGroupIndex(-1, 0);
  const int x1 = dc.Groups.ChildDataGroupIndex(x, 0);
  EXPECT_EQ(dc.Summary.GroupSummaryTexts(x1, 0), L"5");
  EXPECT_EQ(dc.Summary.GroupSummaryTexts(x1, 2), L"2.5");
  EXPECT_EQ(dc.Summary.GroupSummaryTexts(x, 0), L"7");
  EXPECT_EQ(dc.Summary.GroupSummaryTexts(x, 1), L"4");
  EXPECT_EQ(dc.Summary.GroupSummaryTexts(x, 2), L"2.3");
  // The default collection itself is returned, not a copy.
  EXPECT_EQ(&dc.Summary.GroupSummaryItems(1), &dc.Summary.DefaultGroupSummaryItems);
  // DataGroupCount is one past the last valid group index.
  EXPECT_THROW(dc.Summary.GroupSummaryValues(dc.Groups.DataGroupCount(), 0), EArgumentError);
}

TEST(Summary, FollowsChangesOfDataAndItems) {
  DataController dc;
  FillMixed(dc);
  // Add returns the stored item, which the following lines change directly.
  TcxDataSummaryItem *item = dc.Summary.FooterSummaryItems.Add(1, skSum, L"0");
  EXPECT_EQ(dc.Summary.FooterSummaryTexts(0), L"10");
  // Record 4 had no integer, so the sum goes from 10 to 110.
  dc.SetValue(4, 1, I(100));
  EXPECT_EQ(dc.Summary.FooterSummaryTexts(0), L"110");
  item->Kind = skMax;  // items are plain fields: a change shows on the next read
  EXPECT_EQ(dc.Summary.FooterSummaryTexts(0), L"100");
  item->ItemIndex = 2;
  // The largest float, 1.25, is written as "1" under the format "0".
  EXPECT_EQ(dc.Summary.FooterSummaryTexts(0), L"1");
  item->Format = L"0.00";
  EXPECT_EQ(dc.Summary.FooterSummaryTexts(0), L"1.25");
  // After shrinking, only record 0's 1.25 remains.
  dc.SetRecordCount(1);
  dc.Summary.Calculate();
  EXPECT_EQ(dc.Summary.FooterSummaryTexts(0), L"1.25");
  dc.Summary.FooterSummaryItems.Delete(0);
  EXPECT_EQ(dc.Summary.FooterSummaryItems.Count(), 0);
}

// Add takes Position from the collection it is called on, and Delete moves later items down.
TEST(SummaryItems, CollectionKeepsOrderAndPositions) {
  DataController dc;
  dc.AddItem();
  TcxDataSummaryItems &items = dc.Summary.DefaultGroupSummaryItems;
  TcxDataSummaryItem *a = items.Add(0, skSum, L",0.00");
  TcxDataSummaryItem *b = items.Add(0, skCount, L"0");
  EXPECT_EQ(a->Position, spGroup);
  EXPECT_EQ(dc.Summary.FooterSummaryItems.Add()->Position, spFooter);
  EXPECT_EQ(items[1], b);
  items.Delete(0);
  EXPECT_EQ(items[0], b);
  EXPECT_THROW(items.Delete(1), EArgumentError);
  items.Delete(0);
  EXPECT_EQ(items.Count(), 0);
}

// The views of a controller repaint on its OnChanged: items added or taken away are such a change,
// raised once at the end of an update like every other.
TEST(SummaryItems, AddingAndDeletingItemsIsAChange) {
  DataController dc;
  FillMixed(dc);
  int changes = 0;
  dc.OnChanged = [&] { ++changes; };
  for (TcxDataSummaryItems *items : {&dc.Summary.FooterSummaryItems, &dc.Summary.DefaultGroupSummaryItems}) {
    changes = 0;
    items->Add(1, skSum, L"0");
    EXPECT_EQ(changes, 1);
    items->Delete(0);
    EXPECT_EQ(changes, 2);
    // A Delete that throws raises no change.
    EXPECT_THROW(items->Delete(0), EArgumentError);  // already empty
    EXPECT_EQ(changes, 2);
    // Between BeginUpdate and EndUpdate the five changes raise nothing; EndUpdate raises them as
    // one.
    dc.BeginUpdate();
    items->Add(1, skSum, L"0");
    items->Add(2, skCount, L"0");
    items->Delete(1);
    items->Delete(0);
    items->Add(1, skMax, L"0");
    EXPECT_EQ(changes, 2);
    dc.EndUpdate();
    EXPECT_EQ(changes, 3);
    // Removes the remaining item, so the next pass, and the final check, start from an empty
    // collection.
    items->Delete(0);
  }
  EXPECT_EQ(dc.Summary.FooterSummaryItems.Count(), 0);
}

}  // namespace
}  // namespace core
