// Trimming and the splitting of text into lines and TAB-separated fields.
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
// True when nothing is left after trimming.
inline bool IsBlank(std::wstring_view s) { return TrimView(s).empty(); }

// Lines end at CR LF, at a lone CR or at a lone LF; a line break at the very end of the text starts no
// further line, so an empty text has no lines and "a\r\n" has one. The views point into text.
std::vector<std::wstring_view> SplitLines(std::wstring_view text);
// While there are at least two lines and the last one is blank, drops it.
void DropTrailingBlankLines(std::vector<std::wstring_view> &lines);

// Strict TAB splitting: every TAB ends a field, so k TABs give k + 1 fields (a TAB at the end gives a
// last, empty field); an empty line gives no field at all. There is no quoting: a double quote is an
// ordinary character. The views point into line.
std::vector<std::wstring_view> SplitTabs(std::wstring_view line);
// The same without building a vector: calls f(index, field) for each field in order.
template <class F>
void ForEachTabField(std::wstring_view line, F &&f) {
  if (line.empty()) return;
  std::size_t index = 0, start = 0;
  for (;;) {
    const std::size_t tab = line.find(L'\t', start);
    if (tab == std::wstring_view::npos) {
      f(index, line.substr(start));
      return;
    }
    f(index++, line.substr(start, tab - start));
    start = tab + 1;
  }
}

}  // namespace core::text
