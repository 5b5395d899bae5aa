#include "core/data/CellNumber.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "support/AllocationLimit.h"

using core::MetniSayiyaCevir;
using core::Variant;

TEST(MetniSayiyaCevir, ReadsTurkishAndEnglishNumberTexts) {
  struct Case {
    const wchar_t *text;
    double value;
  };
  const Case cases[] = {
      {L"1.234,56", 1234.56}, {L"12.5", 12.5},   {L"1,234.56", 1.23456}, {L"12 TL", 12},
      {L"1e3", 13},           {L"-7", -7},       {L"1.000.000", 0},      {L"5-", 0},
      {L"abc", 0},            {L"", 0},          {L"  3,5  ", 3.5},      {L"%45", 45},
      {L"₺ 1.250,00", 1250},  {L"-", 0},         {L"1,5,0", 0},          {L"--2", 0},
      {L"0,25", 0.25},        {L"1.000", 1},
  };
  for (const Case &c : cases) EXPECT_DOUBLE_EQ(MetniSayiyaCevir(Variant::Str(c.text)), c.value) << c.text;
}

TEST(MetniSayiyaCevir, TakesNumbersAsTheyAreAndNothingAsZero) {
  EXPECT_DOUBLE_EQ(MetniSayiyaCevir(Variant()), 0);
  EXPECT_DOUBLE_EQ(MetniSayiyaCevir(Variant::Int(-42)), -42);
  EXPECT_DOUBLE_EQ(MetniSayiyaCevir(Variant::Dbl(1234.5)), 1234.5);
  // A date goes by its text ("31.12.2024"), which is no number.
  EXPECT_DOUBLE_EQ(MetniSayiyaCevir(Variant::Date(45657)), 0);
}

// A text that is no number gives 0, but running out of memory is no such text: it goes on to the
// caller, whose own guard reports it.
TEST(MetniSayiyaCevir, LetsRunningOutOfMemoryThrough) {
  const Variant digits = Variant::Str(std::wstring(4000, L'1'));
  coretest::AllocationLimit limit(1000);
  EXPECT_THROW(MetniSayiyaCevir(digits), std::bad_alloc);
}
