#include "core/settings/SettingsReader.h"

#include <algorithm>

#include "core/settings/RuleJson.h"
#include "core/text/CaseMap.h"
#include "core/text/CommaList.h"
#include "core/text/Numbers.h"
#include "core/text/Split.h"

namespace core {
namespace {

std::set<std::wstring> ReadList(const IniDocument &doc, const std::wstring &section, const wchar_t *key,
                                bool upper) {
  std::set<std::wstring> names;
  for (const std::wstring &piece : text::SplitCommaList(doc.Read(section, key, L""))) {
    const std::wstring_view trimmed = text::TrimView(piece);
    if (!trimmed.empty()) names.insert(upper ? text::ToUpper(trimmed) : text::ToLower(trimmed));
  }
  return names;
}

std::int32_t ReadOndalikBasamak(const IniDocument &doc) {
  std::wstring s = doc.Read(kGenelAyarlar, L"OndalikBasamak", L"");
  if (s.size() > 2 && s[0] == L'0' && (s[1] == L'x' || s[1] == L'X')) s.replace(0, 2, L"$");
  return std::min(text::StrToIntDef(s, 2), kMaxDecimalPlaces);
}

}  // namespace

GridAyarlari ReadGridSettings(const IniDocument &doc, const std::wstring &gridName) {
  GridAyarlari a;
  a.OndalikBasamak = ReadOndalikBasamak(doc);
  a.TarihGruplamaTuru = doc.Read(kGenelAyarlar, L"TarihGruplamaTuru", L"Gün");
  const std::wstring section = AyarlarBolumu(gridName);
  a.ToplanacakSutunlar = ReadList(doc, section, L"ToplanacakSutunlar", true);
  a.SayilacakSutunlar = ReadList(doc, section, L"SayilacakSutunlar", true);
  a.OzelSutunlar = ReadList(doc, section, L"OzelSutunlar", false);
  const std::wstring cell = doc.Read(section, L"RenkKurallari", L"");
  if (!cell.empty()) a.RenkKurallari = ParseRenkKurallari(cell);
  const std::wstring row = doc.Read(section, L"SatirRenkKurallari", L"");
  if (!row.empty()) a.SatirRenkKurallari = ParseSatirRenkKurallari(row);
  return a;
}

void LoadGridSettings(GridAyarHaritasi &map, const IniDocument &doc, const std::wstring &gridName) {
  GridAyarlari a = ReadGridSettings(doc, gridName);  // read whole before the entry is touched
  map[gridName] = std::move(a);
}

}  // namespace core
