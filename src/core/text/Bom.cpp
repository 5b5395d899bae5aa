#include "core/text/Bom.h"

#include "core/text/Utf.h"

namespace core::text {

TextEncoding DetectBom(std::string_view b, std::size_t &markLength) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
  if (b.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
    markLength = 3;
    return TextEncoding::Utf8;
  }
  if (b.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) {
    markLength = 2;
    return TextEncoding::Utf16LE;
  }
  if (b.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF) {
    markLength = 2;
    return TextEncoding::Utf16BE;
  }
  markLength = 0;
  return TextEncoding::None;
}

std::wstring DecodeByBom(std::string_view bytes, const AnsiDecoder &ansi) {
  std::size_t mark = 0;
  switch (DetectBom(bytes, mark)) {
    case TextEncoding::Utf8: return Utf8ToWide(bytes.substr(mark));
    case TextEncoding::Utf16LE: return Utf16BytesToWide(bytes.substr(mark), false);
    case TextEncoding::Utf16BE: return Utf16BytesToWide(bytes.substr(mark), true);
    case TextEncoding::None: break;
  }
  if (ansi) return ansi(bytes);
  std::wstring latin1(bytes.size(), L'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) latin1[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
  return latin1;
}

}  // namespace core::text
