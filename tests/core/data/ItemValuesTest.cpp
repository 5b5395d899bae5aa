// Records, items and the conversion of stored values to an item's type.
#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <string>

#include "DataFixture.h"
#include "core/Exception.h"
#include "core/data/ItemColumn.h"
#include "support/AllocationLimit.h"

namespace core {
namespace {
using namespace core::test;

struct CountCase {
  int first, second;
};

class RecordCountTest : public ::testing::TestWithParam<CountCase> {};

// Records below the new count keep their values, records beyond it are dropped from the end, new
// records come without values (also where a dropped record had one).
TEST_P(RecordCountTest, KeepsDropsAndAddsFromTheEnd) {
  const CountCase c = GetParam();
  DataController dc;
  const int text = dc.AddItem(ItemType::Text);
  const int num = dc.AddItem(ItemType::Integer);
  dc.SetRecordCount(c.first);
  for (int r = 0; r < c.first; ++r) {
    dc.SetValue(r, text, Variant::Str(L"r" + std::to_wstring(r)));
    dc.SetValue(r, num, I(r * 10));
  }
  dc.SetRecordCount(c.second);
  dc.SetRecordCount(c.first > c.second ? c.first : c.second);  // grow back: no old values return
  for (int r = 0; r < dc.RecordCount(); ++r) {
    SCOPED_TRACE(r);
    if (r < c.first && r < c.second) {
      EXPECT_EQ(dc.GetValue(r, text), Variant::Str(L"r" + std::to_wstring(r)));
      EXPECT_EQ(dc.GetValue(r, num), I(r * 10));
    } else {
      EXPECT_TRUE(dc.IsEmptyValue(r, text));
      EXPECT_TRUE(dc.GetValue(r, num).IsEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, RecordCountTest,
                         ::testing::Values(CountCase{0, 5}, CountCase{5, 0}, CountCase{5, 3}, CountCase{3, 5},
                                           CountCase{70, 64}, CountCase{64, 63}, CountCase{130, 65},
                                           CountCase{65, 130}, CountCase{4, 4}));

TEST(RecordCount, NegativeCountIsAnErrorAndChangesNothing) {
  DataController dc;
  dc.AddItem();
  dc.SetRecordCount(2);
  EXPECT_THROW(dc.SetRecordCount(-1), EArgumentError);
  EXPECT_EQ(dc.RecordCount(), 2);
}

// The items grow side by side; when one of them cannot (no memory for its values), those that grew
// go back, and the controller is left as it was: every item as long as the record count.
TEST(RecordCount, AnItemThatCannotGrowLeavesTheControllerAsItWas) {
  DataController dc;
  const int num = dc.AddItem(ItemType::Integer);
  const int dbl = dc.AddItem(ItemType::Float);
  const int text = dc.AddItem(ItemType::Text);
  dc.SetRecordCount(3);
  for (int r = 0; r < 3; ++r) {
    dc.SetValue(r, num, I(r));
    dc.SetValue(r, dbl, Variant::Dbl(r + 0.5));
    dc.SetValue(r, text, Variant::Str(L"t" + std::to_wstring(r)));
  }
  constexpr int kMany = 1000000;  // 4 MB of integers, 8 MB of doubles: only the doubles fail
  {
    coretest::AllocationLimit limit(6 * 1000 * 1000);
    EXPECT_THROW(dc.SetRecordCount(kMany), std::bad_alloc);
  }
  EXPECT_EQ(dc.RecordCount(), 3);
  for (int item = 0; item < dc.ItemCount(); ++item) EXPECT_EQ(dc.ItemValues(item).Size(), 3) << item;
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(dc.GetValue(r, num), I(r));
    EXPECT_EQ(dc.GetValue(r, dbl), Variant::Dbl(r + 0.5));
    EXPECT_EQ(dc.GetValue(r, text), Variant::Str(L"t" + std::to_wstring(r)));
  }
  dc.SetRecordCount(kMany);  // with memory, the same count takes
  EXPECT_TRUE(dc.IsEmptyValue(kMany - 1, num));
  EXPECT_TRUE(dc.IsEmptyValue(3, dbl));
}

TEST(RecordCount, IndexesOutsideTheDataAreErrors) {
  DataController dc;
  dc.AddItem();
  dc.SetRecordCount(2);
  EXPECT_THROW(dc.SetValue(2, 0, I(1)), EArgumentError);
  EXPECT_THROW(dc.SetValue(-1, 0, I(1)), EArgumentError);
  EXPECT_THROW(dc.SetValue(0, 1, I(1)), EArgumentError);
  EXPECT_THROW(dc.GetValue(0, -1), EArgumentError);
}

struct ConvertCase {
  ItemType type;
  Variant stored;
  Variant expected;
};

class ConversionTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConversionTest, StoresTheValueConvertedToTheItemType) {
  const ConvertCase c = GetParam();
  DataController dc;
  dc.SetLocale(TurkishSeparators());
  dc.AddItem(c.type);
  dc.SetRecordCount(1);
  dc.SetValue(0, 0, c.stored);
  EXPECT_EQ(dc.GetValue(0, 0), c.expected);
}

const double kNaN = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Rules, ConversionTest,
    ::testing::Values(
        // integer items round half away from zero; out of range, NaN and non-numbers are no value
        ConvertCase{ItemType::Integer, D(2.5), I(3)}, ConvertCase{ItemType::Integer, D(-2.5), I(-3)},
        ConvertCase{ItemType::Integer, D(2.49), I(2)}, ConvertCase{ItemType::Integer, D(3e9), N()},
        ConvertCase{ItemType::Integer, D(kNaN), N()}, ConvertCase{ItemType::Integer, S(L" 42 "), I(42)},
        ConvertCase{ItemType::Integer, S(L"7,5"), I(8)}, ConvertCase{ItemType::Integer, S(L"abc"), N()},
        ConvertCase{ItemType::Integer, T(L"2024-01-02 18:00"), I(45294)},
        // float items
        ConvertCase{ItemType::Float, I(-7), D(-7)}, ConvertCase{ItemType::Float, S(L"-7,25"), D(-7.25)},
        ConvertCase{ItemType::Float, S(L"1.5"), D(1.5)}, ConvertCase{ItemType::Float, S(L"1e3"), D(1000)},
        ConvertCase{ItemType::Float, S(L"12 TL"), N()}, ConvertCase{ItemType::Float, S(L""), N()},
        ConvertCase{ItemType::Float, D(kNaN), N()}, ConvertCase{ItemType::Float, D(-0.0), D(0)},
        ConvertCase{ItemType::Float, S(L"\t-2,5\r\n"), D(-2.5)}, ConvertCase{ItemType::Float, S(L"1,5.0"), N()},
        ConvertCase{ItemType::Float, S(L"-0"), D(0)}, ConvertCase{ItemType::Float, S(L"1e-400"), D(0)},
        ConvertCase{ItemType::Float, S(L"1e400"), N()},
        // a text of more than 64 characters is no number
        ConvertCase{ItemType::Float, S(L"0,0000000000000000000000000000000000000000000000000000000000000001"), N()},
        // date-time items read date texts; numbers are serials
        ConvertCase{ItemType::DateTime, S(L"31.12.2023"), T(L"2023-12-31")},
        ConvertCase{ItemType::DateTime, S(L"01.02.2024 13:45"), T(L"2024-02-01 13:45")},
        ConvertCase{ItemType::DateTime, S(L"2024-02-29"), T(L"2024-02-29")},
        ConvertCase{ItemType::DateTime, S(L"29.02.2023"), N()}, ConvertCase{ItemType::DateTime, S(L"yarın"), N()},
        ConvertCase{ItemType::DateTime, I(2), Variant::Date(2)},
        ConvertCase{ItemType::DateTime, D(1e12), N()},
        // text items
        ConvertCase{ItemType::Text, I(-12), S(L"-12")}, ConvertCase{ItemType::Text, D(0.1 + 0.2), S(L"0,3")},
        ConvertCase{ItemType::Text, T(L"2024-03-05"), S(L"05.03.2024")},
        ConvertCase{ItemType::Text, T(L"2024-03-05 07:08"), S(L"05.03.2024 07:08:00")},
        ConvertCase{ItemType::Text, S(L""), S(L"")}, ConvertCase{ItemType::Text, N(), N()}),
    // Named by position: the default names print the case's bytes, pointers included, which differ
    // between the run that lists the tests and the run that executes one.
    [](const ::testing::TestParamInfo<ConvertCase> &info) { return "Case" + std::to_string(info.index); });

TEST(Items, ChangingTheTypeConvertsStoredValues) {
  DataController dc;
  Fill(dc, {ItemType::Text}, {{S(L"12")}, {S(L"x")}, {N()}, {S(L"2.6")}});
  dc.SetItemType(0, ItemType::Integer);
  EXPECT_EQ(dc.GetValue(0, 0), I(12));
  EXPECT_TRUE(dc.IsEmptyValue(1, 0));
  EXPECT_TRUE(dc.IsEmptyValue(2, 0));
  EXPECT_EQ(dc.GetValue(3, 0), I(3));
}

TEST(Items, AnEmptyCellHasNoNumber) {
  DataController dc;
  Fill(dc, {ItemType::Text, ItemType::Integer}, {{S(L"Şişli"), I(3)}, {N(), I(4)}});
  double v = 0;
  EXPECT_TRUE(dc.GetNumber(1, 1, v));
  EXPECT_EQ(v, 4);
  EXPECT_FALSE(dc.GetNumber(1, 0, v));
}

// A host that reloads different texts all day must not keep every text it ever loaded.
TEST(Items, TextsNoRecordUsesAreDroppedWhenTheyPileUp) {
  ItemColumn column(ItemType::Text, 10);
  const DataLocale locale;
  for (int load = 0; load < 2000; ++load) {
    for (int r = 0; r < 10; ++r) column.Set(r, Variant::Str(std::to_wstring(load * 10 + r)), locale);
    column.CompactTexts();
  }
  EXPECT_LE(column.TextCount(), 2u * 10 + 4096 + 10);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(column.Get(r), Variant::Str(std::to_wstring(19990 + r)));
  column.Set(3, Variant::Str(L"19995"), locale);  // an existing text is found again after compaction
  EXPECT_EQ(column.TextIdAt(3), column.TextIdAt(5));
}

}  // namespace
}  // namespace core
