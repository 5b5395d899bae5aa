// Colour rules as the settings file holds them: JSON arrays of rule objects and colour texts. A rule
// array reads or raises EConvertError (a colour that is no colour); a colour written as text reads back
// as the same colour.
#include <string>

#include "FuzzSupport.h"
#include "core/Exception.h"
#include "core/settings/Colors.h"
#include "core/settings/RuleJson.h"

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const Color color = in.ConsumeIntegral<Color>();
  Color back = ~color;
  FUZZ_CHECK(TryStringToColor(ColorToString(color), back) && back == color);

  const std::wstring text = fuzz::Text(in, 64);
  Color parsed = 0;
  if (TryStringToColor(text, parsed)) FUZZ_CHECK(StringToColor(text) == parsed);

  const std::wstring json = core::text::Utf8ToWide(in.ConsumeRemainingBytesAsString());
  try {
    for (const RenkKurali &rule : ParseRenkKurallari(json)) FUZZ_CHECK(!rule.adi.empty());
  } catch (const EConvertError &) {
  }
  try {
    ParseSatirRenkKurallari(json);
  } catch (const EConvertError &) {
  }
  return 0;
}
