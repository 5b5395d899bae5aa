// How the radial menu's disc is painted: its round edge blends smoothly into what lies behind it, and
// the mark of a sub-item points out of the disc wherever the sub-item stands.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "kit/Gdi.h"
#include "win/kit/GridFixture.h"
#include "win/menu/RadialMenuFixture.h"

namespace {

using menutest::RadialMenuTest;

constexpr double kPi = 3.14159265358979323846;

void Fill(const gridtest::Picture &picture, COLORREF color) {
  kit::UniqueBrush brush(CreateSolidBrush(color));
  RECT all{0, 0, picture.Width(), picture.Height()};
  FillRect(picture.dc(), &all, brush.get());
}

bool Between(COLORREF c, COLORREF a, COLORREF b) {
  auto within = [](int v, int x, int y) { return v >= std::min(x, y) && v <= std::max(x, y); };
  return within(GetRValue(c), GetRValue(a), GetRValue(b)) && within(GetGValue(c), GetGValue(a), GetGValue(b)) &&
         within(GetBValue(c), GetBValue(a), GetBValue(b));
}

TEST_F(RadialMenuTest, TheDiscsEdgeBlendsIntoWhatLiesBehindIt) {
  const kit::RadialLayout layout = menu->Layout();
  gridtest::Picture picture(layout.Size(), layout.Size());
  constexpr COLORREF behind = RGB(0, 0, 120);
  Fill(picture, behind);
  menu->PaintTo(picture.dc());
  const int last = layout.Size() - 1;
  for (POINT corner : {POINT{0, 0}, POINT{last, 0}, POINT{0, last}, POINT{last, last}})
    EXPECT_EQ(picture.Pixel(corner.x, corner.y), behind) << "round the disc the picture stays as it was";
  const POINT rim = layout.RimPoint(0);
  const COLORREF disc = picture.Pixel(rim.x, rim.y);
  ASSERT_NE(disc, behind);

  // The band of the edge, all round: many shades between the two, as a smooth edge has; a jagged one
  // has none but the colour of its border line.
  std::set<COLORREF> shades;
  const double outer = layout.OuterRadius();
  for (int y = 0; y <= last; ++y)
    for (int x = 0; x <= last; ++x) {
      const double r = std::hypot(x + 0.5 - layout.Centre().x, y + 0.5 - layout.Centre().y);
      if (r < outer - 3 || r > outer + 1) continue;
      const COLORREF c = picture.Pixel(x, y);
      if (c != behind && c != disc && Between(c, behind, disc)) shades.insert(c);
    }
  EXPECT_GE(shades.size(), 12u);
}

TEST_F(RadialMenuTest, TheMarkOfASubItemPointsOutOfTheDiscWhereverItStands) {
  for (int count : {4, 7}) {
    for (int at = 0; at < count; ++at) {
      SCOPED_TRACE(testing::Message() << "item " << at << " of " << count);
      menu->ItemLinks.assign(static_cast<size_t>(count), reset);
      menu->ItemLinks[static_cast<size_t>(at)] = sub;
      const kit::RadialLayout layout = menu->Layout();
      gridtest::Picture picture(layout.Size(), layout.Size());
      Fill(picture, RGB(255, 255, 255));
      menu->PaintTo(picture.dc());

      // The dark pixels near the rim of the sub-item's segment, in coordinates along the line from the
      // centre through the segment's middle (out) and across it.
      const double middle = (layout.SegmentStart(at) + layout.SegmentSweep() / 2) * kPi / 180;
      const double outX = std::sin(middle), outY = -std::cos(middle);
      const double outer = layout.OuterRadius();
      std::vector<std::pair<double, double>> mark;  // (out, across)
      for (int y = 0; y < layout.Size(); ++y)
        for (int x = 0; x < layout.Size(); ++x) {
          const double dx = x + 0.5 - layout.Centre().x, dy = y + 0.5 - layout.Centre().y;
          const double out = dx * outX + dy * outY, across = dx * -outY + dy * outX;
          if (out < outer * 0.8 || std::abs(across) > outer * 0.2) continue;
          const COLORREF c = picture.Pixel(x, y);
          if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128) mark.emplace_back(out, across);
        }
      ASSERT_GT(mark.size(), 8u);
      auto [nearest, farthest] = std::minmax_element(mark.begin(), mark.end());
      const double inner = nearest->first, tip = farthest->first, length = tip - inner;
      auto width = [&](double from, double to) {
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (const auto &[out, across] : mark)
          if (out >= from && out <= to) lo = std::min(lo, across), hi = std::max(hi, across);
        return hi - lo;
      };
      EXPECT_GT(length, width(inner, tip)) << "longer along the line out of the disc than across it";
      EXPECT_LT(width(tip - length / 3, tip), width(inner, inner + length / 3)) << "narrowing outwards to its tip";
      // Its back is notched: on the line out of the disc it begins further out than at its sides, so
      // that it reads as pointing outwards however its edges lie on the pixel grid.
      double innerOnAxis = HUGE_VAL;
      for (const auto &[out, across] : mark)
        if (std::abs(across) < 1) innerOnAxis = std::min(innerOnAxis, out);
      EXPECT_GT(innerOnAxis, inner + length / 4) << "notched at its back";
    }
  }
}

// The date grouping in force is a check button that is down: besides its segment's colour (which
// reads as the hover colour) it shows a check mark, and a button that is up shows none.
TEST_F(RadialMenuTest, ACheckButtonThatIsDownShowsACheckMark) {
  auto darkNearRim = [&](int index) {
    const kit::RadialLayout layout = menu->Layout();
    gridtest::Picture picture(layout.Size(), layout.Size());
    Fill(picture, RGB(255, 255, 255));
    menu->PaintTo(picture.dc());
    const POINT p = layout.RimPoint(index);
    const int atX = p.x, atY = p.y, reach = layout.OuterRadius() / 12;
    int dark = 0;
    const int last = layout.Size() - 1;
    for (int y = std::max(0, atY - reach); y <= std::min(last, atY + reach); ++y)
      for (int x = std::max(0, atX - reach); x <= std::min(last, atX + reach); ++x) {
        const COLORREF c = picture.Pixel(x, y);
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128) ++dark;
      }
    return dark;
  };
  const int checkAt = 1, saveAt = 0, resetAt = 3;  // the fixture's order
  EXPECT_GT(darkNearRim(checkAt), 6) << "the check button that is down";
  EXPECT_EQ(darkNearRim(saveAt), 0) << "a plain button";
  EXPECT_EQ(darkNearRim(resetAt), 0) << "a plain button";
  check->Down = false;
  EXPECT_EQ(darkNearRim(checkAt), 0) << "the check button that is up";
}

}  // namespace
