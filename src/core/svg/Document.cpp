#include "core/svg/Document.h"

#include <algorithm>
#include <string>

#include "core/svg/Xml.h"

namespace core::svg {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

// The properties that pass from a group to its children, plus the group's accumulated opacity.
struct Style {
  Paint fill{Paint::Kind::Color, {0, 0, 0}};
  Paint stroke;
  Rgb color;
  double fillOpacity = 1;
  double strokeOpacity = 1;
  OutlineStyle outline;
  bool visible = true;
  double opacity = 1;  // not inherited as such: the product over the element and its groups
  bool displayed = true;
  Matrix transform;
};

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Applies one property; values that are invalid (or "inherit") leave the style as it is.
void ApplyProperty(Style &style, std::string_view name, std::string_view value, double &ownOpacity) {
  value = Trim(value);
  if (const size_t bang = value.find('!'); bang != std::string_view::npos) value = Trim(value.substr(0, bang));
  if (name == "fill") {
    if (const auto p = ParsePaint(value)) style.fill = *p;
  } else if (name == "stroke") {
    if (const auto p = ParsePaint(value)) style.stroke = *p;
  } else if (name == "color") {
    if (const auto p = ParsePaint(value); p && p->kind == Paint::Kind::Color) style.color = p->color;
  } else if (name == "stroke-width") {
    if (const auto w = ParseLength(value); w && *w >= 0) style.outline.strokeWidth = *w;
  } else if (name == "stroke-miterlimit") {
    if (const auto m = ParseNumber(value); m && *m >= 1) style.outline.miterLimit = *m;
  } else if (name == "fill-opacity") {
    if (const auto o = ParseNumber(value)) style.fillOpacity = Clamp01(*o);
  } else if (name == "stroke-opacity") {
    if (const auto o = ParseNumber(value)) style.strokeOpacity = Clamp01(*o);
  } else if (name == "opacity") {
    if (const auto o = ParseNumber(value)) ownOpacity = Clamp01(*o);
  } else if (name == "stroke-linecap") {
    if (value == "butt") style.outline.lineCap = LineCap::Butt;
    else if (value == "round") style.outline.lineCap = LineCap::Round;
    else if (value == "square") style.outline.lineCap = LineCap::Square;
  } else if (name == "stroke-linejoin") {
    if (value == "miter" || value == "miter-clip" || value == "arcs") style.outline.lineJoin = LineJoin::Miter;
    else if (value == "round") style.outline.lineJoin = LineJoin::Round;
    else if (value == "bevel") style.outline.lineJoin = LineJoin::Bevel;
  } else if (name == "fill-rule") {
    if (value == "nonzero") style.outline.fillRule = FillRule::NonZero;
    else if (value == "evenodd") style.outline.fillRule = FillRule::EvenOdd;
  } else if (name == "visibility") {
    if (value == "visible") style.visible = true;
    else if (value == "hidden" || value == "collapse") style.visible = false;
  } else if (name == "display") {
    if (value == "none") style.displayed = false;
  }
}

// The element's style: the parent's, then its attributes, then its style attribute.
Style ElementStyle(const XmlElement &element, const Style &parent) {
  Style style = parent;
  style.displayed = true;
  double ownOpacity = 1;
  for (const auto &[name, value] : element.attributes) ApplyProperty(style, name, value, ownOpacity);
  if (const std::string *css = element.Attribute("style")) {
    std::string_view rest = *css;
    while (!rest.empty()) {
      const size_t semicolon = rest.find(';');
      const std::string_view declaration = rest.substr(0, semicolon);
      rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
      const size_t colon = declaration.find(':');
      if (colon == std::string_view::npos) continue;
      ApplyProperty(style, Trim(declaration.substr(0, colon)), declaration.substr(colon + 1), ownOpacity);
    }
  }
  style.opacity = parent.opacity * ownOpacity;
  if (const std::string *transform = element.Attribute("transform")) {
    // An invalid transform list leaves the element untransformed.
    if (const auto m = ParseTransform(*transform)) style.transform = parent.transform.Then(*m);
  }
  return style;
}

double Length(const XmlElement &element, std::string_view name, double fallback = 0) {
  const std::string *value = element.Attribute(name);
  if (!value) return fallback;
  return ParseLength(*value).value_or(fallback);
}

// The outline of a shape element; empty for other elements and for shapes that draw nothing.
Path ShapePath(const XmlElement &e) {
  const std::string &n = e.name;
  if (n == "path") {
    const std::string *d = e.Attribute("d");
    return d ? ParsePathData(*d) : Path();
  }
  if (n == "rect") {
    const double w = Length(e, "width"), h = Length(e, "height");
    if (!(w > 0 && h > 0)) return {};
    double rx = Length(e, "rx", -1), ry = Length(e, "ry", -1);
    if (rx < 0) rx = ry;
    if (ry < 0) ry = rx;
    rx = std::clamp(rx, 0.0, w / 2);
    ry = std::clamp(ry, 0.0, h / 2);
    return RectanglePath(Length(e, "x"), Length(e, "y"), w, h, rx, ry);
  }
  if (n == "circle") {
    const double r = Length(e, "r");
    return r > 0 ? EllipsePath(Length(e, "cx"), Length(e, "cy"), r, r) : Path();
  }
  if (n == "ellipse") {
    const double rx = Length(e, "rx"), ry = Length(e, "ry");
    return rx > 0 && ry > 0 ? EllipsePath(Length(e, "cx"), Length(e, "cy"), rx, ry) : Path();
  }
  if (n == "line") {
    return PolyPath({Length(e, "x1"), Length(e, "y1"), Length(e, "x2"), Length(e, "y2")}, false);
  }
  if (n == "polyline" || n == "polygon") {
    const std::string *points = e.Attribute("points");
    if (!points) return {};
    // A list with an error draws the points before it.
    std::vector<double> coordinates;
    size_t pos = 0;
    SkipSeparator(*points, pos);
    while (pos < points->size()) {
      const auto v = ScanNumber(*points, pos);
      if (!v) break;
      coordinates.push_back(*v);
      SkipSeparator(*points, pos);
    }
    return PolyPath(coordinates, n == "polygon");
  }
  return {};
}

bool IsShapeElement(const std::string &n) {
  return n == "path" || n == "rect" || n == "circle" || n == "ellipse" || n == "line" || n == "polyline" ||
         n == "polygon";
}

Rgb Resolve(const Paint &paint, const Style &style) {
  return paint.kind == Paint::Kind::CurrentColor ? style.color : paint.color;
}

void Collect(const XmlElement &element, const Style &parent, std::vector<Shape> &shapes) {
  for (const XmlElement &child : element.children) {
    const bool group = child.name == "g";
    if (!group && !IsShapeElement(child.name)) continue;  // unknown: skipped with its content
    const Style style = ElementStyle(child, parent);
    if (!style.displayed) continue;
    if (group) {
      Collect(child, style, shapes);
      continue;
    }
    if (!style.visible) continue;
    Shape shape;
    shape.path = ShapePath(child);
    if (shape.path.empty()) continue;
    shape.transform = style.transform;
    shape.filled = style.fill.kind != Paint::Kind::None && child.name != "line" && style.fillOpacity > 0;
    shape.fill = Resolve(style.fill, style);
    shape.fillOpacity = style.fillOpacity * style.opacity;
    shape.stroked = style.stroke.kind != Paint::Kind::None && style.outline.strokeWidth > 0 && style.strokeOpacity > 0;
    shape.stroke = Resolve(style.stroke, style);
    shape.strokeOpacity = style.strokeOpacity * style.opacity;
    static_cast<OutlineStyle &>(shape) = style.outline;
    if ((shape.filled || shape.stroked) && style.opacity > 0) shapes.push_back(std::move(shape));
  }
}

}  // namespace

