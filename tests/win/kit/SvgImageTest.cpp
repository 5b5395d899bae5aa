// Vector images painted into a 32-bit picture: where the shapes land, their colours, disabled greys.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "kit/graphics/ImageList.h"

namespace {

using gridtest::Picture;

constexpr COLORREF kWhite = RGB(255, 255, 255);

void Clear(const Picture &picture, COLORREF color = kWhite) {
  kit::UniqueBrush brush(CreateSolidBrush(color));
  const RECT all{0, 0, picture.Width(), picture.Height()};
  FillRect(picture.dc(), &all, brush.get());
}

std::string Svg(const std::string &body, const std::string &viewBox = "0 0 16 16") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + viewBox + "\">" + body + "</svg>";
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string Hex(COLORREF c) {
  char text[16];
  snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

struct Probe {
  int x, y;
  COLORREF color;
};

struct PaintCase {
  const char *name;
  std::string svg;
  RECT bounds;
  std::vector<Probe> probes;
};

TEST(SvgImage, ShapesLandWhereTheViewBoxPutsThem) {
  const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), green = RGB(0, 128, 0);
  const PaintCase cases[] = {
      // viewBox 0..10 into 20 x 20 at (10, 20): scale 2, the rect (2,2)-(6,6) covers (14,24)-(22,32)
      {"filled rect", Svg("<rect x=\"2\" y=\"2\" width=\"4\" height=\"4\" fill=\"red\"/>", "0 0 10 10"),
       {10, 20, 30, 40},
       {{14, 24, red}, {21, 31, red}, {18, 28, red}, {13, 24, kWhite}, {22, 28, kWhite}, {18, 32, kWhite},
        {8, 8, kWhite}}},
      // a wide viewBox keeps its aspect and is centred vertically: 20 x 10 into 40 x 40 covers y 10..30
      {"aspect kept", Svg("<rect width=\"20\" height=\"10\" fill=\"#00f\"/>", "0 0 20 10"),
       {0, 0, 40, 40},
       {{1, 11, blue}, {38, 28, blue}, {20, 8, kWhite}, {20, 31, kWhite}}},
      {"viewBox origin", Svg("<rect x=\"100\" y=\"50\" width=\"8\" height=\"8\" fill=\"red\"/>", "100 50 16 16"),
       {0, 0, 32, 32},
       {{1, 1, red}, {14, 14, red}, {17, 17, kWhite}}},
      // a horizontal stroke 2 units wide at y = 8, scale 2: rows 14..17, and nothing filled
      {"stroked path", Svg("<path d=\"M2 8 H14\" stroke=\"blue\" stroke-width=\"2\" fill=\"none\"/>"),
       {0, 0, 32, 32},
       {{8, 14, blue}, {8, 17, blue}, {24, 15, blue}, {8, 12, kWhite}, {8, 19, kWhite}, {1, 15, kWhite}}},
      {"outline only", Svg("<rect x=\"2\" y=\"2\" width=\"12\" height=\"12\" fill=\"none\" stroke=\"red\"/>"),
       {0, 0, 32, 32},
       {{4, 16, red}, {16, 4, red}, {16, 16, kWhite}, {10, 10, kWhite}}},
      // a circle made of two arcs around (8, 8), radius 5
      {"arcs", Svg("<path d=\"M3 8 A5 5 0 1 1 13 8 A5 5 0 1 1 3 8 Z\" fill=\"green\"/>"),
       {0, 0, 32, 32},
       {{16, 16, green}, {16, 7, green}, {16, 25, green}, {7, 16, green}, {25, 16, green},
        {7, 7, kWhite}, {25, 25, kWhite}, {16, 4, kWhite}}},
      {"inherited fill", Svg("<g fill=\"#0000ff\"><g><rect width=\"8\" height=\"16\"/></g></g>"),
       {0, 0, 32, 32},
       {{4, 16, blue}, {20, 16, kWhite}}},
      {"even-odd hole",
       Svg("<path fill-rule=\"evenodd\" fill=\"red\" d=\"M0 0H16V16H0Z M4 4H12V12H4Z\"/>"),
       {0, 0, 32, 32},
       {{2, 2, red}, {16, 16, kWhite}}},
      {"nonzero no hole", Svg("<path fill=\"red\" d=\"M0 0H16V16H0Z M4 4H12V12H4Z\"/>"), {0, 0, 32, 32},
       {{16, 16, red}}},
      {"no paint", Svg("<rect width=\"16\" height=\"16\" fill=\"none\"/>"), {0, 0, 32, 32}, {{16, 16, kWhite}}},
      {"half opacity", Svg("<rect width=\"16\" height=\"16\" fill=\"red\" opacity=\".5\"/>"), {0, 0, 32, 32},
       {{16, 16, RGB(255, 128, 128)}}},
      {"later shapes on top",
       Svg("<rect width=\"16\" height=\"16\" fill=\"red\"/><circle cx=\"8\" cy=\"8\" r=\"4\" fill=\"blue\"/>"),
       {0, 0, 32, 32},
       {{16, 16, blue}, {2, 2, red}}},
      // painted clipped to its rectangle
      {"clipped", Svg("<rect x=\"-8\" y=\"-8\" width=\"32\" height=\"32\" fill=\"red\"/>"), {8, 8, 24, 24},
       {{8, 8, red}, {23, 23, red}, {7, 16, kWhite}, {24, 16, kWhite}}},
  };
  for (const PaintCase &c : cases) {
    Picture picture(48, 48);
    Clear(picture);
    kit::TdxSmartImage image;
    ASSERT_TRUE(image.LoadFromBytes(c.svg.data(), c.svg.size())) << c.name;
    image.Draw(picture.dc(), c.bounds);
    for (const Probe &p : c.probes)
      EXPECT_TRUE(Near(picture.Pixel(p.x, p.y), p.color, 8))
          << c.name << " at " << p.x << "," << p.y << ": " << Hex(picture.Pixel(p.x, p.y)) << " instead of "
          << Hex(p.color);
  }
}

TEST(SvgImage, DisabledPictureIsLighterGrey) {
  const std::string svg = Svg("<rect width=\"8\" height=\"16\" fill=\"#c00000\"/><rect x=\"8\" width=\"8\" "
                              "height=\"16\" fill=\"#0000a0\"/>");
  kit::TdxSmartImage image;
  ASSERT_TRUE(image.LoadFromBytes(svg.data(), svg.size()));
  Picture picture(32, 32);
  Clear(picture, RGB(0, 0, 0));
  image.Draw(picture.dc(), RECT{0, 0, 32, 32}, false);
  const COLORREF left = picture.Pixel(8, 16), right = picture.Pixel(24, 16);
  for (COLORREF c : {left, right}) {
    EXPECT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c)) << Hex(c);
    EXPECT_GT(GetRValue(c), 128) << Hex(c);  // lightened towards white
  }
  // the greys keep the order of the colours' luminance: the red is lighter than the dark blue
  EXPECT_GT(GetRValue(left), GetRValue(right));
  Clear(picture, RGB(0, 0, 0));
  image.Draw(picture.dc(), RECT{0, 0, 32, 32}, true);
  EXPECT_TRUE(Near(picture.Pixel(8, 16), RGB(0xc0, 0, 0), 2)) << Hex(picture.Pixel(8, 16));
}

