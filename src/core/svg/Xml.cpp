#include "core/svg/Xml.h"

#include <algorithm>
#include <cstdint>

namespace core::svg {

const std::string *XmlElement::Attribute(std::string_view attributeName) const {
  for (const auto &[key, value] : attributes)
    if (key == attributeName) return &value;
  return nullptr;
}

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == ':' || c == '-' || c == '.';
}

std::string LocalName(std::string_view name) {
  const size_t colon = name.rfind(':');
  return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

void AppendUtf8(std::string &out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Resolves one reference that starts at text[pos] == '&'; false when it is none of the five named
// ones or a valid character reference.
bool ReadReference(std::string_view text, size_t &pos, std::string &out) {
  const size_t end = text.find(';', pos);
  if (end == std::string_view::npos || end - pos > 12) return false;
  const std::string_view body = text.substr(pos + 1, end - pos - 1);
  static constexpr std::pair<std::string_view, char> kNamed[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  for (const auto &[name, ch] : kNamed) {
    if (body == name) {
      out += ch;
      pos = end + 1;
      return true;
    }
  }
  if (body.size() < 2 || body[0] != '#') return false;
  const bool hex = body[1] == 'x';
  const std::string_view digits = body.substr(hex ? 2 : 1);
  if (digits.empty()) return false;
  uint32_t code = 0;
  for (char c : digits) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return false;
    code = code * (hex ? 16 : 10) + static_cast<uint32_t>(d);
    if (code > 0x10FFFF) return false;
  }
  if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return false;
  AppendUtf8(out, code);
  pos = end + 1;
  return true;
}

bool HasDuplicateName(const std::vector<std::pair<std::string, std::string>> &attributes) {
  std::vector<std::string_view> names;
  names.reserve(attributes.size());
  for (const auto &attribute : attributes) names.push_back(attribute.first);
  std::sort(names.begin(), names.end());
  return std::adjacent_find(names.begin(), names.end()) != names.end();
}

class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  std::optional<XmlElement> Document() {
    // Control characters other than blanks are no XML text anywhere (binary data ends here).
    for (char c : s_)
      if (static_cast<unsigned char>(c) < 0x20 && !IsSpace(c)) return std::nullopt;
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    if (!SkipMisc()) return std::nullopt;
    if (!At("<")) return std::nullopt;
    XmlElement root;
    if (!Element(root, 1)) return std::nullopt;
    if (!SkipMisc() || pos_ != s_.size()) return std::nullopt;
    return root;
  }

 private:
  bool At(std::string_view token) const { return s_.substr(pos_, token.size()) == token; }

  void SkipSpace() {
    while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
  }

  // Moves past the next occurrence of the terminator; false when there is none.
  bool SkipPast(std::string_view terminator) {
    const size_t end = s_.find(terminator, pos_);
    if (end == std::string_view::npos) return false;
    pos_ = end + terminator.size();
    return true;
  }

  // Comments, processing instructions and a document type declaration, with blanks between them.
  bool SkipMisc() {
    for (;;) {
      SkipSpace();
      if (At("<!--")) {
        if (!SkipPast("-->")) return false;
      } else if (At("<?")) {
        if (!SkipPast("?>")) return false;
      } else if (At("<!DOCTYPE")) {
        if (!SkipDoctype()) return false;
      } else {
        return true;
      }
    }
  }

  bool SkipDoctype() {
    int brackets = 0;
    for (pos_ += 9; pos_ < s_.size(); ++pos_) {
      const char c = s_[pos_];
      if (c == '[') ++brackets;
      else if (c == ']') --brackets;
      else if (c == '>' && brackets <= 0) {
        ++pos_;
        return true;
      }
    }
    return false;
  }

  bool Name(std::string &out) {
    const size_t start = pos_;
    while (pos_ < s_.size() && IsNameChar(s_[pos_])) ++pos_;
    if (pos_ == start) return false;
    out.assign(s_.substr(start, pos_ - start));
    return true;
  }

  bool AttributeValue(std::string &out) {
    if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) return false;
    const char quote = s_[pos_++];
    while (pos_ < s_.size() && s_[pos_] != quote) {
      const char c = s_[pos_];
      if (c == '<') return false;
      if (c == '&') {
        if (!ReadReference(s_, pos_, out)) return false;
        continue;
      }
      out += IsSpace(c) ? ' ' : c;  // attribute-value normalisation
      ++pos_;
    }
    if (pos_ >= s_.size()) return false;
    ++pos_;
    return true;
  }

  // Reads an element that starts at '<'; depth counts the element itself.
  bool Element(XmlElement &element, int depth) {
    if (depth > kMaxXmlDepth) return false;
    ++pos_;
    std::string qualified;
    if (!Name(qualified)) return false;
    element.name = LocalName(qualified);
    bool empty = false;
    for (;;) {
      const size_t before = pos_;
      SkipSpace();
      if (At("/>")) {
        pos_ += 2;
        empty = true;
        break;
      }
      if (At(">")) {
        ++pos_;
        break;
      }
      if (pos_ == before) return false;  // attributes are separated by blanks
      std::string key, value;
      if (!Name(key)) return false;
      SkipSpace();
      if (!At("=")) return false;
      ++pos_;
      SkipSpace();
      if (!AttributeValue(value)) return false;
      element.attributes.emplace_back(std::move(key), std::move(value));
    }
    if (HasDuplicateName(element.attributes)) return false;
    return empty || Content(element, qualified, depth);
  }

  bool Content(XmlElement &element, const std::string &qualified, int depth) {
    for (;;) {
      if (pos_ >= s_.size()) return false;
      const char c = s_[pos_];
      if (c == '&') {
        std::string ignored;
        if (!ReadReference(s_, pos_, ignored)) return false;
      } else if (c != '<') {
        ++pos_;
      } else if (At("</")) {
        pos_ += 2;
        std::string closing;
        if (!Name(closing) || closing != qualified) return false;
        SkipSpace();
        if (!At(">")) return false;
        ++pos_;
        return true;
      } else if (At("<!--")) {
        if (!SkipPast("-->")) return false;
      } else if (At("<![CDATA[")) {
        if (!SkipPast("]]>")) return false;
      } else if (At("<?")) {
        if (!SkipPast("?>")) return false;
      } else {
        element.children.emplace_back();
        if (!Element(element.children.back(), depth + 1)) return false;
      }
    }
  }

  std::string_view s_;
  size_t pos_ = 0;
};

}  // namespace

std::optional<XmlElement> ParseXml(std::string_view text) { return Reader(text).Document(); }

}  // namespace core::svg
