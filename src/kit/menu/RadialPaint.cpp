// Painting of the radial menu: the disc, the highlighted and the checked segments, the pictures and
// captions of the items, and the centre button (a cross that closes, or an arrow that leads back).
#include <cmath>
#include <vector>

#include "kit/graphics/ImageList.h"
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

POINT AtAngle(POINT centre, double radius, double degrees) {
  const double a = degrees * kPi / 180.0;
  return {centre.x + static_cast<LONG>(std::lround(radius * std::sin(a))),
          centre.y - static_cast<LONG>(std::lround(radius * std::cos(a)))};
}

void FillSegment(HDC dc, const RadialLayout &layout, int index, COLORREF color) {
  const double start = layout.SegmentStart(index), sweep = layout.SegmentSweep();
  const int steps = 2 + static_cast<int>(sweep / 4);
  std::vector<POINT> points;
  for (int i = 0; i <= steps; ++i)
    points.push_back(AtAngle(layout.Centre(), layout.OuterRadius(), start + sweep * i / steps));
  for (int i = steps; i >= 0; --i)
    points.push_back(AtAngle(layout.Centre(), layout.CentreRadius(), start + sweep * i / steps));
  UniqueBrush brush(CreateSolidBrush(color));
  UniquePen pen(CreatePen(PS_SOLID, 1, color));
  SelectObjectScope b(dc, brush.get()), p(dc, pen.get());
  Polygon(dc, points.data(), static_cast<int>(points.size()));
}

void Disc(HDC dc, POINT centre, int radius, COLORREF fill, COLORREF border) {
  UniqueBrush brush(CreateSolidBrush(fill));
  UniquePen pen(CreatePen(PS_SOLID, 1, border));
  SelectObjectScope b(dc, brush.get()), p(dc, pen.get());
  Ellipse(dc, centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1);
}

void Line(HDC dc, POINT from, POINT to) {
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

// A cross (closes the menu) or an arrow pointing left (back to the first ring).
void CentreGlyph(HDC dc, POINT c, int size, bool back) {
  UniquePen pen(CreatePen(PS_SOLID, 2, kGlyphColor));
  SelectObjectScope p(dc, pen.get());
  const int s = size / 2;
  if (back) {
    Line(dc, {c.x - s, c.y}, {c.x + s, c.y});
    Line(dc, {c.x - s, c.y}, {c.x - s / 2, c.y - s / 2});
    Line(dc, {c.x - s, c.y}, {c.x - s / 2, c.y + s / 2});
  } else {
    Line(dc, {c.x - s / 2, c.y - s / 2}, {c.x + s / 2, c.y + s / 2});
    Line(dc, {c.x - s / 2, c.y + s / 2}, {c.x + s / 2, c.y - s / 2});
  }
}

// A small triangle on the rim of a sub-item's segment, pointing outwards: it opens a ring.
void SubItemMark(HDC dc, const RadialLayout &layout, int index) {
  const double middle = layout.SegmentStart(index) + layout.SegmentSweep() / 2;
  const int r = layout.OuterRadius();
  const int depth = r / 14;
  POINT tri[3] = {AtAngle(layout.Centre(), r - 2, middle), AtAngle(layout.Centre(), r - 2 - depth, middle - 4),
                  AtAngle(layout.Centre(), r - 2 - depth, middle + 4)};
  UniqueBrush brush(CreateSolidBrush(kGlyphColor));
  SelectObjectScope b(dc, brush.get()), p(dc, GetStockObject(NULL_PEN));
  Polygon(dc, tri, 3);
}

}  // namespace

void TdxRibbonRadialMenu::PaintTo(HDC dc) const {
  const RadialLayout layout = Layout();
  const int size = layout.Size();
  const POINT centre = layout.Centre();
  SaveDCScope saved(dc);
  {
    UniqueBrush clear(CreateSolidBrush(kDiscColor));
    RECT all{0, 0, size, size};
    FillRect(dc, &all, clear.get());
  }
  Disc(dc, centre, layout.OuterRadius() - 1, kDiscColor, kBorderColor);

  const auto &items = ShownItems();
  for (int i = 0; i < layout.Count(); ++i) {
    const auto *button = dynamic_cast<const TdxBarButton *>(items[static_cast<size_t>(i)]);
    const bool down = button && button->ButtonStyle == bsChecked && button->Down;
    const bool hot = i == hot_;
    if (down || hot) FillSegment(dc, layout, i, down ? (hot ? kHotDownColor : kDownColor) : kHotColor);
  }
  if (layout.Count() > 1) {
    UniquePen pen(CreatePen(PS_SOLID, 1, kLineColor));
    SelectObjectScope p(dc, pen.get());
    for (int i = 0; i < layout.Count(); ++i) {
      const double at = layout.SegmentStart(i);
      Line(dc, AtAngle(centre, layout.CentreRadius(), at), AtAngle(centre, layout.OuterRadius() - 1, at));
    }
  }

  const TcxImageList *images = BarManager ? BarManager->ImageOptions.Images : nullptr;
  const int iconSize = images ? images->Height : 16;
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
    if (dynamic_cast<const TdxBarSubItem *>(item)) SubItemMark(dc, layout, i);
  }

  Disc(dc, centre, layout.CentreRadius(), kCentreColor, kBorderColor);
  CentreGlyph(dc, centre, layout.CentreRadius(), sub_ != nullptr);
}

}  // namespace kit
