/*
 * Turns doubles into display text in two ways: a general shortest form, and a form driven by a
 * format string split into sections. Both start from DecimalDigits, which reads the value's 15
 * significant digits out of printf's %.14e output, so all rounding works on those decimal digits
 * and not on the binary value. FormatNumber splits the format into sections and parses each one
 * into a Section of placeholder counts and literal text. FormatAbs then renders the absolute value
 * through RoundDigits, AppendInteger and AppendFraction. The sign and the section used are chosen
 * afterwards, from whether the result shows as zero.
 */
#include "core/data/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace core {
namespace {

// The decimal digits of |value| rounded to 15 significant digits: digits "d0 d1 ... d14" with the
// decimal point after position exponent + 1.
struct Digits {
  std::string digits;  // no leading zeros unless the value is 0
  int pointPos = 0;    // number of digits before the decimal point (may be <= 0 or > size)
};

// Example: 1234.5 prints as 1.23450000000000e+03, which gives digits "12345" once the trailing
// zeros are dropped, with pointPos 4; 0.00123 gives "123" with pointPos -2. The sign is dropped
// here, and callers add it.
Digits DecimalDigits(double value) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  Digits d;
  const char *p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  d.pointPos = exponent + 1;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits == "0") d.pointPos = 1;
  return d;
}

// Rounds half away from zero to `decimals` digits after the point; returns integer and fraction
// digit strings (integer without leading zeros, possibly empty).
void RoundDigits(const Digits &d, int decimals, std::string &intPart, std::string &fracPart) {
  // Work on a digit string covering [min(pointPos,0) .. pointPos + decimals).
  std::string all;
  int point = d.pointPos;
  // A value below 0.1 gets its leading zeros written out, so position 0 is the first digit after
  // the point: pointPos -2 and "123" become "00123".
  if (point < 0) {
    all.assign(static_cast<size_t>(-point), '0');
    all += d.digits;
    point = 0;
  } else {
    all = d.digits;
  }
  // keep is the number of digits that survive; the string is padded with zeros when the value has
  // fewer digits than the format asks for.
  const int keep = point + decimals;
  if (static_cast<int>(all.size()) < keep) all.append(static_cast<size_t>(keep - static_cast<int>(all.size())), '0');
  // Only the first dropped digit decides. 2.675 to 2 decimals has digits "2675" and keep 3, and
  // the '5' rounds "267" up to "268".
  bool carry = keep < static_cast<int>(all.size()) && all[static_cast<size_t>(keep)] >= '5';
  all.resize(static_cast<size_t>(keep));
  for (int i = keep - 1; carry && i >= 0; --i) {
    if (all[static_cast<size_t>(i)] == '9') {
      all[static_cast<size_t>(i)] = '0';
    } else {
      ++all[static_cast<size_t>(i)];
      carry = false;
    }
  }
  // A carry out of every digit adds a leading 1 and moves the point right: 9.99 to one decimal
  // turns "99" into "00" and gives "10" and "0"; 0.7 to no decimals has keep 0 and gives "1".
  if (carry) {
    all.insert(all.begin(), '1');
    ++point;
  }
  // intPart can end up empty (0.5 to one decimal gives "" and "5"); AppendInteger then pads it to
  // the format's required zeros.
  intPart = all.substr(0, static_cast<size_t>(point));
  fracPart = all.substr(static_cast<size_t>(point));
  size_t lead = 0;
  while (lead < intPart.size() && intPart[lead] == '0') ++lead;
  intPart.erase(0, lead);
}

// One parsed section. Literal text before the first placeholder goes to prefix, and later literals
// go to suffix; fracZeros counts fraction digits that are always shown, and fracHashes the extra
// ones shown only when not zero.
struct Section {
  std::wstring prefix, suffix;
  int intZeros = 0;  // "0" placeholders before the point
  int fracZeros = 0, fracHashes = 0;
  bool thousands = false;
  bool scientific = false;
  bool expPlus = false;
  int expDigits = 0;
  bool hasPlaceholder = false;
};

// Splits at each ';' outside quotes and keeps the quotes so ParseSection can still see literals.
// There is always at least one section; ";;" gives empty sections, which FormatNumber treats as
// missing.
std::vector<std::wstring> SplitSections(std::wstring_view format) {
  std::vector<std::wstring> out(1);
  wchar_t quote = 0;
  for (wchar_t c : format) {
    if (quote) {
      if (c == quote) quote = 0;
      out.back().push_back(c);
    } else if (c == L'"' || c == L'\'') {
      quote = c;
      out.back().push_back(c);
    } else if (c == L';') {
      out.emplace_back();
    } else {
      out.back().push_back(c);
    }
  }
  return out;
}

