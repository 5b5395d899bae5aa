#include "core/xlsx/Xml.h"

#include <cstring>

#include "core/Exception.h"
#include "core/text/Utf.h"

namespace core::xlsx {

namespace {

using core::text::AppendUtf8;

void AppendEscaped(std::string &out, char32_t c, bool attribute) {
  switch (c) {
    case U'&': out += "&amp;"; return;
    case U'<': out += "&lt;"; return;
    case U'>': out += "&gt;"; return;
    case U'\r': out += "&#13;"; return;
    case U'"':
      if (attribute) {
        out += "&quot;";
        return;
      }
      break;
    case U'\t':
      if (attribute) {
        out += "&#9;";
        return;
      }
      break;
    case U'\n':
      if (attribute) {
        out += "&#10;";
        return;
      }
      break;
    default:
      break;
  }
  if (IsXmlChar(c)) AppendUtf8(out, c);
}

void AppendWide(std::string &out, std::wstring_view text, bool attribute) {
  for (std::size_t i = 0; i < text.size();) AppendEscaped(out, core::text::NextCodePoint(text, i), attribute);
}

bool IsNameChar(char c) {
  return c != '>' && c != '/' && c != '=' && c != '<' && c != '"' && c != '\'' && c != '?' &&
         static_cast<unsigned char>(c) > ' ';
}

}  // namespace

bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

void AppendXmlText(std::string &out, std::wstring_view text) { AppendWide(out, text, false); }
void AppendXmlAttribute(std::string &out, std::wstring_view text) { AppendWide(out, text, true); }

// ---------------------------------------------------------------------------------------------------

void XmlReader::Fail(const char *what) const {
  throw core::Exception(L"Invalid XML at byte " + std::to_wstring(pos_) + L": " + core::text::Utf8ToWide(what));
}

std::string_view XmlReader::LocalName() const {
  const std::size_t colon = name_.find(':');
  return colon == std::string_view::npos ? name_ : name_.substr(colon + 1);
}

void XmlReader::AppendDecoded(std::string &out, std::string_view raw) const {
  for (std::size_t i = 0; i < raw.size();) {
    const char c = raw[i];
    if (c != '&') {
      out.push_back(c);
      ++i;
      continue;
    }
    const std::size_t semi = raw.find(';', i);
    if (semi == std::string_view::npos) Fail("unterminated reference");
    const std::string_view ref = raw.substr(i + 1, semi - i - 1);
    if (ref == "amp") out.push_back('&');
    else if (ref == "lt") out.push_back('<');
    else if (ref == "gt") out.push_back('>');
    else if (ref == "quot") out.push_back('"');
    else if (ref == "apos") out.push_back('\'');
    else if (ref.size() > 1 && ref[0] == '#') {
      char32_t value = 0;
      const bool hex = ref[1] == 'x';
      const std::string_view digits = ref.substr(hex ? 2 : 1);
      if (digits.empty() || digits.size() > 8) Fail("bad character reference");
      for (char d : digits) {
        int v;
        if (d >= '0' && d <= '9') v = d - '0';
        else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
        else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
        else Fail("bad character reference");
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(v);
      }
      if (!IsXmlChar(value)) Fail("character reference to an invalid character");
      AppendUtf8(out, value);
    } else {
      Fail("unknown entity");
    }
    i = semi + 1;
  }
}

void XmlReader::ReadTag() {
  // pos_ is just after '<'.
  std::size_t p = pos_;
  const bool closing = p < xml_.size() && xml_[p] == '/';
  if (closing) ++p;
  const std::size_t nameStart = p;
  while (p < xml_.size() && IsNameChar(xml_[p])) ++p;
  if (p == nameStart) Fail("missing element name");
  name_ = xml_.substr(nameStart, p - nameStart);
  attributes_.clear();
  bool selfClosing = false;
  for (;;) {
    while (p < xml_.size() && static_cast<unsigned char>(xml_[p]) <= ' ') ++p;
    if (p >= xml_.size()) Fail("unterminated tag");
    if (xml_[p] == '>') {
      ++p;
      break;
    }
    if (!closing && xml_[p] == '/' && p + 1 < xml_.size() && xml_[p + 1] == '>') {
      selfClosing = true;
      p += 2;
      break;
    }
    if (closing) Fail("bad end tag");
    const std::size_t attrStart = p;
    while (p < xml_.size() && IsNameChar(xml_[p])) ++p;
    if (p == attrStart) Fail("bad attribute");
    const std::string_view attrName = xml_.substr(attrStart, p - attrStart);
    while (p < xml_.size() && static_cast<unsigned char>(xml_[p]) <= ' ') ++p;
    if (p >= xml_.size() || xml_[p] != '=') Fail("attribute without value");
    ++p;
    while (p < xml_.size() && static_cast<unsigned char>(xml_[p]) <= ' ') ++p;
    if (p >= xml_.size() || (xml_[p] != '"' && xml_[p] != '\'')) Fail("unquoted attribute value");
    const char quote = xml_[p++];
    const std::size_t end = xml_.find(quote, p);
    if (end == std::string_view::npos) Fail("unterminated attribute value");
    attributes_.emplace_back(attrName, xml_.substr(p, end - p));
    p = end + 1;
  }
  pos_ = p;
  if (closing) {
    if (open_.empty() || open_.back() != name_) Fail("mismatched end tag");
    open_.pop_back();
    --depth_;
    node_ = Node::EndElement;
  } else {
    open_.push_back(name_);
    ++depth_;
    node_ = Node::StartElement;
    pendingEnd_ = selfClosing;
  }
}

XmlReader::Node XmlReader::Next() {
  if (pendingEnd_) {
    pendingEnd_ = false;
    open_.pop_back();
    --depth_;
    node_ = Node::EndElement;
    return node_;
  }
  text_.clear();
  for (;;) {
    if (pos_ >= xml_.size()) {
      if (!open_.empty()) Fail("unexpected end of document");
      node_ = Node::End;
      return node_;
    }
    if (xml_[pos_] != '<') {
      const std::size_t lt = xml_.find('<', pos_);
      const std::size_t end = lt == std::string_view::npos ? xml_.size() : lt;
      AppendDecoded(text_, xml_.substr(pos_, end - pos_));
      pos_ = end;
      if (open_.empty()) {
        // Outside the root only blanks are allowed.
        for (char c : text_)
          if (static_cast<unsigned char>(c) > ' ') Fail("text outside the root element");
        text_.clear();
        continue;
      }
      node_ = Node::Text;
      return node_;
    }
    const std::string_view rest = xml_.substr(pos_);
    if (rest.substr(0, 4) == "<!--") {
      const std::size_t end = xml_.find("-->", pos_ + 4);
      if (end == std::string_view::npos) Fail("unterminated comment");
      pos_ = end + 3;
    } else if (rest.substr(0, 9) == "<![CDATA[") {
      const std::size_t end = xml_.find("]]>", pos_ + 9);
      if (end == std::string_view::npos) Fail("unterminated CDATA section");
      if (open_.empty()) Fail("CDATA outside the root element");
      text_.assign(xml_.substr(pos_ + 9, end - pos_ - 9));
      pos_ = end + 3;
      node_ = Node::Text;
      return node_;
    } else if (rest.substr(0, 2) == "<?") {
      const std::size_t end = xml_.find("?>", pos_ + 2);
      if (end == std::string_view::npos) Fail("unterminated processing instruction");
      pos_ = end + 2;
    } else if (rest.substr(0, 2) == "<!") {
      const std::size_t end = xml_.find('>', pos_ + 2);
      if (end == std::string_view::npos) Fail("unterminated declaration");
      pos_ = end + 1;
    } else {
      ++pos_;
      ReadTag();
      return node_;
    }
  }
}

bool XmlReader::Attribute(std::string_view name, std::string &value) const {
  value.clear();
  for (const auto &[n, raw] : attributes_) {
    if (n == name) {
      AppendDecoded(value, raw);
      return true;
    }
  }
  return false;
}

std::string XmlReader::Attribute(std::string_view name) const {
  std::string value;
  Attribute(name, value);
  return value;
}

std::string XmlReader::ReadElementText() {
  const int depth = depth_;
  std::string out;
  while (Next() != Node::End) {
    if (node_ == Node::Text) out += text_;
    if (node_ == Node::EndElement && depth_ < depth) return out;
  }
  Fail("unexpected end of document");
}

void XmlReader::Skip() {
  const int depth = depth_;
  while (Next() != Node::End)
    if (node_ == Node::EndElement && depth_ < depth) return;
  Fail("unexpected end of document");
}

}  // namespace core::xlsx
