// Column captions in the settings file: read from any file, and written captions (renamed by the user:
// any text, line breaks and blanks at the ends included) read back as written.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/layout/Captions.h"
#include "core/text/CaseMap.h"

using namespace core;
using namespace core::layout;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  IniDocument doc = IniDocument::FromUtf8(in.ConsumeRandomLengthString(512));
  const std::wstring view = fuzz::Text(in, 16);
  std::vector<ColumnCaption> columns;
  std::vector<std::wstring> names;
  while (in.remaining_bytes() > 0 && columns.size() < 32) {
    ColumnCaption c{fuzz::Text(in, 16), fuzz::Text(in, 32)};
    names.push_back(c.Name);
    columns.push_back(std::move(c));
  }
  ReadCaptions(doc, view, names);  // whatever the file held before

  WriteCaptions(doc, view, columns);
  // The caption each name reads back: the last one written under it (names fold as keys do).
  std::map<std::wstring, std::wstring> last;
  for (const ColumnCaption &c : columns)
    if (!c.Name.empty()) last[text::ToUpper(IniDocument::NormalizeName(c.Name))] = c.Caption;
  const IniDocument back = IniDocument::FromUtf8(doc.ToUtf8());
  const auto read = ReadCaptions(back, view, names);
  FUZZ_CHECK(read.size() == names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) {
      FUZZ_CHECK(!read[i]);
      continue;
    }
    const std::wstring &expected = last.at(text::ToUpper(IniDocument::NormalizeName(names[i])));
    FUZZ_CHECK(read[i] == (expected.empty() ? std::nullopt : std::optional(expected)));
  }
  return 0;
}