Section ParseSection(const std::wstring &text) {
  Section s;
  bool afterPoint = false;
  wchar_t quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    // Literals go to the prefix until the first digit placeholder or point has been seen, and to
    // the suffix after that.
    std::wstring &lit = s.hasPlaceholder ? s.suffix : s.prefix;
    if (quote) {
      if (c == quote) quote = 0;
      else lit.push_back(c);
      continue;
    }
    if (c == L'"' || c == L'\'') {
      quote = c;
    } else if (c == L'0' || c == L'#') {
      s.hasPlaceholder = true;
      if (afterPoint) {
        // A '0' after '#' makes the hashes before it required too: "0.#0" gives fracZeros 2 and
        // fracHashes 0.
        if (c == L'0') s.fracZeros += 1 + s.fracHashes, s.fracHashes = 0;
        else ++s.fracHashes;
      } else if (c == L'0') {
        // A '#' before the point only marks a placeholder, because AppendInteger prints every
        // integer digit anyway.
        ++s.intZeros;
      }
    } else if (c == L'.' && !afterPoint && !s.scientific) {
      afterPoint = true;
      s.hasPlaceholder = true;
    } else if (c == L',' && !afterPoint) {
      s.thousands = true;
    } else if ((c == L'E' || c == L'e') && s.hasPlaceholder && i + 1 < text.size() &&
               (text[i + 1] == L'+' || text[i + 1] == L'-')) {
      s.scientific = true;
      s.expPlus = text[i + 1] == L'+';
      // Skips the E and its sign and counts the exponent's '0's, then steps back one because the
      // for loop advances i again.
      i += 2;
      while (i < text.size() && text[i] == L'0') ++s.expDigits, ++i;
      --i;
    } else {
      lit.push_back(c);
    }
  }
  return s;
}

// Pads to intZeros digits, then puts a separator before each digit that has a multiple of three
// digits after it: "1234567" gives 1,234,567.
void AppendInteger(std::wstring &out, const std::string &digits, const Section &s, wchar_t thousand) {
  std::string d = digits;
  if (static_cast<int>(d.size()) < s.intZeros) d.insert(0, static_cast<size_t>(s.intZeros) - d.size(), '0');
  for (size_t i = 0; i < d.size(); ++i) {
    if (s.thousands && i > 0 && (d.size() - i) % 3 == 0) out.push_back(thousand);
    out.push_back(static_cast<wchar_t>(d[i]));
  }
}

// Trims trailing zeros only from the optional '#' positions: with fracZeros 1, "500" gives ".5".
// An all-zero optional fraction drops the decimal separator too.
void AppendFraction(std::wstring &out, std::string frac, const Section &s, wchar_t decimal) {
  while (static_cast<int>(frac.size()) > s.fracZeros && !frac.empty() && frac.back() == '0') frac.pop_back();
  if (frac.empty()) return;
  out.push_back(decimal);
  for (char c : frac) out.push_back(static_cast<wchar_t>(c));
}

bool AllZero(const std::string &a, const std::string &b) {
  for (char c : a) if (c != '0') return false;
  for (char c : b) if (c != '0') return false;
  return true;
}

// Formats |value| by one section; sets isZero when it shows as zero.
std::wstring FormatAbs(double value, const Section &s, NumberSeparators sep, bool &isZero) {
  std::wstring out = s.prefix;
  if (!s.hasPlaceholder) {  // a format of literal text only shows that text
    // Nothing is rounded here, so zero is judged on the raw value.
    isZero = value == 0;
    return out + s.suffix;
  }
  const int decimals = s.fracZeros + s.fracHashes;
  std::string intPart, fracPart;
  if (s.scientific) {
    Digits d = DecimalDigits(value);
    int exponent = 0;
    if (d.digits != "0") {
      // Moves the point so that intZeros digits (at least one) stand before it, and puts the
      // difference into the exponent: 1234.5 with "0.00E+00" has pointPos 4, so the exponent is 3
      // and the mantissa rounds to 1.23.
      const int intDigits = s.intZeros > 0 ? s.intZeros : 1;
      exponent = d.pointPos - intDigits;
      d.pointPos = intDigits;
    }
    RoundDigits(d, decimals, intPart, fracPart);
    // Rounding can add an integer digit: 9.999 with "0.00E+0" rounds to "10" and "00", which
    // becomes "1", "00" and exponent 1.
    if (static_cast<int>(intPart.size()) > (s.intZeros > 0 ? s.intZeros : 1)) {  // 9.99 -> 10.0
      fracPart.insert(fracPart.begin(), intPart.back());
      fracPart.pop_back();
      intPart.pop_back();
      ++exponent;
    }
    isZero = AllZero(intPart, fracPart);
    AppendInteger(out, intPart, s, sep.Thousand);
    AppendFraction(out, fracPart, s, sep.Decimal);
    out.push_back(L'E');
    // Negative exponents always get a minus; a plus appears only with E+.
    if (exponent < 0) out.push_back(L'-');
    else if (s.expPlus) out.push_back(L'+');
    std::wstring e = std::to_wstring(std::abs(exponent));
    if (static_cast<int>(e.size()) < s.expDigits) e.insert(0, static_cast<size_t>(s.expDigits) - e.size(), L'0');
    out += e;
  } else {
    RoundDigits(DecimalDigits(value), decimals, intPart, fracPart);
    isZero = AllZero(intPart, fracPart);
    AppendInteger(out, intPart, s, sep.Thousand);
    AppendFraction(out, fracPart, s, sep.Decimal);
  }
  out += s.suffix;
  return out;
}

