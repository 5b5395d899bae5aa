// Conversions between UTF-8 bytes, UTF-16 bytes and std::wstring (UTF-16 where wchar_t has 2 bytes,
// UTF-32 where it has 4). Malformed input never fails: each bad sequence becomes U+FFFD.
#pragma once
#include <string>
#include <string_view>

namespace core::text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The code point at s[i], advancing i past it (a surrogate pair counts as one code point when wchar_t
// has 2 bytes; a lone surrogate comes back as itself). i must be below s.size().
char32_t NextCodePoint(std::wstring_view s, std::size_t &i);
// Appends c in the wstring's encoding.
void AppendCodePoint(std::wstring &out, char32_t c);

// Appends one code point as UTF-8 (a surrogate or a value above U+10FFFF as U+FFFD).
void AppendUtf8(std::string &out, char32_t c);

std::wstring Utf8ToWide(std::string_view utf8);
void AppendUtf8ToWide(std::string_view utf8, std::wstring &out);
// Decodes into out, which has room for utf8.size() characters (never more are made); returns the count.
std::size_t DecodeUtf8Into(std::string_view utf8, wchar_t *out);
// Lone surrogates (only possible with 2-byte wchar_t) and values above U+10FFFF become U+FFFD.
std::string WideToUtf8(std::wstring_view text);

// UTF-16 bytes in the given byte order; an odd last byte becomes U+FFFD.
std::wstring Utf16BytesToWide(std::string_view bytes, bool bigEndian);

}  // namespace core::text
