#include "kit/grid/Collation.h"

#include <windows.h>

#include <climits>

#include "core/data/ValueText.h"

namespace kit {
namespace {

constexpr DWORD kFlags = NORM_IGNORECASE | SORT_STRINGSORT;

// LCMapStringW refuses a length of 0: the empty text is passed as an empty C string.
int MapSortKey(std::wstring_view text, char *out, int size) {
  return LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | kFlags, text.empty() ? L"" : text.data(),
                      text.empty() ? -1 : static_cast<int>(text.size()), reinterpret_cast<LPWSTR>(out), size);
}

}  // namespace

int CompareUserText(std::wstring_view a, std::wstring_view b) {
  const int r = CompareStringW(LOCALE_USER_DEFAULT, kFlags, a.data(), static_cast<int>(a.size()), b.data(),
                               static_cast<int>(b.size()));
  if (r == CSTR_LESS_THAN) return -1;
  if (r == CSTR_GREATER_THAN) return 1;
  return core::DefaultCompareText(a, b);
}

bool UserSortKey(std::wstring_view text, std::string &key) {
  if (text.size() > static_cast<std::size_t>(INT_MAX / 8)) return false;
  char small[512];
  int n = MapSortKey(text, small, sizeof small);
  if (n > 0) {
    key.append(small, static_cast<std::size_t>(n));
    return true;
  }
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return false;
  n = MapSortKey(text, nullptr, 0);
  if (n <= 0) return false;
  const std::size_t at = key.size();
  key.resize(at + static_cast<std::size_t>(n));
  n = MapSortKey(text, key.data() + at, n);
  key.resize(n > 0 ? at + static_cast<std::size_t>(n) : at);
  return n > 0;
}

}  // namespace kit