std::optional<Document> ParseDocument(std::string_view utf8) {
  const auto root = ParseXml(utf8);
  if (!root || root->name != "svg") return std::nullopt;
  Document doc;
  if (const std::string *viewBox = root->Attribute("viewBox")) {
    const auto v = ParseNumberList(*viewBox);
    if (!v || v->size() != 4 || !((*v)[2] > 0) || !((*v)[3] > 0)) return std::nullopt;
    doc.viewX = (*v)[0];
    doc.viewY = (*v)[1];
    doc.viewWidth = (*v)[2];
    doc.viewHeight = (*v)[3];
  } else {
    const double w = Length(*root, "width"), h = Length(*root, "height");
    if (w > 0 && h > 0) {
      doc.viewWidth = w;
      doc.viewHeight = h;
    }
  }
  Style rootStyle = ElementStyle(*root, Style());
  rootStyle.transform = Matrix();  // a transform on the root element is not applied
  if (rootStyle.displayed) Collect(*root, rootStyle, doc.shapes);
  return doc;
}

Matrix FitViewBox(const Document &doc, double x, double y, double width, double height) {
  const double scale = std::min(width / doc.viewWidth, height / doc.viewHeight);
  const double tx = x + (width - doc.viewWidth * scale) / 2 - doc.viewX * scale;
  const double ty = y + (height - doc.viewHeight * scale) / 2 - doc.viewY * scale;
  return {scale, 0, 0, scale, tx, ty};
}

}  // namespace core::svg
