#include "core/xlsx/FormatCode.h"

#include <algorithm>

namespace core::xlsx {

namespace {

bool IsDigitPlaceholder(wchar_t c) { return c == L'0' || c == L'#'; }

std::wstring ConvertSection(std::wstring_view section) {
  // Copy the section with literals in double quotes and without the thousands markers.
  std::wstring out;
  bool thousands = false;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const wchar_t c = section[i];
    if (c == L'"' || c == L'\'') {
      const std::size_t close = section.find(c, i + 1);
      const std::wstring_view literal =
          section.substr(i + 1, close == std::wstring_view::npos ? std::wstring_view::npos : close - i - 1);
      out += L'"';
      for (wchar_t l : literal)
        if (l != L'"') out += l;
      out += L'"';
      if (close == std::wstring_view::npos) break;
      i = close;
    } else if (c == L',') {
      thousands = true;
    } else {
      out += c;
    }
  }
  if (!thousands) return out;
  // The integer part: the first run of digit placeholders, up to the decimal point.
  std::size_t start = 0;
  bool quoted = false;
  for (; start < out.size(); ++start) {
    if (out[start] == L'"') quoted = !quoted;
    if (!quoted && (IsDigitPlaceholder(out[start]) || out[start] == L'.')) break;
  }
  std::size_t end = start;
  while (end < out.size() && IsDigitPlaceholder(out[end])) ++end;
  const std::size_t zeros = static_cast<std::size_t>(
      std::count(out.begin() + static_cast<std::ptrdiff_t>(start), out.begin() + static_cast<std::ptrdiff_t>(end), L'0'));
  // At least four places with the separator before the last three: "#,##0", "0,000".
  std::wstring integer(std::max<std::size_t>(4, zeros), L'#');
  std::fill(integer.end() - static_cast<std::ptrdiff_t>(zeros), integer.end(), L'0');
  integer.insert(integer.size() - 3, 1, L',');
  return out.substr(0, start) + integer + out.substr(end);
}

}  // namespace

std::wstring WorkbookFormatCode(std::wstring_view gridFormat) {
  std::wstring out;
  std::size_t start = 0;
  wchar_t quote = 0;
  for (std::size_t i = 0; i < gridFormat.size(); ++i) {
    const wchar_t c = gridFormat[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == L'"' || c == L'\'') {
      quote = c;
    } else if (c == L';') {
      out += ConvertSection(gridFormat.substr(start, i - start)) + L";";
      start = i + 1;
    }
  }
  return out + ConvertSection(gridFormat.substr(start));
}

}  // namespace core::xlsx
