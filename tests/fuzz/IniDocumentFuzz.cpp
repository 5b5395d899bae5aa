// Settings files as they come from disk (the settings file, the localizer's translation file, the
// files of the INI value routine): any bytes read as a document, and what the document writes reads
// back as the same document and writes the same bytes again.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/ini/IniDocument.h"

using core::IniDocument;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const IniDocument doc = IniDocument::FromUtf8(bytes);
  const std::string written = doc.ToUtf8();
  const IniDocument back = IniDocument::FromUtf8(written);
  FUZZ_CHECK(back.ToUtf8() == written);
  FUZZ_CHECK(back.Sections() == doc.Sections());
  for (const std::wstring &section : doc.Sections()) {
    FUZZ_CHECK(back.HasSection(section));
    const auto values = doc.Values(section);
    FUZZ_CHECK(back.Values(section) == values);
    for (const auto &[key, value] : values) {
      FUZZ_CHECK(doc.HasKey(section, key));
      FUZZ_CHECK(back.Read(section, key, L"\x1") == value);
    }
  }
  // Text already decoded (a UTF-16 or ANSI file) reads as its UTF-8 form does.
  const std::string_view body = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? bytes.substr(3) : bytes;
  FUZZ_CHECK(IniDocument::FromText(core::text::Utf8ToWide(body)).ToUtf8() == written);
  return 0;
}
