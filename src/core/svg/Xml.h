// A small, strict reader of XML documents, enough for vector-image files: elements and their
// attributes form a tree; text, comments, processing instructions, CDATA sections and the document
// type declaration are read over and dropped.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core::svg {

struct XmlElement {
  std::string name;  // the local name: a prefix such as "svg:" is dropped
  // Names as written ("xlink:href" keeps its prefix, so attributes of other vocabularies never pass
  // for plain ones); values with references resolved.
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;

  // The value of the attribute of that name (exact case), or null.
  const std::string *Attribute(std::string_view attributeName) const;
};

// Elements nested deeper than this make the document unreadable rather than exhaust the stack.
inline constexpr int kMaxXmlDepth = 64;

// Reads a UTF-8 document (an optional byte-order mark first). Nothing when the text is not
// well-formed: no root element, unclosed or mismatched tags, a stray '<' or '&', an attribute twice,
// text outside the root element, a control character other than
// tab, CR and LF, or nesting deeper than kMaxXmlDepth.
std::optional<XmlElement> ParseXml(std::string_view text);

}  // namespace core::svg
