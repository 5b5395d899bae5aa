#include "core/svg/PathData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core::svg {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

void Add(Path &path, Verb verb, Point a = {}, Point b = {}, Point c = {}) {
  PathOp op;
  op.verb = verb;
  op.pts[0] = a;
  op.pts[1] = b;
  op.pts[2] = c;
  path.push_back(op);
}

// Kappa: the control-point distance that makes a cubic curve follow a quarter circle closely.
constexpr double kKappa = 0.5522847498307936;

double AngleBetween(double ux, double uy, double vx, double vy) {
  return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

}  // namespace

void AppendArc(Path &path, Point from, double rx, double ry, double rotation, bool largeArc, bool sweep, Point to) {
  if (from.x == to.x && from.y == to.y) return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx == 0 || ry == 0) {
    Add(path, Verb::Line, to);
    return;
  }
  // Endpoint to centre parameterisation, with radii scaled up when they cannot span the chord.
  const double phi = rotation * std::numbers::pi / 180.0;
  const double cs = std::cos(phi), sn = std::sin(phi);
  const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
  const double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {
    const double s = std::sqrt(lambda);
    rx *= s;
    ry *= s;
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
  if (largeArc == sweep) coef = -coef;
  const double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
  const double cx = cs * cxp - sn * cyp + (from.x + to.x) / 2;
  const double cy = sn * cxp + cs * cyp + (from.y + to.y) / 2;
  const double theta = AngleBetween(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
  double delta = AngleBetween((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
  if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
  if (sweep && delta < 0) delta += 2 * std::numbers::pi;
  if (!std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy)) {
    Add(path, Verb::Line, to);
    return;
  }
  // At most a quarter turn per curve.
  const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (std::numbers::pi / 2) - 1e-9)));
  const double step = delta / segments;
  const double t = 4.0 / 3.0 * std::tan(step / 4);
  auto onEllipse = [&](double angle) {
    const double ex = rx * std::cos(angle), ey = ry * std::sin(angle);
    return Point{cx + cs * ex - sn * ey, cy + sn * ex + cs * ey};
  };
  auto derivative = [&](double angle) {
    const double ex = -rx * std::sin(angle), ey = ry * std::cos(angle);
    return Point{cs * ex - sn * ey, sn * ex + cs * ey};
  };
  double angle = theta;
  Point start = from;
  for (int i = 0; i < segments; ++i) {
    const double next = angle + step;
    const Point end = i == segments - 1 ? to : onEllipse(next);
    const Point d0 = derivative(angle), d1 = derivative(next);
    Add(path, Verb::Cubic, {start.x + t * d0.x, start.y + t * d0.y}, {end.x - t * d1.x, end.y - t * d1.y}, end);
    start = end;
    angle = next;
  }
}

namespace {

class PathReader {
 public:
  explicit PathReader(std::string_view d) : d_(d) {}

  Path Read() {
    char command = 0;
    for (;;) {
      SkipSpace();
      if (pos_ >= d_.size()) break;
      const char c = d_[pos_];
      const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      if (isLetter) {
        command = c;
        ++pos_;
      } else if (command == 0 || command == 'z' || command == 'Z') {
        break;  // numbers with no command to repeat
      }
      if (path_.empty() && command != 'M' && command != 'm') break;
      if (!Segment(command, isLetter)) break;
      // After the first pair of a move, further pairs are lines.
      if (command == 'M') command = 'L';
      else if (command == 'm') command = 'l';
    }
    return std::move(path_);
  }

 private:
  void SkipSpace() {
    while (pos_ < d_.size() && IsSpace(d_[pos_])) ++pos_;
  }

  bool Number(double &out) {
    SkipSpace();
    const auto value = ScanNumber(d_, pos_);
    if (!value) return false;
    out = *value;
    SkipSeparator(d_, pos_);
    return true;
  }

  bool Flag(bool &out) {
    SkipSpace();
    if (pos_ >= d_.size() || (d_[pos_] != '0' && d_[pos_] != '1')) return false;
    out = d_[pos_++] == '1';
    SkipSeparator(d_, pos_);
    return true;
  }

  bool Pair(Point &out, bool relative) {
    if (!Number(out.x) || !Number(out.y)) return false;
    if (relative) out = {out.x + current_.x, out.y + current_.y};
    return true;
  }

  // Starts a new subpath at the current point when a drawing command follows a close.
  void EnsureSubpath() {
    if (!path_.empty() && path_.back().verb == Verb::Close) Add(path_, Verb::Move, start_);
  }

  void LineTo(Point p) {
    EnsureSubpath();
    Add(path_, Verb::Line, p);
    current_ = p;
  }

  void CubicTo(Point c1, Point c2, Point p) {
    EnsureSubpath();
    Add(path_, Verb::Cubic, c1, c2, p);
    current_ = p;
  }