TEST(SvgImage, BrokenDocumentsLoadNothingAndPaintNothing) {
  const std::string cases[] = {
      "",
      "GIF89a",
      "<svg",
      "<svg viewBox=\"0 0 0 0\"/>",
      "<html/>",
      std::string("<svg>\0\0\0", 8),
  };
  for (const std::string &text : cases) {
    kit::TdxSmartImage image;
    EXPECT_FALSE(image.LoadFromBytes(text.data(), text.size())) << text;
    EXPECT_TRUE(image.Empty());
    Picture picture(16, 16);
    Clear(picture);
    image.Draw(picture.dc(), RECT{0, 0, 16, 16});
    EXPECT_EQ(picture.CountOther(RECT{0, 0, 16, 16}, kWhite), 0);
  }
  kit::TdxSmartImage image;
  EXPECT_FALSE(image.LoadFromBytes(nullptr, 10));
  // A good document replaced by a broken one leaves the image empty.
  const std::string good = Svg("<rect width=\"16\" height=\"16\"/>");
  ASSERT_TRUE(image.LoadFromBytes(good.data(), good.size()));
  EXPECT_FALSE(image.Empty());
  EXPECT_FALSE(image.LoadFromBytes("<svg", 4));
  EXPECT_TRUE(image.Empty());
}

