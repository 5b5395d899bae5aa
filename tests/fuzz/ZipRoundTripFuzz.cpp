// Writing ZIP archives: any entries (names and contents), written whole or in pieces, read back from
// the archive's bytes as written.
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/xlsx/Zip.h"

using namespace core::xlsx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  ZipWriter zip(in.ConsumeIntegral<std::uint16_t>(), in.ConsumeIntegral<std::uint16_t>());
  std::vector<std::pair<std::string, std::string>> entries;
  std::set<std::string> names;
  while (in.remaining_bytes() > 0 && entries.size() < 16) {
    std::string name = in.ConsumeRandomLengthString(24);
    if (name.empty() || !names.insert(name).second) continue;
    std::string content;
    zip.BeginEntry(name);
    for (int pieces = in.ConsumeIntegralInRange(0, 4); pieces > 0; --pieces) {
      const std::string piece = in.ConsumeRandomLengthString(512);
      zip.Write(piece);
      content += piece;
    }
    zip.EndEntry();
    entries.emplace_back(std::move(name), std::move(content));
  }
  const std::string archive = zip.Finish();

  const ZipReader reader(archive);
  FUZZ_CHECK(reader.Entries().size() == entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    FUZZ_CHECK(reader.Entries()[i].name == entries[i].first);
    FUZZ_CHECK(reader.Read(entries[i].first) == entries[i].second);
  }
  return 0;
}
