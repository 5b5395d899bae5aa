// The XML the package parts need: escaping text for element content and attribute values (as UTF-8,
// leaving out characters that XML 1.0 cannot carry), and a small pull reader for the parts that we
// write ourselves. The reader knows elements, attributes, character data, CDATA sections, comments,
// processing instructions and the predefined and numeric character references; it does not read
// DTDs. Malformed input throws core::Exception.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core::xlsx {

// Whether XML 1.0 allows the code point in a document (TAB, LF, CR, U+0020-U+D7FF, U+E000-U+FFFD,
// U+10000-U+10FFFF).
bool IsXmlChar(char32_t c);

// Appends text as UTF-8 with &, <, > escaped (and " in attribute values); characters XML cannot
// carry are left out, CR is written as a character reference so that a reader keeps it, and in
// attribute values TAB and LF are written as references too.
void AppendXmlText(std::string &out, std::wstring_view text);
void AppendXmlAttribute(std::string &out, std::wstring_view text);

class XmlReader {
 public:
  enum class Node { StartElement, EndElement, Text, End };

  explicit XmlReader(std::string_view xml) : xml_(xml) {}

  // Moves to the next node: a start tag (an empty-element tag gives a start and an end), an end
  // tag, a run of character data, or the end of the document. Comments, processing instructions
  // and the document type are skipped.
  Node Next();
  Node Current() const { return node_; }
  // The element's name with its prefix ("x:c" stays "x:c"), for start and end nodes.
  std::string_view Name() const { return name_; }
  // The name without a prefix.
  std::string_view LocalName() const;
  // An attribute of the current start element, decoded; empty and false when missing.
  bool Attribute(std::string_view name, std::string &value) const;
  std::string Attribute(std::string_view name) const;
  // The character data of the current text node, decoded (UTF-8).
  const std::string &Text() const { return text_; }
  // Reads the text content of the current start element up to its end tag (nested elements' text
  // included) and leaves the reader on that end tag.
  std::string ReadElementText();
  // Skips the current start element with everything in it.
  void Skip();
  int Depth() const { return depth_; }

 private:
  std::string_view xml_;
  std::size_t pos_ = 0;
  Node node_ = Node::End;
  std::string_view name_;
  std::vector<std::pair<std::string_view, std::string_view>> attributes_;  // raw values
  std::string text_;
  bool pendingEnd_ = false;
  int depth_ = 0;
  std::vector<std::string_view> open_;

  [[noreturn]] void Fail(const char *what) const;
  void ReadTag();
  void AppendDecoded(std::string &out, std::string_view raw) const;
};

}  // namespace core::xlsx