TEST(SvgImage, AbsurdCoordinatesAreLeftOut) {
  const std::string svg = Svg(
      "<rect width=\"1e30\" height=\"1e30\" fill=\"red\"/>"
      "<path d=\"M0 0 L1e300 1e300 L0 1e300Z\" stroke=\"red\" stroke-width=\"1e30\"/>"
      "<rect width=\"4\" height=\"4\" transform=\"scale(0)\" fill=\"red\"/>"
      "<rect x=\"4\" y=\"4\" width=\"8\" height=\"8\" fill=\"blue\"/>");
  kit::TdxSmartImage image;
  ASSERT_TRUE(image.LoadFromBytes(svg.data(), svg.size()));
  Picture picture(16, 16);
  Clear(picture);
  image.Draw(picture.dc(), RECT{0, 0, 16, 16});
  EXPECT_TRUE(Near(picture.Pixel(8, 8), RGB(0, 0, 255), 8)) << Hex(picture.Pixel(8, 8));
  EXPECT_EQ(picture.Pixel(1, 1), kWhite);
}

TEST(ImageList, DrawsItsImagesAtTheirSizeByIndex) {
  kit::TcxImageList list;
  const std::string red = Svg("<rect width=\"16\" height=\"16\" fill=\"red\"/>");
  const std::string blue = Svg("<rect width=\"16\" height=\"16\" fill=\"blue\"/>");
  for (const std::string *svg : {&red, &blue}) {
    auto image = std::make_unique<kit::TdxSmartImage>();
    ASSERT_TRUE(image->LoadFromBytes(svg->data(), svg->size()));
    list.Add(std::move(image));
  }
  ASSERT_EQ(list.Count(), 2);
  Picture picture(48, 48);
  Clear(picture);
  list.Draw(picture.dc(), 4, 4, 1);
  list.Draw(picture.dc(), 24, 24, 0);
  list.Draw(picture.dc(), 24, 0, 2);   // outside the list: nothing
  list.Draw(picture.dc(), 0, 24, -1);
  EXPECT_EQ(picture.Count(RECT{4, 4, 20, 20}, RGB(0, 0, 255)), 256);
  EXPECT_EQ(picture.Count(RECT{24, 24, 40, 40}, RGB(255, 0, 0)), 256);
  EXPECT_EQ(picture.CountOther(RECT{0, 0, 48, 48}, kWhite), 512);
}

}  // namespace

namespace {

TEST(ImageList, MissingOrNonSvgResourcesAddNothing) {
  kit::TcxImageList list;
  const HMODULE module = GetModuleHandleW(nullptr);
  EXPECT_FALSE(list.AddFromResource(module, L"ICON_Olmayan"));
  EXPECT_FALSE(list.AddFromResource(module, L"Velmora_Ayarlar"));  // raw data, but an INI file
  EXPECT_FALSE(list.AddFromResource(nullptr, L"ICON_Kaydet"));
  EXPECT_FALSE(list.AddFromResource(module, nullptr));
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
