#include "core/text/Split.h"

namespace core::text {

std::vector<std::wstring_view> SplitLines(std::wstring_view text) {
  std::vector<std::wstring_view> lines;
  const wchar_t *p = text.data();
  const std::size_t n = text.size();
  std::size_t start = 0, i = 0;
  while (i < n) {
    const wchar_t c = p[i];
    if (c == L'\r' || c == L'\n') {
      lines.emplace_back(p + start, i - start);
      i += (c == L'\r' && i + 1 < n && p[i + 1] == L'\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < n) lines.emplace_back(p + start, n - start);
  return lines;
}

}  // namespace core::text
