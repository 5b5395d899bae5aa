// The settings file as a grid reads it: the general section and the grid's own section with its comma
// lists and JSON colour rules. Reading either stores the grid's settings or, for a colour that is no
// colour, leaves the map as it was.
#include <string>

#include "FuzzSupport.h"
#include "core/Exception.h"
#include "core/settings/SettingsReader.h"
#include "core/text/CaseMap.h"
#include "core/text/Split.h"

using namespace core;

namespace {

bool Trimmed(const std::wstring &s) { return core::text::TrimView(s).size() == s.size(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const IniDocument doc = IniDocument::FromUtf8(fuzz::Bytes(data, size));
  // Every grid that has a section, and one that has none.
  std::vector<std::wstring> grids{L"CariHr_Q"};
  for (const std::wstring &section : doc.Sections())
    if (section.size() >= 8 && section.ends_with(L"_Ayarlar")) grids.push_back(section.substr(0, section.size() - 8));
  GridAyarHaritasi map;
  for (const std::wstring &grid : grids) {
    const GridAyarHaritasi before = map;
    try {
      LoadGridSettings(map, doc, grid);
    } catch (const core::EConvertError &) {
      FUZZ_CHECK(map == before);
      continue;
    }
    const GridAyarlari &a = map.at(grid);
    for (const auto *names : {&a.ToplanacakSutunlar, &a.SayilacakSutunlar, &a.OzelSutunlar})
      for (const std::wstring &name : *names) FUZZ_CHECK(!name.empty() && Trimmed(name));
    for (const RenkKurali &rule : a.RenkKurallari) FUZZ_CHECK(!rule.adi.empty() && Trimmed(rule.adi));
    for (const SatirRenkKurali &rule : a.SatirRenkKurallari)
      FUZZ_CHECK(Trimmed(rule.Sutun) && Trimmed(rule.Operator) && Trimmed(rule.Deger));
  }
  return 0;
}
