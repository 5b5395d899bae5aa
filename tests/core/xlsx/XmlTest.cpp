#include "core/xlsx/Xml.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/text/Utf.h"

using namespace core::xlsx;

TEST(XmlEscaping, EscapesMarkupAndDropsWhatXmlCannotCarry) {
  struct Case { std::wstring text; std::string element, attribute; };
  const Case cases[] = {
      {L"a<b>&c", "a&lt;b&gt;&amp;c", "a&lt;b&gt;&amp;c"},
      {L"\"q\" 'a'", "\"q\" 'a'", "&quot;q&quot; 'a'"},
      {L"x\ty\nz\r", "x\ty\nz&#13;", "x&#9;y&#10;z&#13;"},
      {std::wstring(L"\x01\x08\x0B\x1F" L"ok\xFFFE\xFFFF", 8), "ok", "ok"},
      {L"\u00FC\u011F\u0130\u20AC", "\xC3\xBC\xC4\x9F\xC4\xB0\xE2\x82\xAC", "\xC3\xBC\xC4\x9F\xC4\xB0\xE2\x82\xAC"},
  };
  for (const Case &c : cases) {
    std::string element, attribute;
    AppendXmlText(element, c.text);
    EXPECT_EQ(element, c.element);
    AppendXmlAttribute(attribute, c.text);
    EXPECT_EQ(attribute, c.attribute);
  }
  // A character outside the basic plane survives; a lone surrogate (UTF-16 only) is dropped.
  std::wstring astral;
  core::text::AppendCodePoint(astral, U'\U0001F600');
  std::string element;
  AppendXmlText(element, astral);
  EXPECT_EQ(element, "\xF0\x9F\x98\x80");
  if constexpr (sizeof(wchar_t) == 2) {
    element.clear();
    AppendXmlText(element, std::wstring(1, wchar_t(0xD800)) + L"a");
    EXPECT_EQ(element, "a");
  }
}

TEST(XmlReader, ReadsElementsAttributesAndText) {
  const std::string xml =
      "<?xml version=\"1.0\"?>\n<!-- note --><x:root a=\"1 &amp; 2\" b='&#x41;&#66;'>"
      "<e/>text &lt;here&gt;<![CDATA[<raw>]]><x:n k=\"v\">in</x:n></x:root>\n";
  XmlReader r(xml);
  ASSERT_EQ(r.Next(), XmlReader::Node::StartElement);
  EXPECT_EQ(r.Name(), "x:root");
  EXPECT_EQ(r.LocalName(), "root");
  EXPECT_EQ(r.Attribute("a"), "1 & 2");
  EXPECT_EQ(r.Attribute("b"), "AB");
  std::string missing = "x";
  EXPECT_FALSE(r.Attribute("c", missing));
  EXPECT_EQ(missing, "");
  ASSERT_EQ(r.Next(), XmlReader::Node::StartElement);
  EXPECT_EQ(r.Name(), "e");
  ASSERT_EQ(r.Next(), XmlReader::Node::EndElement);
  ASSERT_EQ(r.Next(), XmlReader::Node::Text);
  EXPECT_EQ(r.Text(), "text <here>");
  ASSERT_EQ(r.Next(), XmlReader::Node::Text);
  EXPECT_EQ(r.Text(), "<raw>");
  ASSERT_EQ(r.Next(), XmlReader::Node::StartElement);
  EXPECT_EQ(r.ReadElementText(), "in");
  EXPECT_EQ(r.Current(), XmlReader::Node::EndElement);
  ASSERT_EQ(r.Next(), XmlReader::Node::EndElement);
  EXPECT_EQ(r.Name(), "x:root");
  EXPECT_EQ(r.Next(), XmlReader::Node::End);
}

TEST(XmlReader, EscapedTextReadsBackAsWritten) {
  const std::wstring text = L"<&>\"'\t\r\n \u015F";
  std::string xml = "<a v=\"";
  AppendXmlAttribute(xml, text);
  xml += "\">";
  AppendXmlText(xml, text);
  xml += "</a>";
  XmlReader r(xml);
  r.Next();
  const std::string attribute = r.Attribute("v");
  EXPECT_EQ(core::text::Utf8ToWide(attribute), text);
  EXPECT_EQ(core::text::Utf8ToWide(r.ReadElementText()), text);
}

TEST(XmlReader, MalformedDocumentsThrow) {
  const char *cases[] = {
      "<a>",                  // never closed
      "<a></b>",              // mismatched
      "<a x=1/>",             // unquoted attribute
      "<a x=\"1/>",           // unterminated value
      "<a>&bogus;</a>",       // unknown entity
      "<a>&#0;</a>",          // reference to an invalid character
      "<a><!-- open </a>",    // unterminated comment
      "text<a/>",             // text outside the root
      "<a",                   // unterminated tag
  };
  for (const char *xml : cases) {
    EXPECT_THROW(
        {
          XmlReader r(xml);
          while (r.Next() != XmlReader::Node::End) {
          }
        },
        core::Exception)
        << xml;
  }
}
