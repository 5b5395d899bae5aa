// The XML of workbook parts: any bytes pulled through the reader node by node (as the workbook reader
// pulls them: attributes, element texts, skipped elements) or raise core::Exception; and any text
// written as element content or attribute value reads back as itself, less the characters XML cannot
// carry.
#include <string>

#include "FuzzSupport.h"
#include "core/Exception.h"
#include "core/xlsx/Xml.h"

using namespace core::xlsx;

namespace {

std::wstring Carried(const std::wstring &text) {
  std::wstring out;
  for (wchar_t c : text)
    if (IsXmlChar(static_cast<char32_t>(c))) out.push_back(c);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::wstring text = fuzz::Text(in, 128);
  std::string element = "<t>";
  AppendXmlText(element, text);
  element += "</t>";
  XmlReader e(element);
  FUZZ_CHECK(e.Next() == XmlReader::Node::StartElement);
  FUZZ_CHECK(core::text::Utf8ToWide(e.ReadElementText()) == Carried(text));
  std::string attribute = "<t v=\"";
  AppendXmlAttribute(attribute, text);
  attribute += "\"/>";
  XmlReader a(attribute);
  FUZZ_CHECK(a.Next() == XmlReader::Node::StartElement);
  FUZZ_CHECK(core::text::Utf8ToWide(a.Attribute("v")) == Carried(text));

  const std::string xml = in.ConsumeRemainingBytesAsString();
  try {
    XmlReader x(xml);
    std::size_t steps = 0;
    while (x.Next() != XmlReader::Node::End) {
      if (x.Current() != XmlReader::Node::StartElement) continue;
      x.LocalName();
      x.Attribute("r");
      x.Attribute("val");
      switch (++steps % 4) {
        case 1: x.ReadElementText(); break;
        case 2: x.Skip(); break;
        default: break;
      }
    }
  } catch (const core::Exception &) {
  }
  return 0;
}
