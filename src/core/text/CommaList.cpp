#include "core/text/CommaList.h"

namespace core::text {

std::vector<std::wstring> SplitCommaList(std::wstring_view text) {
  std::vector<std::wstring> pieces;
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (n == 0) return pieces;
  for (;;) {
    std::wstring piece;
    if (i < n && text[i] == L'"') {
      ++i;
      while (i < n) {
        if (text[i] == L'"') {
          if (i + 1 < n && text[i + 1] == L'"') {
            piece.push_back(L'"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        piece.push_back(text[i++]);
      }
    }
    const std::size_t comma = text.find(L',', i);
    const std::size_t end = comma == std::wstring_view::npos ? n : comma;
    piece.append(text.substr(i, end - i));
    pieces.push_back(std::move(piece));
    if (comma == std::wstring_view::npos) break;
    i = comma + 1;
  }
  return pieces;
}

std::wstring JoinCommaList(const std::vector<std::wstring> &pieces) {
  std::wstring out;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (k) out.push_back(L',');
    const std::wstring &p = pieces[k];
    const bool alone = pieces.size() == 1 && p.empty();
    if (!alone && p.find(L',') == std::wstring::npos && (p.empty() || p.front() != L'"')) {
      out += p;
      continue;
    }
    out.push_back(L'"');
    for (wchar_t c : p) {
      if (c == L'"') out.push_back(L'"');
      out.push_back(c);
    }
    out.push_back(L'"');
  }
  return out;
}

}  // namespace core::text
