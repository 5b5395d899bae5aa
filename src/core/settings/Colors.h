// Colours of the settings file: 32-bit values with red in the low byte, then green, then blue.
// A colour text is a colour identifier ("clWhite", matched without regard to the case of its ASCII
// letters) or an integer as the library's integer conversion reads it (decimal with an optional sign,
// or hexadecimal after "$", "x" or "0x"; blanks before the number, nothing after it). A number gives
// its 32 bits unchanged. The text is not trimmed: " clWhite" is no colour.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace core {

using Color = std::uint32_t;

struct ColorIdent {
  const wchar_t *name;
  Color value;
};

// The 52 identifiers: 20 plain colours, clNone and clDefault, and 30 system colours (0xFF000000 plus the
// Windows system colour index).
std::span<const ColorIdent> ColorIdents();

bool TryIdentToColor(std::wstring_view text, Color &out);
bool TryStringToColor(std::wstring_view text, Color &out);
// As TryStringToColor; a text that is no colour raises EConvertError.
Color StringToColor(std::wstring_view text);
// The identifier of a colour that has one, else "$" and eight hexadecimal digits ("$00D6FFAD").
std::wstring ColorToString(Color c);

}  // namespace core
