#include "core/svg/PathData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

using namespace core::svg;

namespace {

// A compact spelling of a path: "M0,0 L1,2 C... Z", numbers rounded to 3 decimals.
std::string Describe(const Path &path) {
  std::ostringstream out;
  auto num = [&](double v) {
    const double r = std::round(v * 1000) / 1000;
    out << (r == 0 ? 0.0 : r);
  };
  auto pt = [&](const Point &p) {
    num(p.x);
    out << ',';
    num(p.y);
  };
  for (const PathOp &op : path) {
    if (out.tellp() > 0) out << ' ';
    switch (op.verb) {
      case Verb::Move: out << 'M'; pt(op.pts[0]); break;
      case Verb::Line: out << 'L'; pt(op.pts[0]); break;
      case Verb::Cubic: out << 'C'; pt(op.pts[0]); out << ' '; pt(op.pts[1]); out << ' '; pt(op.pts[2]); break;
      case Verb::Close: out << 'Z'; break;
    }
  }
  return out.str();
}

}  // namespace

TEST(SvgPathData, CommandsAbsoluteRelativeAndRepeated) {
  struct Case {
    const char *d;
    const char *expected;
  };
  const Case cases[] = {
      {"M1 2 L3 4", "M1,2 L3,4"},
      {"m1 2 3 4 5 6", "M1,2 L4,6 L9,12"},  // pairs after a move are lines, relative for m
      {"M1 2 3 4", "M1,2 L3,4"},
      {"M0 0H5V3h-2v-1", "M0,0 L5,0 L5,3 L3,3 L3,2"},
      {"M0,0L10,0L10,10z", "M0,0 L10,0 L10,10 Z"},
      {"M0 0 L1.5.5", "M0,0 L1.5,0.5"},
      {"M0-1e-2l-1-1", "M0,-0.01 L-1,-1.01"},
      {"M0 0C1 1 2 2 3 3 4 4 5 5 6 6", "M0,0 C1,1 2,2 3,3 C4,4 5,5 6,6"},
      {"M0 0c1 1 2 2 3 3s2 2 3 3", "M0,0 C1,1 2,2 3,3 C4,4 5,5 6,6"},
      {"M0 0S2 2 3 3", "M0,0 C0,0 2,2 3,3"},  // S with no curve before: first control is the point
      {"M0 0Q3 3 6 0", "M0,0 C2,2 4,2 6,0"},
      {"M0 0Q3 3 6 0T12 0", "M0,0 C2,2 4,2 6,0 C8,-2 10,-2 12,0"},
      {"M0 0t6 0", "M0,0 C0,0 2,0 6,0"},  // T with no curve before: the control is the point
      {"M0 0 L5 0 Z L0 5", "M0,0 L5,0 Z M0,0 L0,5"},  // drawing after a close starts at the subpath's start
      {"M0 0 L5 0 Z m1 1 l1 0", "M0,0 L5,0 Z M1,1 L2,1"},
      {"M0 0 A0 5 0 0 1 4 0", "M0,0 L4,0"},  // a zero radius draws a line
      {"M2 2 A3 3 0 0 1 2 2", "M2,2"},       // an arc to its own start draws nothing
  };
  for (const Case &c : cases) EXPECT_EQ(Describe(ParsePathData(c.d)), c.expected) << c.d;
}

TEST(SvgPathData, AnErrorKeepsWhatCameBeforeIt) {
  struct Case {
    const char *d;
    const char *expected;
  };
  const Case cases[] = {
      {"", ""},
      {"L1 1", ""},  // no move first
      {"5 5", ""},
      {"M1", ""},
      {"M0 0 L1 1 L2", "M0,0 L1,1"},
      {"M0 0 L1 1 X 3 3", "M0,0 L1,1"},
      {"M0 0 L1 1 Z 4 4", "M0,0 L1,1 Z"},
      {"M0 0 L1 1 ,, 2 2", "M0,0 L1,1"},
      {"M0 0 A 1 1 0 2 0 1 1", "M0,0"},  // flags are 0 or 1
      {"M0 0 C1 1 2 2", "M0,0"},
      {"M0 0 L1e999 0", "M0,0"},
  };
  for (const Case &c : cases) EXPECT_EQ(Describe(ParsePathData(c.d)), c.expected) << c.d;
}

TEST(SvgPathData, ArcsFollowTheirEllipse) {
  // Half circles of radius 5 from (0,5) to (10,5) around (5,5), the sweep flag choosing the side;
  // compact flags ("011") are read one digit each.
  struct Case {
    const char *d;
    double midY;  // where the curve crosses x = 5
  };
  const Case cases[] = {{"M0 5 A5 5 0 0 1 10 5", 0}, {"M0 5 A5 5 0 0 0 10 5", 10}, {"M0 5a5 5 0 0110 0", 0}};
  for (const Case &c : cases) {
    const Path path = ParsePathData(c.d);
    ASSERT_EQ(path.size(), 3u) << c.d;  // a move and two quarter-turn curves
    EXPECT_EQ(path[1].verb, Verb::Cubic);
    EXPECT_NEAR(path[1].pts[2].x, 5, 1e-9) << c.d;
    EXPECT_NEAR(path[1].pts[2].y, c.midY, 1e-9) << c.d;
    EXPECT_NEAR(path[2].pts[2].x, 10, 1e-9) << c.d;
    EXPECT_NEAR(path[2].pts[2].y, 5, 1e-9) << c.d;
  }
  // Radii too small for the chord grow until they span it; a large arc turns three quarters.
  const Path grown = ParsePathData("M0 0 A1 1 0 0 1 10 0");
  ASSERT_EQ(grown.size(), 3u);
  EXPECT_NEAR(grown[1].pts[2].x, 5, 1e-9);
  EXPECT_NEAR(grown[1].pts[2].y, -5, 1e-9);
  EXPECT_NEAR(grown[2].pts[2].x, 10, 1e-9);
  const Path large = ParsePathData("M5 0 A5 5 0 1 1 0 5");
  ASSERT_EQ(large.size(), 4u);
  EXPECT_NEAR(large[1].pts[2].x, 10, 1e-9);
  EXPECT_NEAR(large[1].pts[2].y, 5, 1e-9);
  EXPECT_NEAR(large[2].pts[2].x, 5, 1e-9);
  EXPECT_NEAR(large[2].pts[2].y, 10, 1e-9);
}

TEST(SvgPathData, BasicShapes) {
  EXPECT_EQ(Describe(RectanglePath(1, 2, 3, 4, 0, 0)), "M1,2 L4,2 L4,6 L1,6 Z");
  EXPECT_EQ(Describe(PolyPath({0, 0, 4, 0, 4, 4, 9}, true)), "M0,0 L4,0 L4,4 Z");
  EXPECT_EQ(Describe(PolyPath({0, 0}, false)), "");
  const Path circle = EllipsePath(8, 8, 4, 2);
  ASSERT_EQ(circle.size(), 6u);
  EXPECT_EQ(Describe({circle[0]}), "M12,8");
  EXPECT_EQ(Describe({circle[1]}).substr(Describe({circle[1]}).size() - 4), "8,10");
  const Path rounded = RectanglePath(0, 0, 10, 6, 2, 3);
  ASSERT_EQ(rounded.size(), 10u);
  EXPECT_EQ(Describe({rounded[0], rounded[1]}), "M2,0 L8,0");
  EXPECT_NEAR(rounded[2].pts[2].x, 10, 1e-9);
  EXPECT_NEAR(rounded[2].pts[2].y, 3, 1e-9);
}
