#include "kit/chart/LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kGap = 2;  // between a label and its anchor or its leader line

bool Overlap(const RECT &a, const RECT &b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const RECT &r, const RECT &limit) {
  return r.left >= limit.left && r.top >= limit.top && r.right <= limit.right && r.bottom <= limit.bottom;
}

RECT At(LONG left, LONG top, SIZE size) { return RECT{left, top, left + size.cx, top + size.cy}; }

RECT Grown(const RECT &r, LONG by) { return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// Whether the segment a-b passes through r (edges included).
bool SegmentHits(POINT a, POINT b, const RECT &r) {
  // Clips the segment's parameter range [0, 1] by each side of r in turn (Liang and Barsky).
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(a.x - r.left), static_cast<double>(r.right - a.x),
                       static_cast<double>(a.y - r.top), static_cast<double>(r.bottom - a.y)};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;  // parallel to this side and outside it
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

// The boxes and line segments placed so far, found by the cells of a coarse grid over the region
// they lie in, so that a chart of many points asks about its neighbours only.
class PlacedShapes {
 public:
  explicit PlacedShapes(const RECT &region) : region_(region) {
    columns_ = std::max<LONG>(1, (region.right - region.left + kCell - 1) / kCell);
    rows_ = std::max<LONG>(1, (region.bottom - region.top + kCell - 1) / kCell);
    cells_.resize(static_cast<size_t>(columns_ * rows_));
  }
  void Add(const RECT &r) { Add(Shape{r, false, {}, {}}); }
  void AddSegment(POINT a, POINT b) {
    Add(Shape{RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1}, true, a, b});
  }
  bool Hits(const RECT &r) const {
    return ForCells(r, [&](size_t cell) {
      const std::vector<size_t> &in = cells_[cell];
      return std::any_of(in.begin(), in.end(), [&](size_t i) {
        const Shape &s = shapes_[i];
        return Overlap(r, s.box) && (!s.segment || SegmentHits(s.a, s.b, r));
      });
    });
  }

 private:
  struct Shape {
    RECT box;
    bool segment;
    POINT a, b;
  };
  static constexpr LONG kCell = 32;
  RECT region_;
  LONG columns_ = 1, rows_ = 1;
  std::vector<Shape> shapes_;
  std::vector<std::vector<size_t>> cells_;

  void Add(const Shape &s) {
    shapes_.push_back(s);
    ForCells(s.box, [&](size_t cell) {
      cells_[cell].push_back(shapes_.size() - 1);
      return false;
    });
  }

  // Calls f with each cell r touches (cells at the edge hold what lies beyond it); true when f did.
  template <class F>
  bool ForCells(const RECT &r, F &&f) const {
    auto column = [&](LONG x) { return std::clamp<LONG>((x - region_.left) / kCell, 0, columns_ - 1); };
    auto row = [&](LONG y) { return std::clamp<LONG>((y - region_.top) / kCell, 0, rows_ - 1); };
    for (LONG y = row(r.top); y <= row(r.bottom - 1); ++y)
      for (LONG x = column(r.left); x <= column(r.right - 1); ++x)
        if (f(static_cast<size_t>(y * columns_ + x))) return true;
    return false;
  }
};

// The place k steps away from the anchor's top (or bottom) end, centred on it.
RECT Stepped(const PointLabelRequest &q, bool below, int k, LONG gap) {
  const LONG left = (q.Anchor.left + q.Anchor.right) / 2 - q.Size.cx / 2;
  const LONG step = k * (q.Size.cy + gap);
  return below ? At(left, q.Anchor.bottom + kGap + step, q.Size)
               : At(left, q.Anchor.top - kGap - q.Size.cy - step, q.Size);
}

