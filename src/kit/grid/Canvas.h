// TcxCanvas: what a custom-draw handler gets to paint one cell: a brush colour (background), a font
// (face, size, style, colour) and the device context. A handler may change any of them and paint
// on Handle() itself; the grid paints the cell with the canvas's settings when the handler leaves
// the painting to it.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/Color.h"
#include "kit/Gdi.h"

namespace kit {

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;  // a set of TFontStyle bits

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// What a line of text that is too wide for its place shows: a text its start and "...", a number
// (amount, count, date) "#" characters across the place, since a shortened figure reads as another.
enum class TextFit { Ellipsis, Hashes };

struct TcxFont {
  std::wstring Name = L"Tahoma";
  int Size = 8;  // points
  TFontStyles Style = 0;
  TColor Color = clDefault;
};

struct TcxBrush {
  TColor Color = clDefault;
};

// Fonts by face, size, style and resolution, made once and kept: painting a screen of cells selects
// the same few fonts over and over.
class FontCache {
 public:
  HFONT Get(const std::wstring &name, int size, TFontStyles style, int dpi);
  // Height in pixels of a line of text in that font.
  int LineHeight(HDC dc, const std::wstring &name, int size, TFontStyles style, int dpi);
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::wstring name;
    int size, dpi, lineHeight;
    TFontStyles style;
    UniqueFont font;
  };
  std::vector<Entry> entries_;
  Entry &Find(const std::wstring &name, int size, TFontStyles style, int dpi);
};

class TcxCanvas {
 public:
  // Paints on dc with fonts from fonts at the given resolution; clDefault brush and font colours
  // become defaultBrush and defaultText.
  TcxCanvas(HDC dc, FontCache &fonts, int dpi, COLORREF defaultBrush, COLORREF defaultText);
  ~TcxCanvas();
  TcxCanvas(const TcxCanvas &) = delete;
  TcxCanvas &operator=(const TcxCanvas &) = delete;

  TcxFont Font;
  TcxBrush Brush;

  // The device context with the canvas's font selected and its font colour set as text colour.
  HDC Handle();
  int Dpi() const { return dpi_; }
  COLORREF BrushRGB() const;
  COLORREF FontRGB() const;
  // Fills r with the brush colour (nothing for a brush colour of clNone).
  void FillRect(const RECT &r);
  // Draws one line of text inside r, aligned, vertically centred; when it does not fit, it ends in
  // "..." or is replaced by "#" characters, as fit says. The glyphs are placed at the advances the
  // font reports (GetTextExtentExPointW), so the ink lies where the text was measured to lie: whole,
  // with its margin, and never cut by r.
  void DrawTextAligned(const std::wstring &text, const RECT &r, TAlignment align, TextFit fit = TextFit::Ellipsis);
  // The width DrawTextAligned needs for text in the canvas's font: its advances plus the ink that
  // the first and last glyphs put outside them.
  int TextWidth(const std::wstring &text);

 private:
  HDC dc_;
  FontCache &fonts_;
  int dpi_;
  COLORREF defaultBrush_, defaultText_;
  HGDIOBJ originalFont_ = nullptr;
};

}  // namespace kit
