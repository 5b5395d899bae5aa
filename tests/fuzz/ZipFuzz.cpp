// ZIP archives as workbooks bring them: any bytes are read as an archive or raise core::Exception,
// and so is every entry of an archive that reads.
#include <string>

#include "FuzzSupport.h"
#include "core/Exception.h"
#include "core/xlsx/Zip.h"

using core::xlsx::ZipReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  try {
    const ZipReader zip(fuzz::Bytes(data, size));
    for (const ZipReader::Entry &entry : zip.Entries()) {
      FUZZ_CHECK(zip.Find(entry.name) != nullptr);
      try {
        const std::string content = zip.Read(entry);
        FUZZ_CHECK(content.size() == entry.size);
      } catch (const core::Exception &) {
      }
    }
  } catch (const core::Exception &) {
  }
  return 0;
}
