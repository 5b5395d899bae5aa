#include "core/svg/Xml.h"

#include <gtest/gtest.h>

#include <string>

using namespace core::svg;

TEST(SvgXml, ReadsElementsAttributesAndReferences) {
  const auto root = ParseXml(
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- c --><!DOCTYPE svg [ <!ENTITY x \"y\"> ]>\n"
      "<svg:svg a='1 &amp; &lt;2&gt;' b=\"&#65;&#x42;&quot;\tc\">text<![CDATA[<notatag>]]>"
      "<g><path d=\"M0 0\"/><?pi x?></g><rect xlink:href=\"#a\" href=\"#b\"/></svg:svg><!-- tail -->\n");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name, "svg");
  ASSERT_EQ(root->attributes.size(), 2u);
  EXPECT_EQ(*root->Attribute("a"), "1 & <2>");
  EXPECT_EQ(*root->Attribute("b"), "AB\" c");  // a tab in a value reads as a blank
  EXPECT_EQ(root->Attribute("B"), nullptr);
  ASSERT_EQ(root->children.size(), 2u);
  EXPECT_EQ(root->children[0].name, "g");
  ASSERT_EQ(root->children[0].children.size(), 1u);
  EXPECT_EQ(*root->children[0].children[0].Attribute("d"), "M0 0");
  EXPECT_EQ(root->children[1].name, "rect");
  EXPECT_EQ(*root->children[1].Attribute("xlink:href"), "#a");
  EXPECT_EQ(*root->children[1].Attribute("href"), "#b");
}

TEST(SvgXml, MultiByteCharacterReferencesBecomeUtf8) {
  const auto root = ParseXml("<a t=\"&#x131;&#305;&#x1F600;\u00e7\"/>");
  ASSERT_TRUE(root);
  EXPECT_EQ(*root->Attribute("t"), "\xC4\xB1\xC4\xB1\xF0\x9F\x98\x80\xC3\xA7");
}

TEST(SvgXml, DocumentsThatAreNotWellFormedAreRefused) {
  const char *cases[] = {
      "",
      "   ",
      "just text",
      "<",
      "<svg",
      "<svg>",
      "<svg></g>",
      "<svg><g></svg>",
      "<svg/><svg/>",
      "<svg/>trailing",
      "<svg a=1/>",
      "<svg a=\"1/>",
      "<svg a=\"1\"b=\"2\"/>",
      "<svg a=\"1\" a=\"2\"/>",
      "<svg a=\"<\"/>",
      "<svg a=\"&bogus;\"/>",
      "<svg a=\"&#0;\"/>",
      "<svg a=\"&#xD800;\"/>",
      "<svg a=\"&#x110000;\"/>",
      "<svg a=\"&amp\"/>",
      "<svg>&</svg>",
      "<svg><!-- open</svg>",
      "<svg><![CDATA[ open</svg>",
      "<?xml version='1.0'",
      "<!DOCTYPE svg [ <svg/>",
      "< svg/>",
      "<svg =\"1\"/>",
      "<svg></ svg>",
  };
  for (const char *text : cases) EXPECT_FALSE(ParseXml(text)) << text;
}

TEST(SvgXml, NestingIsLimited) {
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<g>";
    for (int i = 0; i < depth; ++i) text += "</g>";
    return text;
  };
  EXPECT_TRUE(ParseXml(nested(kMaxXmlDepth)));
  EXPECT_FALSE(ParseXml(nested(kMaxXmlDepth + 1)));
  EXPECT_FALSE(ParseXml(nested(100000)));
}

TEST(SvgXml, ManyAttributesAreReadAndADuplicateAmongThemIsFound) {
  std::string text = "<svg";
  for (int i = 0; i < 50000; ++i) text += " a" + std::to_string(i) + "=\"\"";
  EXPECT_EQ(ParseXml(text + "/>")->attributes.size(), 50000u);
  EXPECT_FALSE(ParseXml(text + " a49999=\"x\"/>"));
}
