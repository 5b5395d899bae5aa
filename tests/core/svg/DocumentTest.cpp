#include "core/svg/Document.h"

#include <gtest/gtest.h>

#include <string>

using namespace core::svg;

namespace {
std::optional<Document> Svg(const std::string &body, const std::string &rootAttributes = "viewBox=\"0 0 16 16\"") {
  return ParseDocument("<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes + ">" + body + "</svg>");
}
}  // namespace

TEST(SvgDocument, ViewBoxAndSize) {
  struct Case {
    const char *attributes;
    double x, y, w, h;
  };
  const Case cases[] = {
      {"viewBox=\"-1 2 32 24\" width=\"16\"", -1, 2, 32, 24},
      {"viewBox=\"0,0,8,8\"", 0, 0, 8, 8},
      {"width=\"24px\" height=\"12\"", 0, 0, 24, 12},
      {"width=\"50%\" height=\"12\"", 0, 0, 16, 16},
      {"", 0, 0, 16, 16},
  };
  for (const Case &c : cases) {
    const auto doc = Svg("", c.attributes);
    ASSERT_TRUE(doc) << c.attributes;
    EXPECT_EQ(doc->viewX, c.x);
    EXPECT_EQ(doc->viewY, c.y);
    EXPECT_EQ(doc->viewWidth, c.w);
    EXPECT_EQ(doc->viewHeight, c.h);
  }
}

TEST(SvgDocument, BrokenDocumentsAreRefused) {
  const std::string cases[] = {
      "",
      "not xml at all",
      "\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
      "<html><body/></html>",
      "<svg viewBox=\"0 0 16\"/>",
      "<svg viewBox=\"0 0 0 16\"/>",
      "<svg viewBox=\"0 0 16 -1\"/>",
      "<svg viewBox=\"a b c d\"/>",
      "<svg viewBox=\"0 0 16 16\"><path d=\"M0 0\"></svg>",
      "<svg viewBox=\"0 0 16 16\"><rect/>",
      std::string("<svg>\0</svg>", 12),
  };
  for (const std::string &text : cases) EXPECT_FALSE(ParseDocument(text)) << text;
}

TEST(SvgDocument, ShapesGetTheirGeometry) {
  const auto doc = Svg(
      "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>"
      "<rect width=\"4\" height=\"2\" rx=\"9\"/>"  // rx alone sets ry too; both clamp to half the size
      "<circle cx=\"8\" cy=\"8\" r=\"2\"/>"
      "<ellipse cx=\"8\" cy=\"8\" rx=\"3\" ry=\"1\"/>"
      "<line x1=\"0\" y1=\"0\" x2=\"4\" y2=\"4\" stroke=\"red\"/>"
      "<polyline points=\"0,0 1,1 2,0\"/>"
      "<polygon points=\"0 0 1 1 2 0 x\"/>"
      "<path d=\"M0 0 L4 4\"/>"
      // nothing drawn: no size, no radius, no points, no data
      "<rect width=\"0\" height=\"5\"/><rect width=\"5\"/><circle r=\"-1\"/><ellipse rx=\"1\"/>"
      "<polygon/><path/><path d=\"L4 4\"/>");
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->shapes.size(), 8u);
  EXPECT_EQ(doc->shapes[0].path.size(), 5u);
  EXPECT_EQ(doc->shapes[1].path.size(), 10u);
  EXPECT_NEAR(doc->shapes[1].path[0].pts[0].x, 2, 1e-9);    // rx clamped to 2
  EXPECT_NEAR(doc->shapes[1].path[2].pts[2].y, 1, 1e-9);    // ry = rx, clamped to 1
  EXPECT_NEAR(doc->shapes[2].path[0].pts[0].x, 10, 1e-9);
  EXPECT_NEAR(doc->shapes[3].path[0].pts[0].x, 11, 1e-9);
  EXPECT_FALSE(doc->shapes[4].filled);  // a line has no inside
  EXPECT_TRUE(doc->shapes[4].stroked);
  EXPECT_EQ(doc->shapes[5].path.size(), 3u);
  EXPECT_EQ(doc->shapes[6].path.size(), 4u);  // three points and a close; the bad rest dropped
  EXPECT_EQ(doc->shapes[6].path.back().verb, Verb::Close);
}

TEST(SvgDocument, StyleIsInheritedAndOverridden) {
  const auto doc = Svg(
      "<g fill=\"red\" stroke=\"#00f\" stroke-width=\"2\" opacity=\"0.5\" color=\"lime\">"
      "  <rect width=\"1\" height=\"1\"/>"
      "  <rect width=\"1\" height=\"1\" fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"bevel\"/>"
      "  <rect width=\"1\" height=\"1\" style=\"fill: currentColor; stroke:none ;fill-opacity:.5\" fill=\"blue\"/>"
      "  <g fill-rule=\"evenodd\" opacity=\"0.5\"><rect width=\"1\" height=\"1\" fill=\"bogus\" stroke-opacity=\"0.5\"/></g>"
      "  <rect width=\"1\" height=\"1\" style=\"stroke-width:3 !important; broken; :x\" stroke-miterlimit=\"0.5\"/>"
      "</g>"
      "<rect width=\"1\" height=\"1\"/>");
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->shapes.size(), 6u);
  const Shape &plain = doc->shapes[0];
  EXPECT_TRUE(plain.filled);
  EXPECT_EQ(plain.fill, (Rgb{255, 0, 0}));
  EXPECT_TRUE(plain.stroked);
  EXPECT_EQ(plain.stroke, (Rgb{0, 0, 255}));
  EXPECT_EQ(plain.strokeWidth, 2);
  EXPECT_EQ(plain.fillOpacity, 0.5);
  EXPECT_EQ(plain.strokeOpacity, 0.5);

  const Shape &outline = doc->shapes[1];
  EXPECT_FALSE(outline.filled);
  EXPECT_EQ(outline.lineCap, LineCap::Round);
  EXPECT_EQ(outline.lineJoin, LineJoin::Bevel);

  const Shape &styled = doc->shapes[2];  // the style attribute wins over the attribute
  EXPECT_EQ(styled.fill, (Rgb{0, 255, 0}));
  EXPECT_FALSE(styled.stroked);
  EXPECT_EQ(styled.fillOpacity, 0.25);

  const Shape &nested = doc->shapes[3];  // an invalid colour keeps the inherited one
  EXPECT_EQ(nested.fill, (Rgb{255, 0, 0}));
  EXPECT_EQ(nested.fillRule, FillRule::EvenOdd);
  EXPECT_EQ(nested.fillOpacity, 0.25);
  EXPECT_EQ(nested.strokeOpacity, 0.125);

  EXPECT_EQ(doc->shapes[4].strokeWidth, 3);
  EXPECT_EQ(doc->shapes[4].miterLimit, 4);  // below 1 is invalid

  const Shape &outside = doc->shapes[5];  // the defaults: black fill, no stroke
  EXPECT_EQ(outside.fill, (Rgb{0, 0, 0}));
  EXPECT_FALSE(outside.stroked);
  EXPECT_EQ(outside.fillOpacity, 1);
}

