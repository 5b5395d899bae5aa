#include "core/svg/Values.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace core::svg {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

Matrix Matrix::Rotate(double degrees) {
  const double r = Radians(degrees);
  const double cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::SkewX(double degrees) { return {1, 0, std::tan(Radians(degrees)), 1, 0, 0}; }
Matrix Matrix::SkewY(double degrees) { return {1, std::tan(Radians(degrees)), 0, 1, 0, 0}; }

Matrix Matrix::Then(const Matrix &n) const {
  return {a * n.a + c * n.b, b * n.a + d * n.b, a * n.c + c * n.d,
          b * n.c + d * n.d, a * n.e + c * n.f + e, b * n.e + d * n.f + f};
}

std::optional<double> ScanNumber(std::string_view text, size_t &pos) {
  size_t i = pos;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
  }
  if (!digits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  // from_chars takes no '+' and is independent of the C locale's decimal separator.
  const std::string_view number = text.substr(text[pos] == '+' ? pos + 1 : pos, i - (text[pos] == '+' ? pos + 1 : pos));
  double value = 0;
  const char *last = number.data() + number.size();
  const auto [end, error] = std::from_chars(number.data(), last, value);
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  pos = i;
  return value;
}

void SkipSeparator(std::string_view text, size_t &pos) {
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  if (pos < text.size() && text[pos] == ',') {
    ++pos;
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
  }
}

std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  size_t pos = 0;
  const auto value = ScanNumber(text, pos);
  if (!value || pos != text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseLength(std::string_view text) {
  text = Trim(text);
  if (text.size() > 2 && EqualsNoCase(text.substr(text.size() - 2), "px")) text.remove_suffix(2);
  return ParseNumber(text);
}

std::optional<std::vector<double>> ParseNumberList(std::string_view text) {
  std::vector<double> values;
  size_t pos = 0;
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  while (pos < text.size()) {
    const auto value = ScanNumber(text, pos);
    if (!value) return std::nullopt;
    values.push_back(*value);
    SkipSeparator(text, pos);
  }
  return values;
}

namespace {

struct NamedColor {
  std::string_view name;
  Rgb rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0}},        {"white", {255, 255, 255}}, {"red", {255, 0, 0}},
    {"lime", {0, 255, 0}},       {"green", {0, 128, 0}},     {"blue", {0, 0, 255}},
    {"yellow", {255, 255, 0}},   {"cyan", {0, 255, 255}},    {"aqua", {0, 255, 255}},
    {"magenta", {255, 0, 255}},  {"fuchsia", {255, 0, 255}}, {"gray", {128, 128, 128}},
    {"grey", {128, 128, 128}},   {"silver", {192, 192, 192}}, {"maroon", {128, 0, 0}},
    {"olive", {128, 128, 0}},    {"navy", {0, 0, 128}},      {"purple", {128, 0, 128}},
    {"teal", {0, 128, 128}},     {"orange", {255, 165, 0}},  {"darkgray", {169, 169, 169}},
    {"darkgrey", {169, 169, 169}}, {"lightgray", {211, 211, 211}}, {"lightgrey", {211, 211, 211}},
    {"brown", {165, 42, 42}},    {"gold", {255, 215, 0}},    {"pink", {255, 192, 203}},
};

int Hex(char c) {
  if (IsDigit(c)) return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Rgb> ParseHex(std::string_view digits) {
  int v[6];
  if (digits.size() != 3 && digits.size() != 6) return std::nullopt;
  for (size_t i = 0; i < digits.size(); ++i)
    if ((v[i] = Hex(digits[i])) < 0) return std::nullopt;
  if (digits.size() == 3)
    return Rgb{static_cast<uint8_t>(v[0] * 17), static_cast<uint8_t>(v[1] * 17), static_cast<uint8_t>(v[2] * 17)};
  return Rgb{static_cast<uint8_t>(v[0] * 16 + v[1]), static_cast<uint8_t>(v[2] * 16 + v[3]),
             static_cast<uint8_t>(v[4] * 16 + v[5])};
}

uint8_t Channel(double value) {
  if (!(value > 0)) return 0;
  if (value >= 255) return 255;
  return static_cast<uint8_t>(std::lround(value));
}

// "rgb(" already matched; the text is what lies between the parentheses.
std::optional<Rgb> ParseRgbArguments(std::string_view inside) {
  double channels[3];
  size_t pos = 0;
  for (int i = 0; i < 3; ++i) {
    while (pos < inside.size() && IsSpace(inside[pos])) ++pos;
    const auto value = ScanNumber(inside, pos);
    if (!value) return std::nullopt;
    channels[i] = *value;
    if (pos < inside.size() && inside[pos] == '%') {
      channels[i] = *value * 255.0 / 100.0;
      ++pos;
    }
    if (i < 2) {
      while (pos < inside.size() && IsSpace(inside[pos])) ++pos;
      if (pos >= inside.size() || inside[pos] != ',') return std::nullopt;
      ++pos;
    }
  }
  if (!Trim(inside.substr(pos)).empty()) return std::nullopt;
  return Rgb{Channel(channels[0]), Channel(channels[1]), Channel(channels[2])};
}

std::optional<Paint> ColorPaint(std::optional<Rgb> rgb) {
  if (!rgb) return std::nullopt;
  return Paint{Paint::Kind::Color, *rgb};
}

}  // namespace

std::optional<Paint> ParsePaint(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  if (EqualsNoCase(text, "none") || EqualsNoCase(text, "transparent")) return Paint{};
  if (EqualsNoCase(text, "currentColor")) return Paint{Paint::Kind::CurrentColor, {}};
  if (text.size() > 4 && EqualsNoCase(text.substr(0, 4), "url(")) {
    const size_t close = text.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view fallback = Trim(text.substr(close + 1));
    if (fallback.empty()) return Paint{};
    // The fallback is a colour, never a further reference (which also keeps this one level deep).
    if (fallback.size() > 4 && EqualsNoCase(fallback.substr(0, 4), "url(")) return std::nullopt;
    return ParsePaint(fallback);
  }
  if (text[0] == '#') return ColorPaint(ParseHex(text.substr(1)));
  if (text.size() > 4 && EqualsNoCase(text.substr(0, 4), "rgb(") && text.back() == ')')
    return ColorPaint(ParseRgbArguments(text.substr(4, text.size() - 5)));
  for (const NamedColor &named : kNamedColors)
    if (EqualsNoCase(text, named.name)) return Paint{Paint::Kind::Color, named.rgb};
  return std::nullopt;
}

std::optional<Matrix> ParseTransform(std::string_view text) {
  Matrix result;
  size_t pos = 0;
  for (;;) {
    SkipSeparator(text, pos);
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    if (pos >= text.size()) return result;
    const size_t nameStart = pos;
    while (pos < text.size() && ((text[pos] >= 'a' && text[pos] <= 'z') || (text[pos] >= 'A' && text[pos] <= 'Z')))
      ++pos;
    const std::string_view name = text.substr(nameStart, pos - nameStart);
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    if (pos >= text.size() || text[pos] != '(') return std::nullopt;
    const size_t close = text.find(')', pos);
    if (close == std::string_view::npos) return std::nullopt;
    const auto args = ParseNumberList(text.substr(pos + 1, close - pos - 1));
    pos = close + 1;
    if (!args) return std::nullopt;
    const std::vector<double> &v = *args;
    const size_t n = v.size();
    Matrix m;
    if (name == "matrix" && n == 6) {
      m = {v[0], v[1], v[2], v[3], v[4], v[5]};
    } else if (name == "translate" && (n == 1 || n == 2)) {
      m = Matrix::Translate(v[0], n == 2 ? v[1] : 0);
    } else if (name == "scale" && (n == 1 || n == 2)) {
      m = Matrix::Scale(v[0], n == 2 ? v[1] : v[0]);
    } else if (name == "rotate" && (n == 1 || n == 3)) {
      m = Matrix::Rotate(v[0]);
      if (n == 3) m = Matrix::Translate(v[1], v[2]).Then(m).Then(Matrix::Translate(-v[1], -v[2]));
    } else if (name == "skewX" && n == 1) {
      m = Matrix::SkewX(v[0]);
    } else if (name == "skewY" && n == 1) {
      m = Matrix::SkewY(v[0]);
    } else {
      return std::nullopt;
    }
    result = result.Then(m);
  }
}

}  // namespace core::svg