std::vector<RECT> Places(const PointLabelRequest &q, LONG gap) {
  const bool first = q.BelowFirst;
  const LONG top = (q.Anchor.top + q.Anchor.bottom) / 2 - q.Size.cy / 2;
  const LONG right = q.Anchor.right + kGap, left = q.Anchor.left - kGap - q.Size.cx;
  const LONG above = q.Anchor.top - kGap - q.Size.cy, below = q.Anchor.bottom + kGap;
  // Beside a steep line the places straight above, below and at the sides lie on it; the corners
  // (the nearer end's first) lie off it.
  const LONG nearEnd = first ? below : above, farEnd = first ? above : below;
  return {Stepped(q, first, 0, gap),
          Stepped(q, !first, 0, gap),
          At(right, top, q.Size),
          At(left, top, q.Size),
          At(right, nearEnd, q.Size),
          At(left, nearEnd, q.Size),
          At(right, farEnd, q.Size),
          At(left, farEnd, q.Size),
          Stepped(q, first, 1, gap),
          Stepped(q, !first, 1, gap),
          Stepped(q, first, 2, gap),
          Stepped(q, !first, 2, gap)};
}

POINT OnCircle(POINT c, double radius, double degreesFromTop) {
  const double a = degreesFromTop * kPi / 180;
  return POINT{c.x + static_cast<LONG>(std::lround(radius * std::sin(a))),
               c.y - static_cast<LONG>(std::lround(radius * std::cos(a)))};
}

// The distance of point p from the segment a-b.
double Distance(POINT p, POINT a, POINT b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
  const double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

}  // namespace

int LabelGap(int lineHeight) { return std::max(kGap, (lineHeight + 2) / 3); }

std::vector<RECT> PlacePointLabels(const std::vector<PointLabelRequest> &requests, const std::vector<size_t> &order,
                                   const RECT &region, const LabelObstacles &obstacles) {
  std::vector<RECT> placed(requests.size(), RECT{0, 0, 0, 0});
  PlacedShapes boxes(region), lines(region), labels(region);
  for (const RECT &o : obstacles.Boxes) boxes.Add(o);
  for (const std::vector<POINT> &line : obstacles.Lines)
    for (size_t k = 1; k < line.size(); ++k) lines.AddSegment(line[k - 1], line[k]);
  // A line's pixels reach up to its pen's width from its middle where it runs slanted: a label keeps
  // that far from it, and a pixel more.
  const LONG clearance = std::max(1, obstacles.LineWidth + 1);
  for (size_t i : order) {
    if (i >= requests.size() || requests[i].Size.cx <= 0 || requests[i].Size.cy <= 0) continue;
    const LONG gap = LabelGap(requests[i].Size.cy);
    for (const RECT &r : Places(requests[i], gap)) {
      if (!Inside(r, region) || boxes.Hits(Grown(r, kGap - 1)) || lines.Hits(Grown(r, clearance)) ||
          labels.Hits(Grown(r, gap)))
        continue;
      placed[i] = r;
      labels.Add(r);
      break;
    }
  }
  return placed;
}

