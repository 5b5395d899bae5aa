#include "kit/graphics/SvgPainter.h"

#include <gdiplus.h>

#include <cmath>

#include "kit/Kit.h"

namespace kit {

namespace svg = core::svg;

namespace {

// How far a disabled grey moves towards white.
constexpr double kDisabledLightening = 0.5;

// Device coordinates beyond this are no picture any more; GDI+ works in single precision.
constexpr double kMaxCoordinate = 1.0e6;

Gdiplus::Color ToColor(svg::Rgb rgb, double opacity, bool enabled) {
  if (!enabled) rgb = DisabledColor(rgb);
  const auto alpha = static_cast<BYTE>(std::lround(opacity * 255));
  return Gdiplus::Color(alpha, rgb.r, rgb.g, rgb.b);
}

bool Reasonable(const svg::Matrix &m, const svg::Path &path, double strokeWidth) {
  const double det = m.a * m.d - m.b * m.c;
  if (!std::isfinite(det) || det == 0) return false;
  if (!(strokeWidth * std::sqrt(std::fabs(det)) < kMaxCoordinate)) return false;
  for (const svg::PathOp &op : path) {
    const int count = op.verb == svg::Verb::Cubic ? 3 : (op.verb == svg::Verb::Close ? 0 : 1);
    for (int i = 0; i < count; ++i) {
      const svg::Point p = m.Apply(op.pts[i]);
      if (!(std::fabs(p.x) < kMaxCoordinate && std::fabs(p.y) < kMaxCoordinate)) return false;
    }
  }
  return true;
}

Gdiplus::PointF ToPoint(const svg::Point &p) {
  return Gdiplus::PointF(static_cast<Gdiplus::REAL>(p.x), static_cast<Gdiplus::REAL>(p.y));
}

void BuildPath(Gdiplus::GraphicsPath &out, const svg::Path &path) {
  Gdiplus::PointF current;
  for (const svg::PathOp &op : path) {
    switch (op.verb) {
      case svg::Verb::Move:
        out.StartFigure();
        current = ToPoint(op.pts[0]);
        break;
      case svg::Verb::Line: {
        const Gdiplus::PointF to = ToPoint(op.pts[0]);
        out.AddLine(current, to);
        current = to;
        break;
      }
      case svg::Verb::Cubic: {
        const Gdiplus::PointF to = ToPoint(op.pts[2]);
        out.AddBezier(current, ToPoint(op.pts[0]), ToPoint(op.pts[1]), to);
        current = to;
        break;
      }
      case svg::Verb::Close:
        out.CloseFigure();
        break;
    }
  }
}

Gdiplus::LineCap ToCap(svg::LineCap cap) {
  switch (cap) {
    case svg::LineCap::Round: return Gdiplus::LineCapRound;
    case svg::LineCap::Square: return Gdiplus::LineCapSquare;
    default: return Gdiplus::LineCapFlat;
  }
}

Gdiplus::LineJoin ToJoin(svg::LineJoin join) {
  switch (join) {
    case svg::LineJoin::Round: return Gdiplus::LineJoinRound;
    case svg::LineJoin::Bevel: return Gdiplus::LineJoinBevel;
    default: return Gdiplus::LineJoinMiterClipped;
  }
}

}  // namespace

svg::Rgb DisabledColor(svg::Rgb c) {
  const double luminance = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  const auto grey = static_cast<uint8_t>(std::lround(luminance + (255 - luminance) * kDisabledLightening));
  return {grey, grey, grey};
}

void PaintSvg(HDC dc, const svg::Document &doc, const RECT &bounds, bool enabled) {
  const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
  if (!dc || width <= 0 || height <= 0 || doc.shapes.empty() || !EnsureGdiplus()) return;
  Gdiplus::Graphics graphics(dc);
  if (graphics.GetLastStatus() != Gdiplus::Ok) return;
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
  graphics.SetClip(Gdiplus::Rect(bounds.left, bounds.top, width, height));
  const svg::Matrix fit = svg::FitViewBox(doc, bounds.left, bounds.top, width, height);
  for (const svg::Shape &shape : doc.shapes) {
    const svg::Matrix m = fit.Then(shape.transform);
    if (!Reasonable(m, shape.path, shape.stroked ? shape.strokeWidth : 0)) continue;
    Gdiplus::Matrix transform(static_cast<Gdiplus::REAL>(m.a), static_cast<Gdiplus::REAL>(m.b),
                              static_cast<Gdiplus::REAL>(m.c), static_cast<Gdiplus::REAL>(m.d),
                              static_cast<Gdiplus::REAL>(m.e), static_cast<Gdiplus::REAL>(m.f));
    graphics.SetTransform(&transform);
    Gdiplus::GraphicsPath path(shape.fillRule == svg::FillRule::EvenOdd ? Gdiplus::FillModeAlternate
                                                                        : Gdiplus::FillModeWinding);
    BuildPath(path, shape.path);
    if (shape.filled) {
      Gdiplus::SolidBrush brush(ToColor(shape.fill, shape.fillOpacity, enabled));
      graphics.FillPath(&brush, &path);
    }
    if (shape.stroked) {
      Gdiplus::Pen pen(ToColor(shape.stroke, shape.strokeOpacity, enabled),
                       static_cast<Gdiplus::REAL>(shape.strokeWidth));
      pen.SetLineCap(ToCap(shape.lineCap), ToCap(shape.lineCap), Gdiplus::DashCapFlat);
      pen.SetLineJoin(ToJoin(shape.lineJoin));
      pen.SetMiterLimit(static_cast<Gdiplus::REAL>(shape.miterLimit));
      graphics.DrawPath(&pen, &path);
    }
  }
}

}  // namespace kit
