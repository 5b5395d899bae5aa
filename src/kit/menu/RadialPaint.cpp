// Painting of the radial menu: the disc, the highlighted and the checked segments, the pictures and
// captions of the items, the marks of sub-items and of checked buttons, and the centre button (a
// cross that closes, or an arrow that leads back).
// Shapes are drawn on a smooth canvas, so the rim and every round edge are antialiased; pictures and
// captions straight onto the target.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/graphics/ImageList.h"
#include "kit/graphics/SmoothCanvas.h"
#include "kit/menu/BarManager.h"
#include "kit/menu/RadialMenu.h"

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr COLORREF kDiscColor = RGB(250, 250, 250);
constexpr COLORREF kBorderColor = RGB(160, 160, 160);
constexpr COLORREF kLineColor = RGB(222, 222, 222);
constexpr COLORREF kHotColor = RGB(204, 228, 247);
constexpr COLORREF kDownColor = RGB(255, 224, 160);
constexpr COLORREF kHotDownColor = RGB(250, 200, 110);
constexpr COLORREF kCentreColor = RGB(236, 236, 236);
constexpr COLORREF kGlyphColor = RGB(70, 70, 70);
constexpr COLORREF kTextColor = RGB(30, 30, 30);

// Coordinates: pixel (x, y) covers the square from (x, y) to (x + 1, y + 1), so the layout's centre
// is the corner where the four middle pixels of the disc meet. Shapes are given in these (fractional)
// coordinates and drawn on the smooth canvas's enlarged picture.
struct Spot {
  double x, y;
  POINT Fine() const { return POINT{SmoothCanvas::At(x), SmoothCanvas::At(y)}; }
};

Spot AtAngle(POINT centre, double radius, double degrees) {
  const double a = degrees * kPi / 180.0;
  return Spot{centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
}

// The ring's outer edge: the disc ends a pixel inside the window's edge, its border line just inside.
double RimRadius(const RadialLayout &layout) { return layout.OuterRadius() - 1.0; }

// A pen of a width in target pixels, with round ends.
UniquePen FinePen(COLORREF color, double width) {
  LOGBRUSH brush{BS_SOLID, color, 0};
  return UniquePen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                static_cast<DWORD>(std::max(1, SmoothCanvas::At(width))), &brush, 0, nullptr));
}

void Polygon(HDC dc, const std::vector<Spot> &spots, COLORREF color) {
  std::vector<POINT> points;
  for (const Spot &s : spots) points.push_back(s.Fine());
  UniqueBrush brush(CreateSolidBrush(color));
  SelectObjectScope b(dc, brush.get()), p(dc, GetStockObject(NULL_PEN));
  ::Polygon(dc, points.data(), static_cast<int>(points.size()));
}

void Disc(HDC dc, POINT c, double radius, COLORREF fill) {
  UniqueBrush brush(CreateSolidBrush(fill));
  SelectObjectScope b(dc, brush.get()), p(dc, GetStockObject(NULL_PEN));
  Ellipse(dc, SmoothCanvas::At(c.x - radius), SmoothCanvas::At(c.y - radius), SmoothCanvas::At(c.x + radius),
          SmoothCanvas::At(c.y + radius));
}

// A circle line one pixel wide whose outer edge is at radius.
void Circle(HDC dc, POINT c, double radius, COLORREF color) {
  UniquePen pen = FinePen(color, 1.0);
  SelectObjectScope b(dc, GetStockObject(NULL_BRUSH)), p(dc, pen.get());
  const double r = radius - 0.5;
  Ellipse(dc, SmoothCanvas::At(c.x - r), SmoothCanvas::At(c.y - r), SmoothCanvas::At(c.x + r), SmoothCanvas::At(c.y + r));
}

void Line(HDC dc, Spot from, Spot to, COLORREF color, double width) {
  UniquePen pen = FinePen(color, width);
  SelectObjectScope p(dc, pen.get());
  const POINT a = from.Fine(), b = to.Fine();
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, b.y);
}

// The segment between the centre button and the rim.
void FillSegment(HDC dc, const RadialLayout &layout, int index, COLORREF color) {
  const double start = layout.SegmentStart(index), sweep = layout.SegmentSweep();
  const int steps = 2 + static_cast<int>(sweep / 2);
  std::vector<Spot> spots;
  for (int i = 0; i <= steps; ++i) spots.push_back(AtAngle(layout.Centre(), RimRadius(layout), start + sweep * i / steps));
  for (int i = steps; i >= 0; --i)
    spots.push_back(AtAngle(layout.Centre(), layout.CentreRadius(), start + sweep * i / steps));
  Polygon(dc, spots, color);
}

// A cross (closes the menu) or an arrow pointing left (back to the first ring).
void CentreGlyph(HDC dc, POINT c, int size, bool back) {
  const double x = c.x, y = c.y, s = size / 2.0;
  auto line = [&](double x1, double y1, double x2, double y2) { Line(dc, {x1, y1}, {x2, y2}, kGlyphColor, 2.0); };
  if (back) {
    line(x - s, y, x + s, y);
    line(x - s, y, x - s / 2, y - s / 2);
    line(x - s, y, x - s / 2, y + s / 2);
  } else {
    line(x - s / 2, y - s / 2, x + s / 2, y + s / 2);
    line(x - s / 2, y + s / 2, x + s / 2, y - s / 2);
  }
}

