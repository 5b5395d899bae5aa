// Colours as the library handles them: 32-bit values with red in the low byte, then green, then blue
// (the COLORREF order). Two special values and the system colours (high byte 0xFF, low byte a
// GetSysColor index) become screen colours only when something is painted.
#pragma once
#include <windows.h>

#include <cstdint>

namespace kit {

using TColor = std::int32_t;

constexpr TColor clNone = 0x1FFFFFFF;     // "no colour": whatever the element shows by default
constexpr TColor clDefault = 0x20000000;  // "the default colour" of the element

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0xFF000000u | static_cast<unsigned>(index)); }
constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);
constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW);
constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);
constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT);
constexpr TColor clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT);
constexpr TColor clInfoBk = SystemColor(COLOR_INFOBK);

// The screen colour of c. clNone and clDefault give fallback; a system colour gives GetSysColor of
// its index (fallback for an index Windows does not know); any other value its low three bytes.
inline COLORREF ColorToRGB(TColor c, COLORREF fallback) {
  if (c == clNone || c == clDefault) return fallback;
  auto u = static_cast<std::uint32_t>(c);
  if ((u & 0xFF000000u) == 0xFF000000u) {
    unsigned index = u & 0xFFu;
    if (index > COLOR_MENUBAR) return fallback;
    return GetSysColor(static_cast<int>(index));
  }
  return u & 0x00FFFFFFu;
}

}  // namespace kit
