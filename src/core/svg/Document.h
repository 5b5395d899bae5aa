// A vector image read from an SVG document, reduced to what a painter needs: the viewBox and the
// list of shapes in painting order, each a path with its transform and its resolved fill and stroke.
//
// The subset read: the root svg (width, height, viewBox), g, path, rect, circle, ellipse, line,
// polyline and polygon; the properties fill, stroke, stroke-width, stroke-linecap, stroke-linejoin,
// stroke-miterlimit, fill-rule, opacity, fill-opacity, stroke-opacity, color, display and visibility,
// as attributes or in a style attribute (which wins); transform on every element. Other elements are
// skipped with everything inside them (defs, gradients, text, ...). A group's opacity is passed
// on to its shapes, which is exact for groups whose shapes do not overlap.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "core/svg/PathData.h"
#include "core/svg/Values.h"

namespace core::svg {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };
enum class FillRule { NonZero, EvenOdd };

// How an outline is stroked and which parts of it count as inside.
struct OutlineStyle {
  double strokeWidth = 1;
  LineCap lineCap = LineCap::Butt;
  LineJoin lineJoin = LineJoin::Miter;
  double miterLimit = 4;
  FillRule fillRule = FillRule::NonZero;
};

struct Shape : OutlineStyle {
  Path path;
  Matrix transform;  // user space of the shape -> viewBox space
  bool filled = false;
  Rgb fill;
  double fillOpacity = 1;  // 0..1, including the opacity of the element and its groups
  bool stroked = false;
  Rgb stroke;
  double strokeOpacity = 1;
};

struct Document {
  double viewX = 0, viewY = 0, viewWidth = 16, viewHeight = 16;
  std::vector<Shape> shapes;
};

// Reads a UTF-8 SVG document. Nothing when the text is not well-formed XML, its root element is no
// svg, or the viewBox is given but invalid (not four numbers, or a width or height not above 0).
// Without a viewBox, width and height (user units) make it; without them too it is 16 x 16.
std::optional<Document> ParseDocument(std::string_view utf8);

// Maps the document's viewBox into the target rectangle: scaled uniformly to the largest size that
// fits and centred in the other direction.
Matrix FitViewBox(const Document &doc, double x, double y, double width, double height);

}  // namespace core::svg
