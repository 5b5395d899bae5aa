// The floor of loading a grid data text: find every line break and every TAB of the bytes and trim
// every field (codes up to 32 at both ends), touching nothing else. The same code natively and in the
// host benchmark under Wine, and without the C library's memchr (Wine's looks at one byte at a time):
// sixteen bytes at a time with SSE2.
#pragma once
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bench {

// The first byte c in [p, end), or end.
inline const char *FindByte(const char *p, const char *end, char c) {
#if defined(__SSE2__)
  const __m128i needle = _mm_set1_epi8(c);
  for (; end - p >= 16; p += 16) {
    const int bits = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), needle));
    if (bits) return p + __builtin_ctz(static_cast<unsigned>(bits));
  }
#endif
  for (; p != end; ++p)
    if (*p == c) return p;
  return end;
}

struct FloorResult {
  std::size_t fields = 0, chars = 0;
};

inline FloorResult SplitAndTrim(const char *p, const char *end) {
  FloorResult r;
  while (p < end) {
    const char *lineEnd = FindByte(p, end, '\n');
    const char *e = (lineEnd > p && lineEnd[-1] == '\r') ? lineEnd - 1 : lineEnd;
    for (;;) {
      const char *fieldEnd = FindByte(p, e, '\t');
      const char *a = p, *b = fieldEnd;
      while (a != b && static_cast<unsigned char>(*a) <= 32) ++a;
      while (b != a && static_cast<unsigned char>(b[-1]) <= 32) --b;
      ++r.fields;
      r.chars += static_cast<std::size_t>(b - a);
      if (fieldEnd == e) break;
      p = fieldEnd + 1;
    }
    p = lineEnd + 1;
  }
  return r;
}

}  // namespace bench
