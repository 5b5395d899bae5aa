// Header and footer texts of the detailed export, as the host hands them over: lines of TAB-separated
// cells, quoted cells among them.
#include <string>

#include "FuzzSupport.h"
#include "core/text/Split.h"
#include "core/xlsx/CellLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::wstring text = core::text::Utf8ToWide(fuzz::Bytes(data, size));
  const auto lines = core::xlsx::SplitCellLines(text);
  FUZZ_CHECK(lines.size() == core::text::SplitLines(text).size());
  for (const auto &cells : lines)
    for (const std::wstring &cell : cells) FUZZ_CHECK(cell.find_first_of(L"\r\n") == std::wstring::npos);
  return 0;
}
