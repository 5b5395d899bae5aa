// Paints a vector image with GDI+ (antialiased) into a rectangle of a device context.
#pragma once
#include <windows.h>

#include "core/svg/Document.h"

namespace kit {

// Scales the document's viewBox into bounds (aspect kept, centred) and paints its shapes in order,
// clipped to bounds. Disabled, every colour becomes its grey (by luminance), lightened towards
// white. A shape whose coordinates would land absurdly far outside the target is left out.
void PaintSvg(HDC dc, const core::svg::Document &doc, const RECT &bounds, bool enabled);

// The grey that a colour becomes in a disabled picture.
core::svg::Rgb DisabledColor(core::svg::Rgb color);

}  // namespace kit
