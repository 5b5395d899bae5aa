#include "core/loading/LineScan.h"

#include <cstdint>

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>
#define VELMORA_SCAN_SSE2 1
#endif

namespace core::loading {
namespace detail {
namespace {

// Counting lines: what is known after each byte.
struct LineCount {
  std::size_t count = 0, kept = 0;
  bool content = false;            // the current line has a byte above 32
  const char *lastCr = nullptr;    // the last CR: an LF right after it ends no further line
  const char *afterBreak;          // where the line after the last break starts

  explicit LineCount(const char *p) : afterBreak(p) {}
  void Break(const char *at) {
    if (!(*at == '\n' && lastCr && lastCr + 1 == at)) {
      ++count;
      if (content) kept = count;
      content = false;
    }
    if (*at == '\r') lastCr = at;
    afterBreak = at + 1;
  }
  std::size_t Finish(const char *textEnd) {
    if (textEnd > afterBreak) {  // a last line without a break
      ++count;
      if (content) kept = count;
    }
    return count == 0 ? 0 : (kept > 0 ? kept : 1);
  }
};

std::size_t CountPlain(const char *p, const char *end) {
  LineCount n(p);
  for (; p != end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c > 32) {
      n.content = true;
    } else if (c == '\r' || c == '\n') {
      n.Break(p);
    } else if (c == 0 && !end) {
      break;
    }
  }
  return n.Finish(p);
}

// One byte at a time: the fallback without SSE2.
const char *ScanPlain(const char *p, const char *end, ScannedLine<char> &line) {
  for (; p != end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c > 32) {
      line.blank = false;
    } else if (c == '\t') {
      if (line.tabs.size() < line.maxTabs) line.tabs.push_back(p);
    } else if (c == '\r' || c == '\n' || (c == 0 && !end)) {
      break;
    }
  }
  return p;
}

#ifdef VELMORA_SCAN_SSE2

#if defined(__SSE2__)
#define VELMORA_SSE2
#else
#define VELMORA_SSE2 __attribute__((target("sse2")))
#endif

// Sixteen bytes at a time. Each load is of the aligned block that holds the next byte, so it never
// crosses into another page: it may read bytes before the line or after the text's end (or its NUL)
// within that block, and those are masked off. The address sanitizer would call such reads errors.
struct Masks {
  unsigned breaks, nonBlank, tabs;  // bit i for byte i of the block
};

// Which bytes of the aligned block break lines (CR, LF; NUL too in a C string), which are above 32 and
// which are TABs, among those that valid marks.
VELMORA_SSE2 __attribute__((no_sanitize_address)) inline Masks BlockMasks(const char *block, bool toNul, unsigned valid) {
  const __m128i x = _mm_load_si128(reinterpret_cast<const __m128i *>(block));
  __m128i brk = _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n')));
  if (toNul) brk = _mm_or_si128(brk, _mm_cmpeq_epi8(x, _mm_setzero_si128()));
  const __m128i above = _mm_cmpeq_epi8(_mm_max_epu8(x, _mm_set1_epi8(33)), x);
  return {static_cast<unsigned>(_mm_movemask_epi8(brk)) & valid, static_cast<unsigned>(_mm_movemask_epi8(above)) & valid,
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('\t')))) & valid};
}

// The aligned block that holds p, and the bits of the bytes from p on.
const char *FirstBlock(const char *p, unsigned &valid) {
  const char *block = reinterpret_cast<const char *>(reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t{15});
  valid = 0xFFFFu << (p - block);
  return block;
}

VELMORA_SSE2 const char *ScanSse2(const char *p, const char *end, ScannedLine<char> &line) {
  const bool toNul = end == nullptr;
  unsigned valid;
  for (const char *block = FirstBlock(p, valid);; block += 16, valid = 0xFFFFu) {
    if (!toNul && end - block < 16) valid &= (1u << (end - block)) - 1;
    Masks m = BlockMasks(block, toNul, valid);
    const unsigned before = m.breaks ? (1u << __builtin_ctz(m.breaks)) - 1 : 0xFFFFu;  // this line's bytes
    if (m.nonBlank & before) line.blank = false;
    for (unsigned tabs = m.tabs & before; tabs && line.tabs.size() < line.maxTabs; tabs &= tabs - 1)
      line.tabs.push_back(block + __builtin_ctz(tabs));
    if (m.breaks) return block + __builtin_ctz(m.breaks);
    if (!toNul && block + 16 >= end) return end;
  }
}

VELMORA_SSE2 std::size_t CountSse2(const char *p, const char *end) {
  const bool toNul = end == nullptr;
  LineCount n(p);
  unsigned valid;
  for (const char *block = FirstBlock(p, valid);; block += 16, valid = 0xFFFFu) {
    if (!toNul && end - block < 16) valid &= (1u << (end - block)) - 1;
    Masks m = BlockMasks(block, toNul, valid);
    for (; m.breaks; m.breaks &= m.breaks - 1) {
      const unsigned k = static_cast<unsigned>(__builtin_ctz(m.breaks));
      const unsigned upTo = (2u << k) - 1;  // bits 0..k: the bytes of the line that ends here
      if (m.nonBlank & upTo) n.content = true;
      m.nonBlank &= ~upTo;
      if (toNul && block[k] == 0) return n.Finish(block + k);
      n.Break(block + k);
    }
    if (m.nonBlank) n.content = true;
    if (!toNul && block + 16 >= end) return n.Finish(end);
  }
}

bool HasSse2() {
#if defined(__SSE2__)
  return true;
#else
  static const bool has = __builtin_cpu_supports("sse2");
  return has;
#endif
}

#endif

}  // namespace

}  // namespace detail

std::size_t CountKeptLines(const char *p, const char *end) {
  if (p == end || (!end && *p == 0)) return 0;
#ifdef VELMORA_SCAN_SSE2
  if (detail::HasSse2()) return detail::CountSse2(p, end);
#endif
  return detail::CountPlain(p, end);
}

namespace detail {

const char *ScanLineBytes(const char *p, const char *end, ScannedLine<char> &line) {
#ifdef VELMORA_SCAN_SSE2
  if (HasSse2()) return ScanSse2(p, end, line);
#endif
  return ScanPlain(p, end, line);
}

}  // namespace detail
}  // namespace core::loading
