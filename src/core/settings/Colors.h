// Colours of the settings file: 32-bit values with red in the low byte, then green, then blue.
// A colour text is a colour identifier ("clWhite", matched without regard to the case of its ASCII
// letters) or an integer as the library's integer conversion reads it (decimal with an optional sign,
// or hexadecimal after "$", "x" or "0x"; blanks before the number, nothing after it). A number gives
// its 32 bits unchanged. The text is not trimmed: " clWhite" is no colour.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

using Color = std::uint32_t;

bool TryIdentToColor(std::wstring_view text, Color &out);
bool TryStringToColor(std::wstring_view text, Color &out);
// As TryStringToColor; a text that is no colour raises EConvertError.
Color StringToColor(std::wstring_view text);

}  // namespace core
