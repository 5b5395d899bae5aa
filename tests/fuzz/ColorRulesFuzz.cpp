// Colour rules as the settings file holds them: JSON arrays of rule objects and colour texts. A rule
// array reads or raises EConvertError (a colour that is no colour); a colour written as "$" and eight
// hexadecimal digits reads back as the same colour.
#include <cwchar>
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
  wchar_t hex[10];
  std::swprintf(hex, 10, L"$%08X", static_cast<unsigned>(color));
  FUZZ_CHECK(TryStringToColor(hex, back) && back == color);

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