// The mark of a sub-item: an arrowhead on the rim of its segment pointing straight out from the
// centre, where its ring opens. Its back is notched, so that it reads as pointing outwards at any
// angle (a plain triangle whose edge lies along a pixel row or column reads as pointing across).
void SubItemMark(HDC dc, const RadialLayout &layout, int index) {
  const double middle = layout.SegmentStart(index) + layout.SegmentSweep() / 2;
  const double tip = RimRadius(layout) - 3, length = std::max(10.0, layout.OuterRadius() / 10.0);
  const double halfWidth = length * 0.4;
  const Spot base = AtAngle(layout.Centre(), tip - length, middle);
  const double along = (middle + 90) * kPi / 180.0;  // the direction along the rim
  const double dx = halfWidth * std::sin(along), dy = -halfWidth * std::cos(along);
  Polygon(dc,
          {AtAngle(layout.Centre(), tip, middle), Spot{base.x + dx, base.y + dy},
           AtAngle(layout.Centre(), tip - length * 0.6, middle), Spot{base.x - dx, base.y - dy}},
          kGlyphColor);
}

// The check mark of a check button that is down, near the rim of its segment: its colour alone would
// read as the hover colour.
void CheckMark(HDC dc, const RadialLayout &layout, int index) {
  const POINT at = layout.RimPoint(index);
  const double s = std::max(5.0, layout.OuterRadius() / 24.0);
  const double x = at.x, y = at.y;
  const Spot left{x - s, y}, bottom{x - s / 3, y + s * 2 / 3}, right{x + s, y - s * 2 / 3};
  Line(dc, left, bottom, kGlyphColor, 2.0);
  Line(dc, bottom, right, kGlyphColor, 2.0);
}

}  // namespace

void TdxRibbonRadialMenu::PaintTo(HDC dc) const {
  const RadialLayout layout = Layout();
  const POINT centre = layout.Centre();
  const auto &items = ShownItems();
  SaveDCScope saved(dc);
  {
    SmoothCanvas canvas(dc, layout.Size());
    if (!canvas) return;
    HDC fine = canvas.dc();
    Disc(fine, centre, RimRadius(layout), kDiscColor);
    for (int i = 0; i < layout.Count(); ++i) {
      const auto *button = dynamic_cast<const TdxBarButton *>(items[static_cast<size_t>(i)]);
      const bool down = button && button->ButtonStyle == bsChecked && button->Down;
      const bool hot = i == hot_;
      if (down || hot) FillSegment(fine, layout, i, down ? (hot ? kHotDownColor : kDownColor) : kHotColor);
    }
    if (layout.Count() > 1) {
      for (int i = 0; i < layout.Count(); ++i) {
        const double at = layout.SegmentStart(i);
        Line(fine, AtAngle(centre, layout.CentreRadius(), at), AtAngle(centre, RimRadius(layout) - 1, at), kLineColor, 1.0);
      }
    }
    Circle(fine, centre, RimRadius(layout), kBorderColor);
    canvas.Commit();
  }

  const TcxImageList *images = BarManager ? BarManager->ImageOptions.Images : nullptr;
  const int iconSize = images ? images->Height : 16;
  {
    UniqueFont font(CreateFontW(-MulDiv(8, dpi_, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Tahoma"));
    SelectObjectScope f(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTextColor);
    for (int i = 0; i < layout.Count(); ++i) {
      const TdxBarItem *item = items[static_cast<size_t>(i)];
      if (!item) continue;
      RECT icon = layout.IconRect(i, iconSize);
      if (images) images->Draw(dc, icon.left, icon.top, item->ImageIndex, true);
      RECT text = layout.CaptionRect(i, iconSize);
      DrawTextW(dc, item->Caption.c_str(), static_cast<int>(item->Caption.size()), &text,
                DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
  }

  SmoothCanvas canvas(dc, layout.Size());
  if (!canvas) return;
  HDC fine = canvas.dc();
  for (int i = 0; i < layout.Count(); ++i) {
    const TdxBarItem *item = items[static_cast<size_t>(i)];
    const auto *button = dynamic_cast<const TdxBarButton *>(item);
    if (dynamic_cast<const TdxBarSubItem *>(item)) SubItemMark(fine, layout, i);
    if (button && button->ButtonStyle == bsChecked && button->Down) CheckMark(fine, layout, i);
  }
  Disc(fine, centre, layout.CentreRadius(), kCentreColor);
  Circle(fine, centre, layout.CentreRadius(), kBorderColor);
  CentreGlyph(fine, centre, layout.CentreRadius(), sub_ != nullptr);
  canvas.Commit();
}

void TdxRibbonRadialMenu::PaintWindow(HDC dc) const {
  const int size = Layout().Size();
  // Round the disc lies what the screen showed there when the menu opened, so its smooth edge blends
  // into it; without that picture, the disc's own colour.
  if (backdrop_) {
    UniqueMemoryDC source(CreateCompatibleDC(dc));
    SelectObjectScope select(source.get(), backdrop_.get());
    BitBlt(dc, 0, 0, size, size, source.get(), 0, 0, SRCCOPY);
  } else {
    UniqueBrush brush(CreateSolidBrush(kDiscColor));
    RECT all{0, 0, size, size};
    FillRect(dc, &all, brush.get());
  }
  PaintTo(dc);
}

void TdxRibbonRadialMenu::TakeBackdrop(const RECT &area) {
  backdrop_.reset();
  WindowDC screen(nullptr);
  if (!screen.dc()) return;
  const int width = area.right - area.left, height = area.bottom - area.top;
  UniqueBitmap picture(CreateCompatibleBitmap(screen.dc(), width, height));
  UniqueMemoryDC target(CreateCompatibleDC(screen.dc()));
  if (!picture || !target) return;
  {
    SelectObjectScope select(target.get(), picture.get());
    if (!BitBlt(target.get(), 0, 0, width, height, screen.dc(), area.left, area.top, SRCCOPY)) return;
  }
  backdrop_ = std::move(picture);
}

}  // namespace kit
