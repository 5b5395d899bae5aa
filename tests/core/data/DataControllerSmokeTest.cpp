#include <gtest/gtest.h>

#include "core/data/DataController.h"

namespace core {
namespace {

TEST(DataController, GroupsSortsAndSumsALoadedTable) {
  DataController dc;
  const int city = dc.AddItem(ItemType::Text);
  const int amount = dc.AddItem(ItemType::Float);
  dc.BeginUpdate();
  dc.SetRecordCount(4);
  const wchar_t *cities[] = {L"Van", L"Adana", L"Van", L"Bursa"};
  const double amounts[] = {10, 20, 30.5, 40};
  for (int r = 0; r < 4; ++r) {
    dc.SetValue(r, city, Variant::Str(cities[r]));
    dc.SetValue(r, amount, Variant::Dbl(amounts[r]));
  }
  dc.EndUpdate();
  dc.Summary.FooterSummaryItems.Add(amount, skSum, L",0.00");
  dc.Summary.DefaultGroupSummaryItems.Add(amount, skSum, L",0.00");
  dc.SetGroupIndex(city, 0);
  ASSERT_EQ(dc.Groups.ChildCount(-1), 3);
  const int van = dc.Groups.ChildDataGroupIndex(-1, 2);
  EXPECT_EQ(dc.Groups.GroupValue(van), Variant::Str(L"Van"));
  EXPECT_EQ(dc.Groups.ChildCount(van), 2);
  EXPECT_EQ(dc.Groups.ChildRecordIndex(van, 1), 2);
  EXPECT_EQ(dc.Summary.GroupSummaryTexts(van, 0), L"40.50");
  EXPECT_EQ(dc.Summary.FooterSummaryTexts(0), L"100.50");
  EXPECT_EQ(dc.RowCount(), 3);
  dc.FullExpand();
  EXPECT_EQ(dc.RowCount(), 7);
}

}  // namespace
}  // namespace core
