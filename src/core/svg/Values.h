// The value syntaxes of vector-image attributes: numbers as path data writes them, number lists,
// lengths, colours and transform lists, and the affine matrix they build.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace core::svg {

struct Point {
  double x = 0;
  double y = 0;
};

// The affine map (x, y) -> (a x + c y + e, b x + d y + f).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Matrix Translate(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
  static Matrix Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix Rotate(double degrees);
  static Matrix SkewX(double degrees);
  static Matrix SkewY(double degrees);
  // this * next: next is applied to a point first, then this.
  Matrix Then(const Matrix &next) const;
  Point Apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
};

// Reads one number at text[pos]: an optional sign, digits with at most one '.', then an optional
// exponent, so "1.5.5" is 1.5 followed by .5 and "-1e-2" is -0.01. Moves pos past it; nothing (pos
// kept) when there is no number there or it is not finite.
std::optional<double> ScanNumber(std::string_view text, size_t &pos);

// Moves past blanks and at most one comma with blanks around it.
void SkipSeparator(std::string_view text, size_t &pos);

// The whole text as one number, with blanks around it allowed.
std::optional<double> ParseNumber(std::string_view text);

// A length in user units: a number, optionally followed by "px". Other units and percentages give
// nothing.
std::optional<double> ParseLength(std::string_view text);

// Numbers separated by blanks and/or commas; nothing when anything else is in the text.
std::optional<std::vector<double>> ParseNumberList(std::string_view text);

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb &) const = default;
};

// A paint: none, a colour, or the current colour (the inherited "color" property).
struct Paint {
  enum class Kind { None, Color, CurrentColor } kind = Kind::None;
  Rgb color;
  bool operator==(const Paint &) const = default;
};

// "#rgb", "#rrggbb", "rgb(r, g, b)" (numbers 0..255 or percentages, clamped), a basic colour name
// (any case), "none", "transparent" and "currentColor". A reference "url(#id)" is none, or its
// fallback colour when one follows it. Nothing when the text is no colour.
std::optional<Paint> ParsePaint(std::string_view text);

// A transform list such as "translate(4 2) rotate(45, 8 8) scale(2)"; functions translate, scale,
// rotate, matrix, skewX and skewY, separated by blanks or commas. Nothing when the list is invalid.
std::optional<Matrix> ParseTransform(std::string_view text);

}  // namespace core::svg
