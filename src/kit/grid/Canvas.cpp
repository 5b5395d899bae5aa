#include "kit/grid/Canvas.h"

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

void TcxCanvas::DrawText(const std::wstring &text, RECT r, UINT format) {
  HDC dc = Handle();
  SetBkMode(dc, TRANSPARENT);
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_NOPREFIX);
}

void TcxCanvas::DrawTextAligned(const std::wstring &text, const RECT &r, TAlignment align) {
  UINT h = align == taRightJustify ? DT_RIGHT : align == taCenter ? DT_CENTER : DT_LEFT;
  DrawText(text, r, h | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

}  // namespace kit