  // One set of arguments of the command; false (nothing added) when they are incomplete.
  bool Segment(char command, bool explicitLetter) {
    const bool rel = command >= 'a' && command <= 'z';
    const char upper = static_cast<char>(rel ? command - 'a' + 'A' : command);
    Point p, c1, c2;
    char previous = last_;
    last_ = upper;
    switch (upper) {
      case 'M':
        if (!Pair(p, rel)) return false;
        Add(path_, Verb::Move, p);
        current_ = start_ = p;
        return true;
      case 'L':
        if (!Pair(p, rel)) return false;
        LineTo(p);
        return true;
      case 'H':
        if (!Number(p.x)) return false;
        LineTo({rel ? current_.x + p.x : p.x, current_.y});
        return true;
      case 'V':
        if (!Number(p.y)) return false;
        LineTo({current_.x, rel ? current_.y + p.y : p.y});
        return true;
      case 'C':
        if (!Pair(c1, rel) || !Pair(c2, rel) || !Pair(p, rel)) return false;
        CubicTo(c1, c2, p);
        control_ = c2;
        return true;
      case 'S':
        if (!Pair(c2, rel) || !Pair(p, rel)) return false;
        c1 = (previous == 'C' || previous == 'S') ? Reflect(control_) : current_;
        CubicTo(c1, c2, p);
        control_ = c2;
        return true;
      case 'Q':
        if (!Pair(c1, rel) || !Pair(p, rel)) return false;
        Quadratic(c1, p);
        return true;
      case 'T':
        if (!Pair(p, rel)) return false;
        Quadratic((previous == 'Q' || previous == 'T') ? Reflect(control_) : current_, p);
        return true;
      case 'A': {
        double rx, ry, rotation;
        bool large, sweep;
        if (!Number(rx) || !Number(ry) || !Number(rotation) || !Flag(large) || !Flag(sweep) || !Pair(p, rel))
          return false;
        EnsureSubpath();
        AppendArc(path_, current_, rx, ry, rotation, large, sweep, p);
        current_ = p;
        return true;
      }
      case 'Z':
        if (!explicitLetter) return false;
        SkipSeparator(d_, pos_);
        if (!path_.empty() && path_.back().verb != Verb::Close) Add(path_, Verb::Close);
        current_ = start_;
        return true;
      default:
        return false;
    }
  }

  Point Reflect(Point control) const { return {2 * current_.x - control.x, 2 * current_.y - control.y}; }

  void Quadratic(Point q, Point p) {
    const Point from = current_;
    CubicTo({from.x + 2.0 / 3.0 * (q.x - from.x), from.y + 2.0 / 3.0 * (q.y - from.y)},
            {p.x + 2.0 / 3.0 * (q.x - p.x), p.y + 2.0 / 3.0 * (q.y - p.y)}, p);
    control_ = q;
  }

  std::string_view d_;
  size_t pos_ = 0;
  Path path_;
  Point current_, start_, control_;
  char last_ = 0;
};

}  // namespace

Path ParsePathData(std::string_view d) { return PathReader(d).Read(); }

Path RectanglePath(double x, double y, double w, double h, double rx, double ry) {
  Path path;
  if (rx <= 0 || ry <= 0) {
    Add(path, Verb::Move, {x, y});
    Add(path, Verb::Line, {x + w, y});
    Add(path, Verb::Line, {x + w, y + h});
    Add(path, Verb::Line, {x, y + h});
    Add(path, Verb::Close);
    return path;
  }
  const double kx = rx * kKappa, ky = ry * kKappa;
  const double r = x + w, b = y + h;
  Add(path, Verb::Move, {x + rx, y});
  Add(path, Verb::Line, {r - rx, y});
  Add(path, Verb::Cubic, {r - rx + kx, y}, {r, y + ry - ky}, {r, y + ry});
  Add(path, Verb::Line, {r, b - ry});
  Add(path, Verb::Cubic, {r, b - ry + ky}, {r - rx + kx, b}, {r - rx, b});
  Add(path, Verb::Line, {x + rx, b});
  Add(path, Verb::Cubic, {x + rx - kx, b}, {x, b - ry + ky}, {x, b - ry});
  Add(path, Verb::Line, {x, y + ry});
  Add(path, Verb::Cubic, {x, y + ry - ky}, {x + rx - kx, y}, {x + rx, y});
  Add(path, Verb::Close);
  return path;
}

Path EllipsePath(double cx, double cy, double rx, double ry) {
  const double kx = rx * kKappa, ky = ry * kKappa;
  Path path;
  Add(path, Verb::Move, {cx + rx, cy});
  Add(path, Verb::Cubic, {cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
  Add(path, Verb::Cubic, {cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
  Add(path, Verb::Cubic, {cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
  Add(path, Verb::Cubic, {cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
  Add(path, Verb::Close);
  return path;
}

Path PolyPath(const std::vector<double> &coordinates, bool closed) {
  Path path;
  const size_t pairs = coordinates.size() / 2;  // an odd last number is dropped
  if (pairs < 2) return path;
  Add(path, Verb::Move, {coordinates[0], coordinates[1]});
  for (size_t i = 1; i < pairs; ++i) Add(path, Verb::Line, {coordinates[2 * i], coordinates[2 * i + 1]});
  if (closed) Add(path, Verb::Close);
  return path;
}

}  // namespace core::svg
