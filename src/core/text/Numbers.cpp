#include "core/text/Numbers.h"

#include <charconv>
#include <string>

namespace core::text {
namespace {

int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// Checks the float syntax and writes it as ASCII with '.' as the decimal point (no '+' signs, which
// from_chars refuses). Returns false on a syntax error; expNegative tells the exponent's sign.
// Dots: how a '.' that is not the separator is read (the decimal rule's thousands and decimal dots).
enum class Dots { Plain, Drop, AsSeparator };

template <class Out>
bool ToAsciiFloat(std::wstring_view s, wchar_t sep, Dots dots, Out &buf, bool &expNegative) {
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == L' ') ++i;
  while (n > i && s[n - 1] == L' ') --n;
  if (i < n && (s[i] == L'+' || s[i] == L'-')) {
    if (s[i] == L'-') buf.push_back('-');
    ++i;
  }
  std::size_t digits = 0;
  bool sepSeen = false;
  for (; i < n; ++i) {
    wchar_t c = s[i];
    if (c == L'.' && dots != Dots::Plain) {
      if (dots == Dots::Drop) continue;
      c = sep;
    }
    if (c >= L'0' && c <= L'9') {
      buf.push_back(static_cast<char>(c));
      ++digits;
    } else if (c == sep && !sepSeen) {
      buf.push_back('.');
      sepSeen = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  expNegative = false;
  if (i < n && (s[i] == L'e' || s[i] == L'E')) {
    buf.push_back('e');
    ++i;
    if (i < n && (s[i] == L'+' || s[i] == L'-')) {
      if (s[i] == L'-') {
        buf.push_back('-');
        expNegative = true;
      }
      ++i;
    }
    std::size_t expDigits = 0;
    for (; i < n && s[i] >= L'0' && s[i] <= L'9'; ++i, ++expDigits) buf.push_back(static_cast<char>(s[i]));
    if (expDigits == 0) return false;
  }
  return i == n;
}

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

bool ConvertFloat(std::wstring_view s, wchar_t decimalSeparator, Dots dots, double &out) {
  AsciiBuffer buf;
  bool expNegative = false;
  if (!ToAsciiFloat(s, decimalSeparator, dots, buf, expNegative)) return false;
  const char *first = buf.data();
  double v = 0;
  const auto r = std::from_chars(first, first + buf.size, v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    if (!expNegative) return false;
    out = (first[0] == '-') ? -0.0 : 0.0;
    return true;
  }
  if (r.ec != std::errc() || r.ptr != first + buf.size) return false;
  out = v;
  return true;
}

}  // namespace

bool TryStrToInt(std::wstring_view s, std::int32_t &out) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n && s[i] == L' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == L'+' || s[i] == L'-')) negative = s[i++] == L'-';
  if (i >= n) return false;
  bool hex = false;
  if (s[i] == L'$' || s[i] == L'x' || s[i] == L'X') {
    hex = true;
    ++i;
  } else if (s[i] == L'0' && i + 1 < n && (s[i + 1] == L'x' || s[i + 1] == L'X')) {
    hex = true;
    i += 2;
  }
  if (i >= n) return false;
  std::uint64_t v = 0;
  if (hex) {
    for (; i < n; ++i) {
      const int d = HexDigit(s[i]);
      if (d < 0) return false;
      v = v * 16 + static_cast<unsigned>(d);
      if (v > 0xFFFFFFFFull) return false;
    }
    std::uint32_t u = static_cast<std::uint32_t>(v);
    if (negative) u = 0u - u;
    out = static_cast<std::int32_t>(u);
    return true;
  }
  const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
  for (; i < n; ++i) {
    const wchar_t c = s[i];
    if (c < L'0' || c > L'9') return false;
    v = v * 10 + static_cast<unsigned>(c - L'0');
    if (v > limit) return false;
  }
  out = negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v)) : static_cast<std::int32_t>(v);
  return true;
}

bool TryTextToFloat(std::wstring_view s, wchar_t decimalSeparator, double &out) {
  return ConvertFloat(s, decimalSeparator, Dots::Plain, out);
}

double DecimalRule(std::wstring_view trimmed) {
  if (trimmed.empty()) return 0.0;
  Dots dots = Dots::Plain;
  if (trimmed.find(L'.') != std::wstring_view::npos)
    dots = trimmed.find(L',') != std::wstring_view::npos ? Dots::Drop : Dots::AsSeparator;
  double v = 0.0;
  return ConvertFloat(trimmed, L',', dots, v) ? v : 0.0;
}

}  // namespace core::text
