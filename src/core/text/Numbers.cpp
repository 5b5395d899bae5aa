#include "core/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <type_traits>

namespace core::text {
namespace {

// Every routine works on wide text and, for the loader, on 8-bit text in an ANSI code page or UTF-8:
// digits, signs, separators and blanks are the same ASCII codes in all of them.
using detail::Code;

// Dots: how a '.' that is not the separator is read (the decimal rule's thousands and decimal dots).
enum class Dots { Plain, Drop, AsSeparator };

// A small buffer on the stack that moves to the heap only for very long texts.
struct AsciiBuffer {
  char small[128];
  std::size_t size = 0;
  std::string big;
  void push_back(char c) {
    if (size < sizeof small) {
      small[size++] = c;
      return;
    }
    if (big.empty()) big.assign(small, size);
    big.push_back(c);
    ++size;
  }
  const char *data() const { return big.empty() ? small : big.data(); }
};

// The characters of a text as the conversion sees them: with Dots::Drop every '.' is skipped, with
// Dots::AsSeparator every '.' reads as the separator. Peek gives 0 at the end.
template <class Ch>
struct Cursor {
  std::basic_string_view<Ch> s;
  unsigned sep;
  Dots dots;
  std::size_t i = 0;
  void SkipDropped() {
    while (dots == Dots::Drop && i < s.size() && Code(s[i]) == '.') ++i;
  }
  unsigned Peek() {
    SkipDropped();
    if (i >= s.size()) return 0;
    const unsigned c = Code(s[i]);
    return (c == '.' && dots == Dots::AsSeparator) ? sep : c;
  }
  void Next() { ++i; }
  bool AtEnd() {
    SkipDropped();
    return i >= s.size();
  }
};

// Checks the float syntax and writes it as ASCII with '.' as the decimal point (no '+' signs, which
// from_chars refuses). Returns false on a syntax error. `scale` is the power of ten of the first
// significant digit: 2 for "123", -3 for "0,00123", 1 for "1000e-2" (anything for a zero).
template <class Ch>
bool ToAsciiFloat(std::basic_string_view<Ch> s, unsigned sep, Dots dots, AsciiBuffer &buf, std::int64_t &scale) {
  Cursor<Ch> cur{s, sep, dots};
  while (cur.Peek() == ' ') cur.Next();
  if (cur.Peek() == '+' || cur.Peek() == '-') {
    if (cur.Peek() == '-') buf.push_back('-');
    cur.Next();
  }
  std::int64_t digits = 0, integerDigits = -1, firstSignificant = -1;
  for (unsigned c; (c = cur.Peek()) != 0 || !cur.AtEnd(); cur.Next()) {
    if (c >= '0' && c <= '9') {
      buf.push_back(static_cast<char>(c));
      if (c != '0' && firstSignificant < 0) firstSignificant = digits;
      ++digits;
    } else if (c == sep && integerDigits < 0) {
      buf.push_back('.');
      integerDigits = digits;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  // Only the exponent's sign matters once it is this large, so it stops growing there.
  constexpr std::int64_t kExponentBound = std::int64_t{1} << 48;
  std::int64_t exponent = 0;
  bool exponentNegative = false;
  if (cur.Peek() == 'e' || cur.Peek() == 'E') {
    buf.push_back('e');
    cur.Next();
    if (cur.Peek() == '+' || cur.Peek() == '-') {
      if (cur.Peek() == '-') {
        buf.push_back('-');
        exponentNegative = true;
      }
      cur.Next();
    }
    std::size_t expDigits = 0;
    for (unsigned c; (c = cur.Peek()) >= '0' && c <= '9'; cur.Next(), ++expDigits) {
      buf.push_back(static_cast<char>(c));
      exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), kExponentBound);
    }
    if (expDigits == 0) return false;
  }
  scale = (integerDigits < 0 ? digits : integerDigits) - 1 - firstSignificant +
          (exponentNegative ? -exponent : exponent);
  while (cur.Peek() == ' ') cur.Next();
  return cur.AtEnd();
}

template <class Ch>
bool ConvertFloat(std::basic_string_view<Ch> s, unsigned sep, Dots dots, double &out) {
  AsciiBuffer buf;
  std::int64_t scale = 0;
  if (!ToAsciiFloat(s, sep, dots, buf, scale)) return false;
  const char *first = buf.data();
  double v = 0;
  const auto r = std::from_chars(first, first + buf.size, v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Out of range is either side of the doubles: far above 1 it is too large, far below too small.
    if (scale >= 0) return false;
    out = (first[0] == '-') ? -0.0 : 0.0;
    return true;
  }
  if (r.ec != std::errc() || r.ptr != first + buf.size) return false;
  out = v;
  return true;
}

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

enum class Fast { Done, Failed, Slow };

// The decimal rule in one pass for the usual fields: at most 2^53 as the digits' integer and at most 22
// digits after the separator, no exponent. Then digits / 10^k is exact on both sides and correctly
// rounded by the one division. Dropping the thousands dots does not change the digits, so only the
// place of the one remaining separator matters.
template <class Ch>
Fast DecimalRuleFast(std::basic_string_view<Ch> s, double &out) {
  std::size_t i = 0;
  bool negative = false;
  if (Code(s[0]) == '+' || Code(s[0]) == '-') {
    negative = Code(s[0]) == '-';
    i = 1;
  }
  std::uint64_t mantissa = 0;
  std::size_t digits = 0, dots = 0, commas = 0, digitsBeforeDot = 0, digitsBeforeComma = 0;
  for (; i < s.size(); ++i) {
    const unsigned c = Code(s[i]);
    if (c >= '0' && c <= '9') {
      mantissa = mantissa * 10 + (c - '0');
      if (mantissa > (1ull << 53)) return Fast::Slow;
      ++digits;
    } else if (c == '.') {
      if (dots++ == 0) digitsBeforeDot = digits;
    } else if (c == ',') {
      if (commas++ == 0) digitsBeforeComma = digits;
    } else {
      return Fast::Slow;  // an exponent, or a character the full conversion refuses
    }
  }
  std::size_t fraction = 0;
  if (commas > 0) {  // with both kinds the dots are thousands separators
    if (commas > 1) return Fast::Failed;
    fraction = digits - digitsBeforeComma;
  } else if (dots > 0) {
    if (dots > 1) return Fast::Failed;
    fraction = digits - digitsBeforeDot;
  }
  if (digits == 0) return Fast::Failed;
  if (fraction > 22) return Fast::Slow;
  const double v = static_cast<double>(mantissa) / kPow10[fraction];
  out = negative ? -v : v;
  return Fast::Done;
}

template <class Ch>
double DecimalRuleImpl(std::basic_string_view<Ch> trimmed) {
  if (trimmed.empty()) return 0.0;
  double fast = 0.0;
  switch (DecimalRuleFast(trimmed, fast)) {
    case Fast::Done: return fast;
    case Fast::Failed: return 0.0;
    case Fast::Slow: break;
  }
  Dots dots = Dots::Plain;
  if (trimmed.find(Ch('.')) != trimmed.npos) dots = trimmed.find(Ch(',')) != trimmed.npos ? Dots::Drop : Dots::AsSeparator;
  double v = 0.0;
  return ConvertFloat(trimmed, ',', dots, v) ? v : 0.0;
}

}  // namespace

bool TryStrToInt(std::wstring_view s, std::int32_t &out) { return TryStrToIntOf(s, out); }

bool TryTextToFloat(std::wstring_view s, wchar_t decimalSeparator, double &out) {
  return ConvertFloat(s, Code(decimalSeparator), Dots::Plain, out);
}

bool TryTextToFloatOrDot(std::wstring_view s, wchar_t decimalSeparator, double &out) {
  return ConvertFloat(s, Code(decimalSeparator), Dots::AsSeparator, out);
}

double DecimalRule(std::wstring_view trimmed) { return DecimalRuleImpl(trimmed); }
double DecimalRule(std::string_view trimmed) { return DecimalRuleImpl(trimmed); }

}  // namespace core::text
