// Where a chart's value labels go so that none covers another, a bar, a marker or a slice. Pure
// geometry on measured sizes: ChartLayout measures the texts and keeps what these place.
#pragma once
#include <windows.h>

#include <vector>

namespace kit {

// The value label of one point of an XY diagram: its size, the box it belongs to (a bar, or the
// marker of a line point) and whether it belongs below that box first (a negative value).
struct PointLabelRequest {
  SIZE Size{};
  RECT Anchor{};
  bool BelowFirst = false;
};

// The clear space a label keeps from every other label: a third of its line height, so that two
// neighbouring figures never read as one.
int LabelGap(int lineHeight);

// What no label may cover: bars and markers (boxes) and the lines between markers (polylines drawn
// with a pen of the given width).
struct LabelObstacles {
  std::vector<RECT> Boxes;
  std::vector<std::vector<POINT>> Lines;
  int LineWidth = 2;
};

// Places the labels in the given order (the ones that matter most first). Each takes the first of
// its places around its anchor (beside it at its nearer end, at its other end, right, left, at its
// corners, then stepping further away) that lies inside region, covers no obstacle and keeps its gap
// (LabelGap of its height) from every label placed before it. Returns a rectangle per request; an
// empty one for a label that found no place.
std::vector<RECT> PlacePointLabels(const std::vector<PointLabelRequest> &requests, const std::vector<size_t> &order,
                                   const RECT &region, const LabelObstacles &obstacles);

// The value label of one slice of a pie or doughnut: the angle of the slice's middle (degrees
// clockwise from twelve o'clock), its value and the size of its text.
struct SliceLabelRequest {
  double MiddleDegrees = 0;
  double Value = 0;
  SIZE Size{};
};

struct SliceLabelPlace {
  bool Shown = false;
  bool Right = false;  // beside the right half of the circle
  RECT Rect{};
  POINT LeaderFrom{}, LeaderElbow{}, LeaderTo{};  // the line from the slice's rim to the label
};

// Whether the label of a slice whose middle is at this angle goes beside the right half of the pie.
bool SliceOnRightHalf(double middleDegrees);

// The gap between a pie's rim and its labels, taken by the leader lines.
constexpr int kPieLeader = 16;

// Lays the labels of a pie of the given centre and radius out inside body: each beside the half of
// the circle its slice's middle is on, at the height of that middle where it can, stacked with the
// gap between it and its neighbours and hugging the circle without touching it. When a side cannot
// hold all its labels (they do not fit the body, or one would stand so far from its slice that its
// leader line would cross the pie), the labels of its smallest slices are left out.
std::vector<SliceLabelPlace> PlaceSliceLabels(POINT centre, int radius, const RECT &body,
                                              const std::vector<SliceLabelRequest> &requests, int gap);

}  // namespace kit