namespace {

// Stacks the labels of one side (listed top to bottom) inside body, each at the height of its slice's
// middle where it can be: pushed down below the one above it, then up above the one below it where
// the body's bottom is reached. Then each comes as close to the circle as its height lets it without
// touching it. Its leader line runs from the rim straight out to an elbow halfway to the labels, then
// to the label. False when a label finds no room: it sticks out of the body, or it stands so far from
// its slice that its leader line would cut across the pie.
bool Stack(POINT centre, int radius, const RECT &body, const std::vector<SliceLabelRequest> &requests,
           const std::vector<size_t> &column, bool right, LONG gap, std::vector<SliceLabelPlace> &out) {
  const double reach = radius + kPieLeader;
  LONG height = -gap;
  for (size_t i : column) height += requests[i].Size.cy + gap;
  if (height > body.bottom - body.top) return false;
  std::vector<LONG> top(column.size());
  LONG floor = body.top;
  for (size_t k = 0; k < column.size(); ++k) {
    const SliceLabelRequest &q = requests[column[k]];
    const double wish = centre.y - reach * std::cos(q.MiddleDegrees * kPi / 180) - q.Size.cy / 2.0;
    top[k] = std::max(floor, static_cast<LONG>(std::lround(wish)));
    floor = top[k] + q.Size.cy + gap;
  }
  LONG ceiling = body.bottom;
  for (size_t k = column.size(); k-- > 0;) {
    top[k] = std::min(top[k], ceiling - requests[column[k]].Size.cy);
    ceiling = top[k] - gap;
  }
  for (size_t k = 0; k < column.size(); ++k) {
    const SliceLabelRequest &q = requests[column[k]];
    const LONG t = top[k], b = t + q.Size.cy;
    const double closest =
        (t <= centre.y && b >= centre.y) ? 0.0 : std::min(std::labs(t - centre.y), std::labs(b - centre.y));
    const LONG away = closest < reach ? static_cast<LONG>(std::ceil(std::sqrt(reach * reach - closest * closest))) : 0;
    // Half the gap on either side of the centre line keeps the labels above and below the pie apart.
    const LONG aside = std::max<LONG>(kGap, (gap + 1) / 2);
    const LONG left = right ? centre.x + away + aside : centre.x - away - aside - q.Size.cx;
    SliceLabelPlace &p = out[column[k]];
    p.Right = right;
    p.Rect = At(left, t, q.Size);
    p.LeaderFrom = OnCircle(centre, radius, q.MiddleDegrees);
    p.LeaderElbow = OnCircle(centre, radius + kPieLeader / 2.0, q.MiddleDegrees);
    p.LeaderTo = POINT{right ? p.Rect.left - kGap : p.Rect.right + kGap, (t + b) / 2};
    if (p.Rect.left < body.left || p.Rect.right > body.right) return false;
    if (Distance(centre, p.LeaderElbow, p.LeaderTo) < radius + 1) return false;
  }
  return true;
}

}  // namespace

bool SliceOnRightHalf(double middleDegrees) { return std::sin(middleDegrees * kPi / 180) >= 0; }

std::vector<SliceLabelPlace> PlaceSliceLabels(POINT centre, int radius, const RECT &body,
                                              const std::vector<SliceLabelRequest> &requests, int gap) {
  std::vector<SliceLabelPlace> out(requests.size());
  for (const bool right : {false, true}) {
    // The side's labels from top to bottom: clockwise on the right half, anticlockwise on the left.
    std::vector<size_t> column;
    for (size_t i = 0; i < requests.size(); ++i) {
      const SliceLabelRequest &q = requests[i];
      if (q.Size.cx > 0 && q.Size.cy > 0 && SliceOnRightHalf(q.MiddleDegrees) == right) column.push_back(i);
    }
    auto angle = [&](size_t i) {
      const double a = std::fmod(requests[i].MiddleDegrees, 360.0);
      return a < 0 ? a + 360 : a;
    };
    std::stable_sort(column.begin(), column.end(),
                     [&](size_t a, size_t b) { return right ? angle(a) < angle(b) : angle(a) > angle(b); });
    // While the side has no room for all, the label of its smallest slice is left out: at once as
    // many as the body's height cannot hold, then one at a time.
    std::vector<size_t> bySize = column;
    std::stable_sort(bySize.begin(), bySize.end(), [&](size_t a, size_t b) { return requests[a].Value > requests[b].Value; });
    std::vector<char> keep(requests.size(), 0);
    LONG height = -gap;
    for (size_t i : bySize) {
      height += requests[i].Size.cy + gap;
      if (height > body.bottom - body.top) break;
      keep[i] = 1;
    }
    column.erase(std::remove_if(column.begin(), column.end(), [&](size_t i) { return !keep[i]; }), column.end());
    while (!column.empty() && !Stack(centre, radius, body, requests, column, right, gap, out)) {
      auto smallest = std::min_element(column.begin(), column.end(), [&](size_t a, size_t b) {
        return requests[a].Value < requests[b].Value;
      });
      column.erase(smallest);
    }
    for (size_t i : column) out[i].Shown = true;
  }
  return out;
}

}  // namespace kit
