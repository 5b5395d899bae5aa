#include "core/svg/Values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace core::svg;

TEST(SvgValues, NumbersAreScannedAsPathDataWritesThem) {
  struct Case {
    const char *text;
    std::vector<double> numbers;  // the numbers read one after the other until the first failure
  };
  const Case cases[] = {
      {"1.5.5", {1.5, 0.5}},
      {"-1e-2", {-0.01}},
      {"+3", {3}},
      {"10-5", {10, -5}},
      {".5.5.5", {0.5, 0.5, 0.5}},
      {"1e", {1}},   // no exponent digits: the 'e' is not part of the number
      {"2E+1x", {20}},
      {"0.5e2.5", {50, 0.5}},
      {"-.5", {-0.5}},
      {"-", {}},
      {".", {}},
      {"e5", {}},
      {"1e999", {}},  // not finite
  };
  for (const Case &c : cases) {
    std::vector<double> read;
    const std::string text = c.text;
    size_t pos = 0;
    while (const auto v = ScanNumber(text, pos)) read.push_back(*v);
    EXPECT_EQ(read, c.numbers) << c.text;
  }
}

TEST(SvgValues, ListsAndLengths) {
  EXPECT_EQ(ParseNumberList(" 0,0 16 , 16 "), (std::vector<double>{0, 0, 16, 16}));
  EXPECT_EQ(ParseNumberList("1-2"), (std::vector<double>{1, -2}));
  EXPECT_EQ(ParseNumberList(""), (std::vector<double>{}));
  EXPECT_FALSE(ParseNumberList("1 2 x"));
  EXPECT_FALSE(ParseNumberList("1,,2"));
  EXPECT_EQ(ParseLength(" 16px "), 16);
  EXPECT_EQ(ParseLength("2.5"), 2.5);
  EXPECT_FALSE(ParseLength("50%"));
  EXPECT_FALSE(ParseLength("1em"));
  EXPECT_FALSE(ParseLength("px"));
}

TEST(SvgValues, Paints) {
  using K = Paint::Kind;
  struct Case {
    const char *text;
    std::optional<Paint> paint;
  };
  const Case cases[] = {
      {"#f80", Paint{K::Color, {255, 136, 0}}},
      {"#1A2b3C", Paint{K::Color, {0x1A, 0x2B, 0x3C}}},
      {" red ", Paint{K::Color, {255, 0, 0}}},
      {"Green", Paint{K::Color, {0, 128, 0}}},
      {"rgb(1, 2,3)", Paint{K::Color, {1, 2, 3}}},
      {"rgb(100%,50%,0%)", Paint{K::Color, {255, 128, 0}}},
      {"rgb(300,-5,2.4)", Paint{K::Color, {255, 0, 2}}},
      {"none", Paint{}},
      {"transparent", Paint{}},
      {"currentColor", Paint{K::CurrentColor, {}}},
      {"url(#g)", Paint{}},
      {"url(#g) blue", Paint{K::Color, {0, 0, 255}}},
      {"#12", std::nullopt},
      {"#12345g", std::nullopt},
      {"rgb(1,2)", std::nullopt},
      {"rgb(1 2 3", std::nullopt},
      {"bluish", std::nullopt},
      {"", std::nullopt},
      {"url(#g", std::nullopt},
      {"url(#g) url(#h) blue", std::nullopt},  // the fallback is a colour, not another reference
      {"url() URL()", std::nullopt},
      {"url(#g) none", Paint{}},
  };
  for (const Case &c : cases) EXPECT_EQ(ParsePaint(c.text), c.paint) << c.text;
}

TEST(SvgValues, AnyChainOfReferencesReadsInBoundedStack) {
  // Each reference once took a nested call: a long chain overflowed the stack.
  std::string chain;
  for (int i = 0; i < (1 << 20); ++i) chain += "url()";
  EXPECT_EQ(ParsePaint(chain), std::nullopt);
  EXPECT_EQ(ParsePaint(chain + " red"), std::nullopt);
}

namespace {
void ExpectMatrix(const std::optional<Matrix> &m, const Matrix &expected, const char *text) {
  ASSERT_TRUE(m) << text;
  const double got[] = {m->a, m->b, m->c, m->d, m->e, m->f};
  const double want[] = {expected.a, expected.b, expected.c, expected.d, expected.e, expected.f};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << text << " [" << i << "]";
}
}  // namespace

TEST(SvgValues, TransformListsApplyRightmostFirst) {
  struct Case {
    const char *text;
    Matrix expected;
  };
  const Case cases[] = {
      {"", {}},
      {"translate(4)", {1, 0, 0, 1, 4, 0}},
      {"translate(4,2) scale(2)", {2, 0, 0, 2, 4, 2}},
      {"scale(2),translate(4 2)", {2, 0, 0, 2, 8, 4}},
      {"scale(2 3)", {2, 0, 0, 3, 0, 0}},
      {"rotate(90)", {0, 1, -1, 0, 0, 0}},
      {"rotate(90 8 8)", {0, 1, -1, 0, 16, 0}},
      {"matrix(1 2 3 4 5 6)", {1, 2, 3, 4, 5, 6}},
      {"skewX(45)", {1, 0, 1, 1, 0, 0}},
  };
  for (const Case &c : cases) ExpectMatrix(ParseTransform(c.text), c.expected, c.text);
  const Point p = ParseTransform("rotate(90 8 8)")->Apply({8, 0});
  EXPECT_NEAR(p.x, 16, 1e-9);
  EXPECT_NEAR(p.y, 8, 1e-9);
  for (const char *bad : {"translate", "translate(1", "scale()", "rotate(1 2)", "matrix(1 2 3)", "spin(3)",
                          "translate(a)"})
    EXPECT_FALSE(ParseTransform(bad)) << bad;
}
