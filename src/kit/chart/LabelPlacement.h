// Where a chart's value labels go so that none covers another, a bar, a marker or a slice. Pure
// geometry on measured sizes: ChartLayout measures the texts and keeps what these place.
#pragma once
#include <windows.h>

#include <vector>

namespace kit {

// The value label of one point of an XY diagram: its size, the box it belongs to (a bar, or the
// marker of a line point), whether it belongs below that box (a negative value), whether that box
// is a bar, and the size of its value (0 for a value of 0, whose label gives way to the others).
struct PointLabelRequest {
  SIZE Size{};
  RECT Anchor{};
  bool BelowFirst = false;
  bool Bar = false;
  double Weight = 0;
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

// Places the value labels of the series one series after another; series lists the requests of each
// series in the order of its points. A label stands centred on its anchor, never beside it: just
// beyond a bar's outer end, or inside that end where there is no room beyond it; above a line's
// marker or below it, or a line further up or down. It lies inside region, covers no obstacle
// and keeps its gap (LabelGap of its height) from every label placed before it.
// A series shows every label; where its own labels would keep one another out, every second one (the
// half that shows more, and of two that show as many, the one holding its largest value's label);
// where that still leaves out more than half of them, none. Labels of values other than 0 are placed
// first, of every series; the zeros then take what room is left, in their series' rhythm. Returns a
// rectangle per request; an empty one for a label that is not shown.
std::vector<RECT> PlacePointLabels(const std::vector<PointLabelRequest> &requests,
                                   const std::vector<std::vector<size_t>> &series, const RECT &region,
                                   const LabelObstacles &obstacles);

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

// Lays the labels (of the given line height) of a pie of the given centre and radius out inside body:
// each beside the half of the circle its slice's middle is on, at the height of that middle where it
// can, stacked with the gap (LabelGap) between it and its neighbours and hugging the circle without
// touching it. Above and below the pie, the labels of the two halves keep a line height between
// them. When a side cannot
// hold all its labels (they do not fit the body, or one would stand so far from its slice that its
// leader line would cross the pie), the labels of its smallest slices are left out.
std::vector<SliceLabelPlace> PlaceSliceLabels(POINT centre, int radius, const RECT &body,
                                              const std::vector<SliceLabelRequest> &requests, int lineHeight);

}  // namespace kit
