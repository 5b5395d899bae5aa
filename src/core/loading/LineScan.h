// One walk over a grid data text: each call reads one line and finds, in the same scan, where it ends
// (CR, LF, or the NUL that ends a C string), where its TABs are, and whether it is blank (no character
// above 32). 8-bit text is scanned sixteen bytes at a time where the processor has SSE2.
#pragma once
#include <cstddef>
#include <type_traits>
#include <vector>

namespace core::loading {

template <class Ch>
struct ScannedLine {
  const Ch *begin = nullptr;
  const Ch *end = nullptr;          // the line without its break
  bool blank = true;                // nothing above 32 (TABs included)
  std::vector<const Ch *> tabs;     // the first TABs of the line, at most as many as reserved
  std::size_t maxTabs = 0;

  // The bounds of field j (counting from 0) when the line has it and j <= maxTabs.
  bool Field(std::size_t j, const Ch *&first, const Ch *&last) const {
    if (begin == end || j > tabs.size()) return false;
    first = j == 0 ? begin : tabs[j - 1] + 1;
    last = j < tabs.size() ? tabs[j] : end;
    return true;
  }
};

// Where the text is and how it ends: at `end`, or (end == nullptr) at its first NUL.
template <class Ch>
struct TextSpan {
  const Ch *begin = nullptr;
  const Ch *end = nullptr;
};

// The number of lines of an 8-bit text from p (to end, or to its NUL when end is null) once its
// trailing blank lines are dropped while at least two remain: a walk that only looks for line breaks
// and for a byte above 32 in each line.
std::size_t CountKeptLines(const char *p, const char *end);

namespace detail {
// The break that ends the line starting at p (CR, LF, NUL for C strings, or end), with the line's TABs
// (up to line.maxTabs) and blankness recorded in line.
const char *ScanLineBytes(const char *p, const char *end, ScannedLine<char> &line);
}  // namespace detail

// Reads the line that starts at p into line; returns the start of the next line, or nullptr when this
// was the last one (a break at the very end of the text starts no further line). p must not be at the
// end of the text.
template <class Ch>
const Ch *ScanLine(const Ch *p, const TextSpan<Ch> &text, ScannedLine<Ch> &line) {
  line.begin = p;
  line.blank = true;
  line.tabs.clear();
  const Ch *brk;
  if constexpr (std::is_same_v<Ch, char>) {
    brk = detail::ScanLineBytes(p, text.end, line);
  } else {
    using U = std::make_unsigned_t<Ch>;
    for (brk = p; brk != text.end; ++brk) {
      const U c = static_cast<U>(*brk);
      if (c > 32) {
        line.blank = false;
      } else if (c == '\t') {
        if (line.tabs.size() < line.maxTabs) line.tabs.push_back(brk);
      } else if (c == '\r' || c == '\n' || (c == 0 && !text.end)) {
        break;
      }
    }
  }
  line.end = brk;
  if (brk == text.end || *brk == Ch(0)) return nullptr;
  const Ch *next = brk + 1;
  if (*brk == Ch('\r') && next != text.end && *next == Ch('\n')) ++next;
  if (next == text.end || (!text.end && *next == Ch(0))) return nullptr;
  return next;
}

}  // namespace core::loading
