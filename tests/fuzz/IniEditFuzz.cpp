// Changing a settings file in place: whatever the file's bytes (any line ends, comments, bytes that are
// not UTF-8, a byte-order mark or none) and whatever the writes, the edited bytes read back
// with the sections and values of the document the change makes of the file as it reads (lines that
// hold no value, such as comments, may stay where a whole new document would drop them); a change that
// sets nothing new leaves the bytes as they were, and making the same change again changes nothing.
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/ini/IniDocument.h"
#include "core/ini/IniEdit.h"
#include "core/text/CaseMap.h"

using core::IniDocument;

namespace {

struct Op {
  std::wstring section, key, value;
};

void Apply(IniDocument &doc, const std::vector<Op> &ops) {
  for (const Op &op : ops) doc.Write(op.section, op.key, op.value);
}

// What a reader can see of a document: its sections and the value of each key, names in upper case.
using Content = std::map<std::wstring, std::map<std::wstring, std::wstring>>;

Content ContentOf(const IniDocument &doc) {
  Content content;
  for (const std::wstring &section : doc.Sections()) {
    auto &values = content[core::text::ToUpper(section)];
    for (const auto &[key, value] : doc.Values(section)) values.try_emplace(core::text::ToUpper(key), value);
  }
  return content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string bytes = in.ConsumeRandomLengthString(512);
  std::vector<Op> ops;
  while (in.remaining_bytes() > 0 && ops.size() < 16) {
    Op op;
    op.section = fuzz::Text(in, 16);
    op.key = fuzz::Text(in, 16);
    op.value = fuzz::Text(in, 32);
    ops.push_back(std::move(op));
  }
  const auto change = [&](IniDocument &doc) { Apply(doc, ops); };

  IniDocument expected = IniDocument::FromUtf8(bytes);
  const std::string before = expected.ToUtf8();
  change(expected);
  const std::string edited = core::EditIniBytes(bytes, change);
  FUZZ_CHECK(ContentOf(IniDocument::FromUtf8(edited)) == ContentOf(expected));
  if (expected.ToUtf8() == before) FUZZ_CHECK(edited == bytes);
  FUZZ_CHECK(core::EditIniBytes(edited, change) == edited);
  return 0;
}
