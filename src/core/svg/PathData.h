// Path geometry: every outline reduced to moves, straight lines, cubic Bézier curves and closes,
// which any painter can draw. Path data ("d") and the basic shapes are turned into this form.
#pragma once
#include <string_view>
#include <vector>

#include "core/svg/Values.h"

namespace core::svg {

enum class Verb { Move, Line, Cubic, Close };

// Move and Line use pts[0]; Cubic uses pts[0], pts[1] (control points) and pts[2] (end point).
// Every subpath starts with a Move; Close returns to the point of that Move.
struct PathOp {
  Verb verb = Verb::Move;
  Point pts[3];
};

using Path = std::vector<PathOp>;

// Reads path data: M L H V C S Q T A Z in absolute and relative (lower-case) form, with implicit
// repeats of a command's arguments. Arcs and quadratic curves become cubic curves. At the first
// error the path keeps what came before it, as vector-image viewers draw it; data that does not
// start with a move gives an empty path.
Path ParsePathData(std::string_view d);

// Appends the elliptical arc from `from` to `to` (radii, x-axis rotation in degrees and the two
// flags as path data gives them) as cubic curves; zero radii give a straight line.
void AppendArc(Path &path, Point from, double rx, double ry, double rotation, bool largeArc, bool sweep, Point to);

// The basic shapes as paths. A rectangle with rounded corners takes rx/ry already reduced to at
// most half its width/height.
Path RectanglePath(double x, double y, double width, double height, double rx, double ry);
Path EllipsePath(double cx, double cy, double rx, double ry);
Path PolyPath(const std::vector<double> &coordinates, bool closed);

}  // namespace core::svg
