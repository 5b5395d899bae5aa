#include "core/Variant.h"

#include <gtest/gtest.h>

using core::Variant;
using core::VarType;

TEST(Variant, KindsCompareByTypeAndValue) {
  EXPECT_TRUE(Variant().IsEmpty());
  EXPECT_EQ(Variant::Int(3), Variant::Int(3));
  EXPECT_FALSE(Variant::Int(3) == Variant::Dbl(3));
  EXPECT_FALSE(Variant::Dbl(45000) == Variant::Date(45000));
  EXPECT_EQ(Variant::Str(L"a").AsText(), L"a");
  EXPECT_DOUBLE_EQ(Variant::Int(7).AsDouble(), 7.0);
  EXPECT_EQ(Variant::Date(1.5).Type(), VarType::DateTime);
}