TEST(SvgDocument, HiddenUnknownAndEmptyPaintAreSkipped) {
  const auto doc = Svg(
      "<defs><rect width=\"1\" height=\"1\"/></defs>"
      "<linearGradient id=\"a\"><stop/></linearGradient>"
      "<text>Hi</text>"
      "<g display=\"none\"><rect width=\"1\" height=\"1\"/></g>"
      "<g visibility=\"hidden\"><rect width=\"1\" height=\"1\"/>"
      "  <rect id=\"shown\" width=\"2\" height=\"1\" visibility=\"visible\"/></g>"
      "<rect width=\"1\" height=\"1\" fill=\"none\"/>"
      "<rect width=\"1\" height=\"1\" opacity=\"0\"/>"
      "<rect width=\"1\" height=\"1\" stroke=\"red\" stroke-width=\"0\" fill=\"none\"/>"
      "<svg:rect width=\"3\" height=\"1\" xmlns:svg=\"http://www.w3.org/2000/svg\" ink:fill=\"none\"/>");
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->shapes.size(), 2u);
  EXPECT_NEAR(doc->shapes[0].path[1].pts[0].x, 2, 1e-9);
  EXPECT_NEAR(doc->shapes[1].path[1].pts[0].x, 3, 1e-9);
}

TEST(SvgDocument, TransformsCompose) {
  const auto doc = Svg(
      "<g transform=\"translate(4 2)\"><g transform=\"scale(2)\">"
      "<rect width=\"1\" height=\"1\" transform=\"rotate(90)\"/>"
      "<rect width=\"1\" height=\"1\" transform=\"nonsense(1)\"/></g></g>");
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->shapes.size(), 2u);
  const Point p = doc->shapes[0].transform.Apply({1, 0});  // rotated to (0,1), scaled, moved
  EXPECT_NEAR(p.x, 4, 1e-9);
  EXPECT_NEAR(p.y, 4, 1e-9);
  const Point q = doc->shapes[1].transform.Apply({1, 1});  // its own invalid transform is dropped
  EXPECT_NEAR(q.x, 6, 1e-9);
  EXPECT_NEAR(q.y, 4, 1e-9);
}

TEST(SvgDocument, ViewBoxFitsCentredWithItsAspect) {
  Document doc;
  doc.viewX = 10;
  doc.viewY = 0;
  doc.viewWidth = 20;
  doc.viewHeight = 10;
  const Matrix m = FitViewBox(doc, 100, 200, 40, 40);  // scale 2, centred vertically
  const Point topLeft = m.Apply({10, 0}), bottomRight = m.Apply({30, 10});
  EXPECT_NEAR(topLeft.x, 100, 1e-9);
  EXPECT_NEAR(topLeft.y, 210, 1e-9);
  EXPECT_NEAR(bottomRight.x, 140, 1e-9);
  EXPECT_NEAR(bottomRight.y, 230, 1e-9);
}

TEST(SvgDocument, TruncatedAndMangledDocumentsNeverBreakTheReader) {
  const std::string full =
      "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\">"
      "<g fill=\"#3a7\" style=\"stroke:rgb(1,2,3);stroke-width:.5\" transform=\"rotate(30 8 8) scale(1.5.5)\">"
      "<path d=\"M1.5.5l2-1e-1h3v4c1 1 2 2 3 3s1 1 2 2q1 1 2 2t1 1a4 3 20 1 0 2 2z\"/>"
      "<rect x=\"1\" y=\"1\" width=\"4\" height=\"3\" rx=\"1\"/><circle cx=\"8\" cy=\"8\" r=\"2\"/>"
      "<polygon points=\"1,1 2,2 3,1\"/></g><!-- end --></svg>";
  ASSERT_TRUE(ParseDocument(full));
  for (size_t n = 0; n < full.size(); ++n) EXPECT_FALSE(ParseDocument(full.substr(0, n))) << n;
  const char replacements[] = {'<', '>', '"', '/', '-', '.', 'e', '9', ' ', '&', 'z', 'A'};
  size_t read = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    for (char r : replacements) {
      std::string mangled = full;
      mangled[i] = r;
      if (const auto doc = ParseDocument(mangled)) {
        ++read;
        for (const Shape &shape : doc->shapes) EXPECT_FALSE(shape.path.empty());
      }
    }
  }
  EXPECT_GT(read, 0u);
}
