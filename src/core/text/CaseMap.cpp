#include "core/text/CaseMap.h"

#include <algorithm>
#include <cstdint>

#include "core/text/Utf.h"

namespace core::text {
namespace {

struct CaseRun {
  std::uint32_t first;
  std::uint32_t last;
  std::int32_t delta;
  std::uint32_t step;
};

#include "core/text/CaseTable.inc"

template <std::size_t N>
char32_t MapBy(const CaseRun (&runs)[N], char32_t c) {
  const CaseRun *end = runs + N;
  const CaseRun *r = std::upper_bound(runs, end, static_cast<std::uint32_t>(c),
                                      [](std::uint32_t v, const CaseRun &run) { return v < run.first; });
  if (r == runs) return c;
  --r;
  if (c > r->last || (c - r->first) % r->step != 0) return c;
  return static_cast<char32_t>(static_cast<std::int64_t>(c) + r->delta);
}

bool IsTurkishI(char32_t c) { return c == U'I' || c == U'i' || c == 0x130 || c == 0x131; }

template <char32_t (*Map)(char32_t)>
std::wstring MapText(std::wstring_view s) {
  std::wstring out(s);
  std::size_t i = 0;
  while (i < out.size()) {
    const wchar_t w = out[i];
    if (static_cast<std::uint32_t>(w) < 0x80) {
      out[i] = static_cast<wchar_t>(Map(static_cast<char32_t>(w)));
      ++i;
      continue;
    }
    std::size_t next = i;
    const char32_t c = NextCodePoint(out, next);
    const char32_t m = Map(c);
    if (m != c) {
      // Simple mappings keep a code point inside or outside the BMP, so the width never changes.
      std::wstring enc;
      AppendCodePoint(enc, m);
      if (enc.size() == next - i) std::copy(enc.begin(), enc.end(), out.begin() + static_cast<std::ptrdiff_t>(i));
    }
    i = next;
  }
  return out;
}

}  // namespace

char32_t ToLowerChar(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 32 : c;
  if (IsTurkishI(c)) return U'i';
  return MapBy(kLowerRuns, c);
}

char32_t ToUpperChar(char32_t c) {
  if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 32 : c;
  if (IsTurkishI(c)) return U'I';
  return MapBy(kUpperRuns, c);
}

std::wstring ToLower(std::wstring_view s) { return MapText<ToLowerChar>(s); }
std::wstring ToUpper(std::wstring_view s) { return MapText<ToUpperChar>(s); }

bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (ToUpperChar(NextCodePoint(a, i)) != ToUpperChar(NextCodePoint(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

bool Contains(std::wstring_view haystack, std::wstring_view needle) {
  return !needle.empty() && haystack.find(needle) != std::wstring_view::npos;
}

}  // namespace core::text
