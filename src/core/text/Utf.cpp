#include "core/text/Utf.h"

#include <cstdint>

namespace core::text {
namespace {

constexpr bool kWide16 = sizeof(wchar_t) == 2;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

void AppendUtf8(std::string &out, char32_t c) {
  if (c > 0x10FFFF || IsSurrogate(c)) c = kReplacementChar;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

char32_t NextCodePoint(std::wstring_view s, std::size_t &i) {
  const char32_t c = static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(s[i++]));
  if constexpr (kWide16) {
    if (c >= 0xD800 && c <= 0xDBFF && i < s.size()) {
      const char32_t lo = static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(s[i]));
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        ++i;
        return 0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00);
      }
    }
  }
  return c;
}

void AppendCodePoint(std::wstring &out, char32_t c) {
  if (c > 0x10FFFF) c = kReplacementChar;
  if constexpr (kWide16) {
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
      return;
    }
  }
  out.push_back(static_cast<wchar_t>(c));
}

std::wstring Utf8ToWide(std::string_view utf8) {
  std::wstring out;
  out.reserve(utf8.size());
  AppendUtf8ToWide(utf8, out);
  return out;
}

void AppendUtf8ToWide(std::string_view utf8, std::wstring &out) {
  const std::size_t at = out.size();
  out.resize(at + utf8.size());
  out.resize(at + DecodeUtf8Into(utf8, out.data() + at));
}

std::size_t DecodeUtf8Into(std::string_view utf8, wchar_t *out) {
  wchar_t *const begin = out;
  const auto put = [&](char32_t c) {
    if constexpr (kWide16) {
      if (c >= 0x10000) {
        c -= 0x10000;
        *out++ = static_cast<wchar_t>(0xD800 + (c >> 10));
        *out++ = static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
        return;
      }
    }
    *out++ = static_cast<wchar_t>(c);
  };
  const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
  const std::size_t n = utf8.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      *out++ = static_cast<wchar_t>(b);
      ++i;
      continue;
    }
    int len;
    char32_t c;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2; c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3; c = b & 0x0F;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4; c = b & 0x07;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      put(kReplacementChar);
      ++i;
      continue;
    }
    // Maximal subpart: a broken sequence is replaced once, and decoding resumes at the offending byte.
    std::size_t k = 1;
    bool ok = true;
    for (; k < static_cast<std::size_t>(len); ++k) {
      if (i + k >= n) { ok = false; break; }
      const unsigned char t = p[i + k];
      const unsigned char tlo = k == 1 ? lo : 0x80, thi = k == 1 ? hi : 0xBF;
      if (t < tlo || t > thi) { ok = false; break; }
      c = (c << 6) | (t & 0x3F);
    }
    put(ok ? c : kReplacementChar);
    i += k;
  }
  return static_cast<std::size_t>(out - begin);
}

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  std::size_t i = 0;
  while (i < text.size()) {
    const wchar_t w = text[i];
    if (static_cast<std::uint32_t>(w) < 0x80) {
      out.push_back(static_cast<char>(w));
      ++i;
      continue;
    }
    AppendUtf8(out, NextCodePoint(text, i));
  }
  return out;
}

std::wstring Utf16BytesToWide(std::string_view bytes, bool bigEndian) {
  std::wstring out;
  out.reserve(bytes.size() / 2 + 1);
  const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
  const std::size_t units = bytes.size() / 2;
  auto unit = [&](std::size_t k) -> char32_t {
    return bigEndian ? (char32_t(p[2 * k]) << 8) | p[2 * k + 1] : (char32_t(p[2 * k + 1]) << 8) | p[2 * k];
  };
  for (std::size_t k = 0; k < units; ++k) {
    char32_t c = unit(k);
    if (c >= 0xD800 && c <= 0xDBFF && k + 1 < units) {
      const char32_t lo = unit(k + 1);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00);
        ++k;
      }
    }
    if constexpr (!kWide16) {
      if (IsSurrogate(c)) c = kReplacementChar;
    }
    AppendCodePoint(out, c);
  }
  if (bytes.size() % 2) AppendCodePoint(out, kReplacementChar);
  return out;
}

}  // namespace core::text
