// Trimming and the splitting of text into lines.
#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core::text {

// Removes every character with a code up to and including 32 (blanks and control characters, NUL
// among them) from both ends.
// (Inline: the loader trims every field.)
template <class Ch>
std::basic_string_view<Ch> TrimViewOf(std::basic_string_view<Ch> s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<std::make_unsigned_t<Ch>>(s[b]) <= 32) ++b;
  while (e > b && static_cast<std::make_unsigned_t<Ch>>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}
inline std::wstring_view TrimView(std::wstring_view s) { return TrimViewOf(s); }
inline std::string_view TrimView(std::string_view s) { return TrimViewOf(s); }  // 8-bit text: bytes up to 32
inline std::wstring Trim(std::wstring_view s) { return std::wstring(TrimView(s)); }

// Lines end at CR LF, at a lone CR or at a lone LF; a line break at the very end of the text starts no
// further line, so an empty text has no lines and "a\r\n" has one. The views point into text.
std::vector<std::wstring_view> SplitLines(std::wstring_view text);

}  // namespace core::text
