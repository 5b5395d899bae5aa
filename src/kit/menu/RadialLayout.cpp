#include "kit/menu/RadialLayout.h"

#include <cmath>

namespace kit {

namespace {
constexpr double kPi = 3.14159265358979323846;
int Scale(int v, int dpi) { return MulDiv(v, dpi > 0 ? dpi : 96, 96); }
}  // namespace

RadialLayout::RadialLayout(int count, int dpi)
    : count_(count < 0 ? 0 : count),
      outer_(Scale(140, dpi)),
      centre_(Scale(28, dpi)),
      middle_(Scale(86, dpi)),
      captionWidth_(Scale(70, dpi)),
      captionHeight_(Scale(42, dpi)) {}

double RadialLayout::SegmentSweep() const { return count_ > 0 ? 360.0 / count_ : 360.0; }

double RadialLayout::SegmentStart(int index) const { return index * SegmentSweep() - SegmentSweep() / 2; }

int RadialLayout::HitTest(POINT client) const {
  const double dx = client.x - outer_, dy = client.y - outer_;
  const double distance = std::sqrt(dx * dx + dy * dy);
  if (distance > outer_) return kNone;
  if (distance <= centre_) return kCentre;
  if (count_ == 0) return kNone;
  // Clockwise from the top: the top is angle 0, the right side 90.
  double angle = std::atan2(dx, -dy) * 180.0 / kPi + SegmentSweep() / 2;
  while (angle < 0) angle += 360.0;
  while (angle >= 360.0) angle -= 360.0;
  int index = static_cast<int>(angle / SegmentSweep());
  return index < count_ ? index : count_ - 1;
}

POINT RadialLayout::AtRadius(int index, int radius) const {
  const double angle = index * SegmentSweep() * kPi / 180.0;
  return {outer_ + static_cast<LONG>(std::lround(radius * std::sin(angle))),
          outer_ - static_cast<LONG>(std::lround(radius * std::cos(angle)))};
}

POINT RadialLayout::SegmentMiddle(int index) const { return AtRadius(index, middle_); }

POINT RadialLayout::RimPoint(int index) const { return AtRadius(index, outer_ - (outer_ - middle_) / 5); }

RECT RadialLayout::IconRect(int index, int iconSize) const {
  POINT m = SegmentMiddle(index);
  const int top = m.y - (iconSize + captionHeight_) / 2;
  return {m.x - iconSize / 2, top, m.x - iconSize / 2 + iconSize, top + iconSize};
}

RECT RadialLayout::CaptionRect(int index, int iconSize) const {
  POINT m = SegmentMiddle(index);
  const int top = m.y - (iconSize + captionHeight_) / 2 + iconSize + 2;
  return {m.x - captionWidth_ / 2, top, m.x + captionWidth_ / 2, top + captionHeight_};
}

}  // namespace kit