// Rounding to 15 digits can pass the largest double: 1.7976931348623157E308 would show as
// 1.79769313486232E308, which reads back as no number. Such a value is cut off instead of rounded.
void StayFinite(Digits &d) {
  // Only exponents of 308 and above can pass the largest double. The digits are read back as an
  // integer mantissa with an exponent, such as "179769313486232e294", and only an overflow lowers
  // the last digit by one.
  if (d.pointPos < 309) return;
  const std::string text = d.digits + "e" + std::to_string(d.pointPos - static_cast<int>(d.digits.size()));
  double back = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), back).ec != std::errc::result_out_of_range) return;
  --d.digits.back();  // never a '0': trailing zeros are dropped
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
}

}  // namespace

std::wstring GeneralNumberText(double value, wchar_t decimalSeparator) {
  if (std::isnan(value)) return L"NAN";
  if (std::isinf(value)) return value > 0 ? L"INF" : L"-INF";
  if (value == 0) return L"0";
  Digits d = DecimalDigits(value);
  StayFinite(d);
  std::wstring out;
  // The sign is written here because the digits are those of the absolute value.
  if (value < 0) out.push_back(L'-');
  const int exponent = d.pointPos - 1;
  // Exponent 15 and up, or below -4, uses one leading digit: 1.5e-5 gives "1.5E-5".
  if (exponent >= 15 || exponent < -4) {
    out.push_back(static_cast<wchar_t>(d.digits[0]));
    if (d.digits.size() > 1) {
      out.push_back(decimalSeparator);
      for (size_t i = 1; i < d.digits.size(); ++i) out.push_back(static_cast<wchar_t>(d.digits[i]));
    }
    out.push_back(L'E');
    if (exponent < 0) out.push_back(L'-');
    out += std::to_wstring(std::abs(exponent));
    return out;
  }
  // 0.00012 has pointPos -3, so it gets three zeros after "0." and gives "0.00012".
  if (d.pointPos <= 0) {
    out += L"0";
    out.push_back(decimalSeparator);
    out.append(static_cast<size_t>(-d.pointPos), L'0');
    for (char c : d.digits) out.push_back(static_cast<wchar_t>(c));
    return out;
  }
  // Pads with zeros up to the point and writes a separator only when digits remain after it: 1200
  // has digits "12" and pointPos 4, giving "1200".
  for (int i = 0; i < static_cast<int>(d.digits.size()) || i < d.pointPos; ++i) {
    if (i == d.pointPos) out.push_back(decimalSeparator);
    out.push_back(i < static_cast<int>(d.digits.size()) ? static_cast<wchar_t>(d.digits[static_cast<size_t>(i)]) : L'0');
  }
  return out;
}

std::wstring FormatNumber(double value, std::wstring_view format, NumberSeparators separators) {
  if (std::isnan(value)) return L"NAN";
  if (std::isinf(value)) return value > 0 ? L"INF" : L"-INF";
  if (format.empty()) return GeneralNumberText(value, separators.Decimal);
  const std::vector<std::wstring> texts = SplitSections(format);
  const Section first = ParseSection(texts[0]);
  bool isZero = false;
  // A non-empty second section formats a negative value by itself, with no minus added; its own
  // literals carry any sign.
  if (value < 0 && texts.size() > 1 && !texts[1].empty()) {
    const std::wstring out = FormatAbs(value, ParseSection(texts[1]), separators, isZero);
    // When that text shows as zero and a zero section exists, the first section is tried next. The
    // zero section is used only if the first section also shows zero; otherwise the first
    // section's text gets a minus.
    if (!isZero || texts.size() < 3 || texts[2].empty()) return out;
  }
  std::wstring out = FormatAbs(value, first, separators, isZero);
  // A value that shows as zero takes the zero section when there is one, or else the first
  // section's text with no minus: -0.004 with "0.00" gives "0.00".
  if (isZero) {
    if (texts.size() > 2 && !texts[2].empty()) return FormatAbs(0, ParseSection(texts[2]), separators, isZero);
    return out;
  }
  // The minus goes before the prefix: "$0" with -5 gives "-$5".
  if (value < 0) out.insert(0, 1, L'-');
  return out;
}

}  // namespace core
