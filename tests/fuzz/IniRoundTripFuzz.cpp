// Writing settings: any sequence of writes, with any section names, key names and
// values, leaves a document whose bytes read back to every value written, under the names as they
// are stored (line breaks made blanks, trimmed, letter case folded).
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "core/ini/IniDocument.h"
#include "core/text/CaseMap.h"

using core::IniDocument;

namespace {

std::wstring Folded(const std::wstring &name) { return core::text::ToUpper(IniDocument::NormalizeName(name)); }

// The document's content as the writes make it: folded section -> folded key -> (section, key, value).
struct Expected {
  std::wstring section, key, value;
};
using Model = std::map<std::wstring, std::map<std::wstring, Expected>>;

void CheckHolds(const IniDocument &doc, const Model &model) {
  FUZZ_CHECK(doc.Sections().size() >= model.size());
  for (const auto &[folded, keys] : model) {
    (void)folded;
    for (const auto &[foldedKey, e] : keys) {
      (void)foldedKey;
      FUZZ_CHECK(doc.HasKey(e.section, e.key));
      FUZZ_CHECK(doc.Read(e.section, e.key, L"\x1") == e.value);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // A starting document, read from part of the input; only what the writes touch is checked.
  IniDocument doc = IniDocument::FromUtf8(in.ConsumeRandomLengthString(256));
  Model model;
  while (in.remaining_bytes() > 0) {
    const std::wstring section = fuzz::Text(in, 24);
    const std::wstring key = fuzz::Text(in, 24);
    const std::wstring value = fuzz::Text(in, 48);
    doc.Write(section, key, value);
    model[Folded(section)][Folded(key)] = Expected{section, key, value};
  }
  CheckHolds(doc, model);
  const std::string written = doc.ToUtf8();
  const IniDocument back = IniDocument::FromUtf8(written);
  CheckHolds(back, model);
  FUZZ_CHECK(back.ToUtf8() == written);
  return 0;
}
