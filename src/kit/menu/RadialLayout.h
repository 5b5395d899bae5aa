// The geometry of a radial menu: a disc of diameter Size() with a round centre button and a ring
// around it cut into one segment per item, the first centred at the top and the others following
// clockwise. Painting and hit-testing both read it; coordinates are the window's client coordinates.
#pragma once
#include <windows.h>

namespace kit {

class RadialLayout {
 public:
  static constexpr int kNone = -1;    // outside the disc
  static constexpr int kCentre = -2;  // the centre button

  // A layout for count segments at the given screen resolution (dots per inch).
  RadialLayout(int count, int dpi);

  int Count() const { return count_; }
  int Size() const { return 2 * outer_; }
  int OuterRadius() const { return outer_; }
  int CentreRadius() const { return centre_; }
  POINT Centre() const { return {outer_, outer_}; }

  // The segment under a client point, kCentre for the centre button, kNone outside the disc.
  int HitTest(POINT client) const;
  // The middle of segment index (its icon and caption are placed around it).
  POINT SegmentMiddle(int index) const;
  // The angles bounding segment index, in degrees clockwise from the top.
  double SegmentStart(int index) const;
  double SegmentSweep() const;
  // Where the segment's 16-pixel icon and its caption go.
  RECT IconRect(int index, int iconSize) const;
  RECT CaptionRect(int index, int iconSize) const;
  // A point of segment index near the outer rim, clear of icon and caption.
  POINT RimPoint(int index) const;

 private:
  int count_;
  int outer_;
  int centre_;
  int middle_;  // radius of the segments' middles
  int captionWidth_;
  int captionHeight_;

  POINT AtRadius(int index, int radius) const;
};

}  // namespace kit
