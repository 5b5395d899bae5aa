#include "kit/chart/LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kGap = 2;  // between a label and its anchor or its leader line

bool Overlap(const RECT &a, const RECT &b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Empty(const RECT &r) { return r.right <= r.left || r.bottom <= r.top; }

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
  // Whether r meets a shape other than the box except (when given).
  bool Hits(const RECT &r, const RECT *except = nullptr) const {
    return ForCells(r, [&](size_t cell) {
      const std::vector<size_t> &in = cells_[cell];
      return std::any_of(in.begin(), in.end(), [&](size_t i) {
        const Shape &s = shapes_[i];
        if (except && !s.segment && EqualRect(&s.box, except)) return false;
        return Overlap(r, s.box) && (!s.segment || SegmentHits(s.a, s.b, r));
      });
    });
  }
  // r stretched up and down over the boxes it meets.
  RECT Upright(const RECT &r) const {
    RECT out = r;
    ForCells(r, [&](size_t cell) {
      for (size_t i : cells_[cell])
        if (!shapes_[i].segment && Overlap(r, shapes_[i].box)) {
          out.top = std::min(out.top, shapes_[i].box.top);
          out.bottom = std::max(out.bottom, shapes_[i].box.bottom);
        }
      return false;
    });
    return out;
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

// The place k lines away from the anchor's top (or bottom) end, centred on it.
RECT Stepped(const PointLabelRequest &q, bool below, int k, LONG gap) {
  const LONG left = (q.Anchor.left + q.Anchor.right) / 2 - q.Size.cx / 2;
  const LONG step = k * (q.Size.cy + gap);
  return below ? At(left, q.Anchor.bottom + kGap + step, q.Size)
               : At(left, q.Anchor.top - kGap - q.Size.cy - step, q.Size);
}

// A place of a point's label, and whether it lies inside the label's own bar.
struct Place {
  RECT rect;
  bool inside;
};

// The places of a point's label in the order they are tried, each centred on its anchor: a bar's
// label just beyond the bar's outer end, then inside that end; a marker's label above it and below it
// (the nearer end first for a negative value), then a line further away.
std::vector<Place> Places(const PointLabelRequest &q, LONG gap) {
  const bool below = q.BelowFirst;
  if (q.Bar) {
    const LONG left = (q.Anchor.left + q.Anchor.right) / 2 - q.Size.cx / 2;
    const RECT inner = below ? At(left, q.Anchor.bottom - kGap - q.Size.cy, q.Size) : At(left, q.Anchor.top + kGap, q.Size);
    return {{Stepped(q, below, 0, gap), false}, {inner, true}};
  }
  std::vector<Place> places;
  for (int k = 0; k < 2; ++k) {
    places.push_back({Stepped(q, below, k, gap), false});
    places.push_back({Stepped(q, !below, k, gap), false});
  }
  return places;
}

// Finds a point's label its place among the bars, markers and lines and the labels placed so far.
// Copies share the obstacles, so that a series can try its labels out on a copy.
class PointPlacer {
 public:
  PointPlacer(const RECT &region, const LabelObstacles &obstacles)
      : region_(region), labels_(region), clearance_(std::max(1, obstacles.LineWidth + 1)) {
    auto boxes = std::make_shared<PlacedShapes>(region);
    for (const RECT &o : obstacles.Boxes) boxes->Add(o);
    auto lines = std::make_shared<PlacedShapes>(region);
    for (const std::vector<POINT> &line : obstacles.Lines)
      for (size_t k = 1; k < line.size(); ++k) lines->AddSegment(line[k - 1], line[k]);
    boxes_ = std::move(boxes);
    lines_ = std::move(lines);
  }

  // The first free place of the label; an empty rectangle when it has none.
  RECT Find(PointLabelRequest q) const {
    if (q.Size.cx <= 0 || q.Size.cy <= 0) return RECT{0, 0, 0, 0};
    const LONG gap = LabelGap(q.Size.cy);
    // The markers of other series' points that lie on this one (nearly equal values) are passed as
    // one: the labels stand above or below them all, one over the other.
    if (!q.Bar) q.Anchor = boxes_->Upright(q.Anchor);
    for (const Place &p : Places(q, gap)) {
      const RECT clear = Grown(p.rect, kGap);
      if (!Inside(p.rect, region_) || lines_->Hits(Grown(p.rect, clearance_)) || labels_.Hits(Grown(p.rect, gap)))
        continue;
      if (p.inside ? !Inside(clear, q.Anchor) || boxes_->Hits(clear, &q.Anchor) : boxes_->Hits(clear)) continue;
      return p.rect;
    }
    return RECT{0, 0, 0, 0};
  }

  void Add(const RECT &label) { labels_.Add(label); }

 private:
  RECT region_;
  std::shared_ptr<const PlacedShapes> boxes_, lines_;
  PlacedShapes labels_;
  // A line's pixels reach up to its pen's width from its middle where it runs slanted: a label keeps
  // that far from it, and a pixel more.
  LONG clearance_;
};

// Which of a series' labels are shown: every one, or every second one from the first or the second.
struct Rhythm {
  size_t stride = 1, phase = 0;
  bool Holds(size_t position) const { return position % stride == phase; }
};

// The labels of a series in one rhythm, placed (the largest values first) on a copy of the placer.
struct Trial {
  PointPlacer placer;
  std::vector<std::pair<size_t, RECT>> placed;
  bool clean = false;   // no label of these kept another of them out
  double largest = -1;  // the largest value whose label was placed
};

Trial Try(const PointPlacer &placer, const std::vector<PointLabelRequest> &requests, std::vector<size_t> members) {
  Trial t{placer, {}, false, -1};
  size_t alone = 0;
  for (size_t i : members) alone += Empty(placer.Find(requests[i])) ? 0 : 1;
  std::stable_sort(members.begin(), members.end(),
                   [&](size_t a, size_t b) { return requests[a].Weight > requests[b].Weight; });
  for (size_t i : members) {
    const RECT r = t.placer.Find(requests[i]);
    if (Empty(r)) continue;
    t.placer.Add(r);
    t.placed.emplace_back(i, r);
    t.largest = std::max(t.largest, requests[i].Weight);
  }
  t.clean = t.placed.size() == alone;
  return t;
}

// Shows the labels of a series' values other than 0 (or of its zeros, for a series of zeros alone):
// every one where none keeps another out, else every second one, else none; a rhythm that leaves out
// more than half of them is no choice. True with the rhythm chosen when the series shows its labels.
bool ShowSeries(PointPlacer &placer, const std::vector<PointLabelRequest> &requests, const std::vector<size_t> &series,
                bool zeros, std::vector<RECT> &out, Rhythm &chosen) {
  auto members = [&](Rhythm rhythm) {
    std::vector<size_t> m;
    for (size_t p = 0; p < series.size(); ++p)
      if (rhythm.Holds(p) && (requests[series[p]].Weight == 0) == zeros) m.push_back(series[p]);
    return m;
  };
  const size_t asked = members(Rhythm{}).size();
  if (asked == 0) return false;
  auto enough = [&](const Trial &t) { return t.clean && 2 * t.placed.size() >= asked; };
  std::optional<Trial> best;
  std::optional<Rhythm> rhythm;
  Trial every = Try(placer, requests, members(Rhythm{}));
  if (enough(every)) {
    best.emplace(std::move(every));
    rhythm = Rhythm{};
  } else {
    for (size_t phase : {0u, 1u}) {
      Trial t = Try(placer, requests, members(Rhythm{2, phase}));
      if (!enough(t)) continue;
      if (best && (t.placed.size() < best->placed.size() ||
                   (t.placed.size() == best->placed.size() && t.largest <= best->largest)))
        continue;
      best.emplace(std::move(t));
      rhythm = Rhythm{2, phase};
    }
  }
  if (!best) return false;
  for (const auto &[i, r] : best->placed) out[i] = r;
  placer = std::move(best->placer);
  chosen = *rhythm;
  return true;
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

std::vector<RECT> PlacePointLabels(const std::vector<PointLabelRequest> &requests,
                                   const std::vector<std::vector<size_t>> &series, const RECT &region,
                                   const LabelObstacles &obstacles) {
  std::vector<RECT> out(requests.size(), RECT{0, 0, 0, 0});
  PointPlacer placer(region, obstacles);
  std::vector<Rhythm> rhythms(series.size());
  std::vector<char> shown(series.size(), 0), values(series.size(), 0);
  for (size_t k = 0; k < series.size(); ++k) {
    values[k] = std::any_of(series[k].begin(), series[k].end(), [&](size_t i) { return requests[i].Weight != 0; });
    if (values[k]) shown[k] = ShowSeries(placer, requests, series[k], false, out, rhythms[k]);
  }
  for (size_t k = 0; k < series.size(); ++k) {
    if (!values[k]) {
      ShowSeries(placer, requests, series[k], true, out, rhythms[k]);
      continue;
    }
    for (size_t p = 0; shown[k] && p < series[k].size(); ++p) {
      const size_t i = series[k][p];
      if (requests[i].Weight != 0 || !rhythms[k].Holds(p)) continue;
      out[i] = placer.Find(requests[i]);
      if (!Empty(out[i])) placer.Add(out[i]);
    }
  }
  return out;
}

namespace {

// Stacks the labels of one side (listed top to bottom) inside body, each at the height of its slice's
// middle where it can be: pushed down below the one above it, then up above the one below it where
// the body's bottom is reached. Then each comes as close to the circle as its height lets it without
// touching it. Its leader line runs from the rim straight out to an elbow halfway to the labels, then
// to the label. False when a label finds no room: it sticks out of the body, or it stands so far from
// its slice that its leader line would cut across the pie.
bool Stack(POINT centre, int radius, const RECT &body, const std::vector<SliceLabelRequest> &requests,
           const std::vector<size_t> &column, bool right, LONG lineHeight, std::vector<SliceLabelPlace> &out) {
  const LONG gap = LabelGap(lineHeight);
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
    // A label keeps half its gap from the circle's reach, and half a line height from the upright
    // line through the centre: labels of the two sides standing side by side above or below the pie
    // keep a whole line height between them, so that they never read as one line.
    const LONG aside = std::max<LONG>({away + std::max<LONG>(kGap, (gap + 1) / 2), (lineHeight + 1) / 2});
    const LONG left = right ? centre.x + aside : centre.x - aside - q.Size.cx;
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
                                              const std::vector<SliceLabelRequest> &requests, int lineHeight) {
  std::vector<SliceLabelPlace> out(requests.size());
  const LONG gap = LabelGap(lineHeight);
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
    while (!column.empty() && !Stack(centre, radius, body, requests, column, right, lineHeight, out)) {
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
