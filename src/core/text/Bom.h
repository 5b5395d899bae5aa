// Decoding a text file by its byte-order mark: UTF-8 (EF BB BF), UTF-16 little-endian (FF FE) or
// UTF-16 big-endian (FE FF). A file without a mark goes to the caller's decoder (the ANSI code page on
// Windows; core itself knows no code pages).
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace core::text {

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, None };

// The encoding that the mark at the start of bytes names, and the mark's length (0 for None).
TextEncoding DetectBom(std::string_view bytes, std::size_t &markLength);

using AnsiDecoder = std::function<std::wstring(std::string_view)>;
// The text without its mark. Without a mark, ansi decodes the whole bytes (each byte as the code point
// of its value when no decoder is given).
std::wstring DecodeByBom(std::string_view bytes, const AnsiDecoder &ansi);

}  // namespace core::text
