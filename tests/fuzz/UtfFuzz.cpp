// Decoding text files: UTF-8, UTF-16 in either byte order and the byte-order mark that picks one.
// Decoding never fails, and a decoded text survives encoding to UTF-8 and decoding again.
// Case mapping takes whatever came out.
#include <string>

#include "FuzzSupport.h"
#include "core/text/Bom.h"
#include "core/text/CaseMap.h"

using namespace core::text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  for (const std::wstring &text :
       {Utf8ToWide(bytes), Utf16BytesToWide(bytes, false), Utf16BytesToWide(bytes, true), DecodeByBom(bytes, nullptr)}) {
    FUZZ_CHECK(Utf8ToWide(WideToUtf8(text)) == text);
    // The one case mapping, which every name lookup of the settings file goes through.
    ToUpper(text);
    ToLower(text);
  }
  std::wstring out(bytes.size(), L'\0');
  FUZZ_CHECK(DecodeUtf8Into(bytes, out.data()) <= bytes.size());
  return 0;
}
