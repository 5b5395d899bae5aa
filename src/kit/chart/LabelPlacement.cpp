#include "kit/chart/LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kGap = 2;  // between a label and its anchor, and between stacked labels

bool Overlap(const RECT &a, const RECT &b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const RECT &r, const RECT &limit) {
  return r.left >= limit.left && r.top >= limit.top && r.right <= limit.right && r.bottom <= limit.bottom;
}

RECT At(LONG left, LONG top, SIZE size) { return RECT{left, top, left + size.cx, top + size.cy}; }

// The rectangles placed so far, found by the cells of a coarse grid over the region they lie in, so
// that a chart of many points asks about its neighbours only.
class PlacedRects {
 public:
  explicit PlacedRects(const RECT &region) : region_(region) {
    columns_ = std::max<LONG>(1, (region.right - region.left + kCell - 1) / kCell);
    rows_ = std::max<LONG>(1, (region.bottom - region.top + kCell - 1) / kCell);
    cells_.resize(static_cast<size_t>(columns_ * rows_));
  }
  void Add(const RECT &r) {
    rects_.push_back(r);
    ForCells(r, [&](size_t cell) {
      cells_[cell].push_back(rects_.size() - 1);
      return false;
    });
  }
  bool Hits(const RECT &r) const {
    return ForCells(r, [&](size_t cell) {
      const std::vector<size_t> &in = cells_[cell];
      return std::any_of(in.begin(), in.end(), [&](size_t i) { return Overlap(r, rects_[i]); });
    });
  }

 private:
  static constexpr LONG kCell = 32;
  RECT region_;
  LONG columns_ = 1, rows_ = 1;
  std::vector<RECT> rects_;
  std::vector<std::vector<size_t>> cells_;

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
RECT Stepped(const PointLabelRequest &q, bool below, int k) {
  const LONG left = (q.Anchor.left + q.Anchor.right) / 2 - q.Size.cx / 2;
  const LONG step = k * (q.Size.cy + kGap);
  return below ? At(left, q.Anchor.bottom + kGap + step, q.Size)
               : At(left, q.Anchor.top - kGap - q.Size.cy - step, q.Size);
}

std::vector<RECT> Places(const PointLabelRequest &q) {
  const bool first = q.BelowFirst;
  const LONG top = (q.Anchor.top + q.Anchor.bottom) / 2 - q.Size.cy / 2;
  return {Stepped(q, first, 0),
          Stepped(q, !first, 0),
          At(q.Anchor.right + kGap, top, q.Size),
          At(q.Anchor.left - kGap - q.Size.cx, top, q.Size),
          Stepped(q, first, 1),
          Stepped(q, !first, 1),
          Stepped(q, first, 2),
          Stepped(q, !first, 2)};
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

std::vector<RECT> PlacePointLabels(const std::vector<PointLabelRequest> &requests, const std::vector<size_t> &order,
                                   const RECT &region, const std::vector<RECT> &obstacles) {
  std::vector<RECT> placed(requests.size(), RECT{0, 0, 0, 0});
  PlacedRects taken(region);
  for (const RECT &o : obstacles) taken.Add(o);
  for (size_t i : order) {
    if (i >= requests.size() || requests[i].Size.cx <= 0 || requests[i].Size.cy <= 0) continue;
    for (const RECT &r : Places(requests[i])) {
      if (!Inside(r, region) || taken.Hits(r)) continue;
      placed[i] = r;
      taken.Add(r);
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
           const std::vector<size_t> &column, bool right, std::vector<SliceLabelPlace> &out) {
  const double reach = radius + kPieLeader;
  LONG height = -kGap;
  for (size_t i : column) height += requests[i].Size.cy + kGap;
  if (height > body.bottom - body.top) return false;
  std::vector<LONG> top(column.size());
  LONG floor = body.top;
  for (size_t k = 0; k < column.size(); ++k) {
    const SliceLabelRequest &q = requests[column[k]];
    const double wish = centre.y - reach * std::cos(q.MiddleDegrees * kPi / 180) - q.Size.cy / 2.0;
    top[k] = std::max(floor, static_cast<LONG>(std::lround(wish)));
    floor = top[k] + q.Size.cy + kGap;
  }
  LONG ceiling = body.bottom;
  for (size_t k = column.size(); k-- > 0;) {
    top[k] = std::min(top[k], ceiling - requests[column[k]].Size.cy);
    ceiling = top[k] - kGap;
  }
  for (size_t k = 0; k < column.size(); ++k) {
    const SliceLabelRequest &q = requests[column[k]];
    const LONG t = top[k], b = t + q.Size.cy;
    const double closest =
        (t <= centre.y && b >= centre.y) ? 0.0 : std::min(std::labs(t - centre.y), std::labs(b - centre.y));
    const LONG away = closest < reach ? static_cast<LONG>(std::ceil(std::sqrt(reach * reach - closest * closest))) : 0;
    const LONG left = right ? centre.x + away + kGap : centre.x - away - kGap - q.Size.cx;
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
                                              const std::vector<SliceLabelRequest> &requests) {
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
    LONG height = -kGap;
    for (size_t i : bySize) {
      height += requests[i].Size.cy + kGap;
      if (height > body.bottom - body.top) break;
      keep[i] = 1;
    }
    column.erase(std::remove_if(column.begin(), column.end(), [&](size_t i) { return !keep[i]; }), column.end());
    while (!column.empty() && !Stack(centre, radius, body, requests, column, right, out)) {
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
