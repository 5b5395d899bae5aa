#include "kit/grid/Canvas.h"

#include <algorithm>
#include <vector>

namespace kit {

FontCache::Entry &FontCache::Find(const std::wstring &name, int size, TFontStyles style, int dpi) {
  for (Entry &e : entries_)
    if (e.size == size && e.style == style && e.dpi == dpi && e.name == name) return e;
  LOGFONTW lf{};
  lf.lfHeight = -MulDiv(size > 0 ? size : 8, dpi, 72);
  lf.lfWeight = (style & fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (style & fsItalic) ? TRUE : FALSE;
  lf.lfUnderline = (style & fsUnderline) ? TRUE : FALSE;
  lf.lfStrikeOut = (style & fsStrikeOut) ? TRUE : FALSE;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = CLEARTYPE_QUALITY;
  lstrcpynW(lf.lfFaceName, name.empty() ? L"Tahoma" : name.c_str(), LF_FACESIZE);
  Entry e{name, size, dpi, 0, style, UniqueFont(CreateFontIndirectW(&lf))};
  {
    WindowDC screen(nullptr);
    SelectObjectScope sel(screen.dc(), e.font.get());
    TEXTMETRICW tm{};
    GetTextMetricsW(screen.dc(), &tm);
    e.lineHeight = tm.tmHeight;
  }
  // A handful of fonts at most; keep the cache from growing without bound if a handler varies them.
  if (entries_.size() >= 64) entries_.erase(entries_.begin());
  entries_.push_back(std::move(e));
  return entries_.back();
}

HFONT FontCache::Get(const std::wstring &name, int size, TFontStyles style, int dpi) {
  return Find(name, size, style, dpi).font.get();
}

int FontCache::LineHeight(HDC, const std::wstring &name, int size, TFontStyles style, int dpi) {
  return Find(name, size, style, dpi).lineHeight;
}

TcxCanvas::TcxCanvas(HDC dc, FontCache &fonts, int dpi, COLORREF defaultBrush, COLORREF defaultText)
    : dc_(dc), fonts_(fonts), dpi_(dpi), defaultBrush_(defaultBrush), defaultText_(defaultText) {
  originalFont_ = GetCurrentObject(dc, OBJ_FONT);
}

TcxCanvas::~TcxCanvas() {
  if (originalFont_) SelectObject(dc_, originalFont_);
}

COLORREF TcxCanvas::BrushRGB() const { return ColorToRGB(Brush.Color, defaultBrush_); }
COLORREF TcxCanvas::FontRGB() const { return ColorToRGB(Font.Color, defaultText_); }

HDC TcxCanvas::Handle() {
  SelectObject(dc_, fonts_.Get(Font.Name, Font.Size, Font.Style, dpi_));
  SetTextColor(dc_, FontRGB());
  return dc_;
}

void TcxCanvas::FillRect(const RECT &r) {
  if (Brush.Color == clNone) return;
  SetBkColor(dc_, BrushRGB());
  ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

namespace {

// A line of text measured in the font selected into a device context. Left to itself, ExtTextOutW
// may place glyphs at other advances than GetTextExtentPoint reports (Wine does, for Tahoma: a
// bold "18.371,24" at 8 points measures 55 pixels and draws 57 wide), so DrawText's right and
// centred alignment and its clipping cut the last glyph. Drawing with the measured advances as
// explicit positions keeps what is drawn and what was measured the same.
struct MeasuredLine {
  std::wstring Text;
  std::vector<INT> Advances;  // per character, for ExtTextOutW
  std::vector<INT> Ends;      // the advances summed: where each character ends
  int Before = 0;             // ink left of the first character's origin
  int After = 0;              // ink right of the last character's advance
  int Width() const { return Ends.empty() ? 0 : Before + Ends.back() + After; }
};

MeasuredLine Measure(HDC dc, std::wstring text) {
  MeasuredLine m;
  m.Text = std::move(text);
  const int n = static_cast<int>(m.Text.size());
  if (n == 0) return m;
  m.Ends.resize(static_cast<size_t>(n));
  SIZE size{};
  if (!GetTextExtentExPointW(dc, m.Text.c_str(), n, 0, nullptr, m.Ends.data(), &size)) {
    m.Ends.assign(static_cast<size_t>(n), 0);
    GetTextExtentPoint32W(dc, m.Text.c_str(), n, &size);
    m.Ends.back() = size.cx;
  }
  m.Advances.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) m.Advances[i] = m.Ends[i] - (i ? m.Ends[i - 1] : 0);
  // Overhangs of outline fonts (italic and bold faces): a negative A width puts ink before the
  // origin, a negative C width past the advance.
  ABC first{}, last{};
  if (GetCharABCWidthsW(dc, m.Text.front(), m.Text.front(), &first)) m.Before = std::max(0, -first.abcA);
  if (GetCharABCWidthsW(dc, m.Text.back(), m.Text.back(), &last)) m.After = std::max(0, -last.abcC);
  return m;
}

// The longest start of text that fits in width with "..." after it, and the dots.
MeasuredLine Ellipsize(HDC dc, const MeasuredLine &whole, int width) {
  static const std::wstring dots = L"...";
  MeasuredLine d = Measure(dc, dots);
  int room = width - d.Width();
  if (room < 0) {  // not even the dots: as many dots as fit
    std::wstring fit;
    for (size_t i = 0; i < dots.size() && d.Before + d.Ends[i] <= width; ++i) fit += L'.';
    return Measure(dc, fit);
  }
  size_t keep = 0;
  while (keep < whole.Text.size() && whole.Before + whole.Ends[keep] <= room) ++keep;
  if (keep > 0 && IS_HIGH_SURROGATE(whole.Text[keep - 1])) --keep;  // never half a character
  std::wstring start = whole.Text.substr(0, keep);
  while (!start.empty() && start.back() == L' ') start.pop_back();
  return Measure(dc, start + dots);
}

// As many "#" as fit in width: what a number too wide for its place shows.
MeasuredLine Hashes(HDC dc, int width) {
  const MeasuredLine one = Measure(dc, L"#");
  const int advance = one.Ends.empty() ? 0 : one.Ends.back();
  if (advance <= 0) return MeasuredLine{};
  const int n = std::max(0, (width - one.Before - one.After) / advance);
  return Measure(dc, std::wstring(static_cast<size_t>(n), L'#'));
}

}  // namespace

int TcxCanvas::TextWidth(const std::wstring &text) { return Measure(Handle(), text).Width(); }

void TcxCanvas::DrawTextAligned(const std::wstring &text, const RECT &r, TAlignment align, TextFit fit) {
  HDC dc = Handle();
  const int width = r.right - r.left;
  if (text.empty() || width <= 0 || r.bottom <= r.top) return;
  MeasuredLine line = Measure(dc, text);
  if (line.Width() > width) line = fit == TextFit::Hashes ? Hashes(dc, width) : Ellipsize(dc, line, width);
  if (line.Text.empty()) return;
  int x = r.left + line.Before;
  if (align == taRightJustify)
    x = r.right - line.After - line.Ends.back();
  else if (align == taCenter)
    x = r.left + (width - line.Width()) / 2 + line.Before;
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  const int y = r.top + (r.bottom - r.top - tm.tmHeight) / 2;
  SetBkMode(dc, TRANSPARENT);
  const UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  ExtTextOutW(dc, x, y, ETO_CLIPPED, &r, line.Text.c_str(), static_cast<UINT>(line.Text.size()), line.Advances.data());
  if (oldAlign != GDI_ERROR) SetTextAlign(dc, oldAlign);
}

}  // namespace kit
