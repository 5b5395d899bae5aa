// Comma lists of the settings file (summed, counted and special columns): any text splits, and any
// list of pieces joins to a text that splits back to the same pieces.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/text/CommaList.h"

using core::text::JoinCommaList;
using core::text::SplitCommaList;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::wstring text = fuzz::Text(in, 256);
  const std::vector<std::wstring> pieces = SplitCommaList(text);
  FUZZ_CHECK(text.empty() == pieces.empty());
  FUZZ_CHECK(SplitCommaList(JoinCommaList(pieces)) == pieces);

  std::vector<std::wstring> made;
  const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, 8);
  for (std::size_t i = 0; i < count; ++i) made.push_back(fuzz::Text(in, 16));
  FUZZ_CHECK(SplitCommaList(JoinCommaList(made)) == made);
  return 0;
}
