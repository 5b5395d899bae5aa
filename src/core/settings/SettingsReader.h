// Reading a grid's settings from the settings file "Velmora_Ayarlari.ini" (already read into an
// IniDocument). The file holds:
//  [GenelAyarlar]          OndalikBasamak (integer, "0x" or "$" hexadecimal allowed; 2 when absent,
//                          empty or no 32-bit number; at most kMaxDecimalPlaces), TarihGruplamaTuru
//                          ("Gün" when absent; kept as written)
//  [<grid name>_Ayarlar]   ToplanacakSutunlar, SayilacakSutunlar (comma lists, trimmed, upper-cased),
//                          OzelSutunlar (comma list, trimmed, lower-cased), RenkKurallari and
//                          SatirRenkKurallari (JSON arrays, see RuleJson.h)
// The two general keys come from "GenelAyarlar" only, never from the grid's own section.
#pragma once
#include <cstdint>
#include <string>

#include "core/ini/IniDocument.h"
#include "core/settings/GridAyarlari.h"

namespace core {

inline constexpr const wchar_t *kGenelAyarlar = L"GenelAyarlar";

// The most decimal places a grid shows. The grid shows a number rounded to the 15 significant digits a
// double carries (NumberFormat.h), so from 0.1 upwards every place past the 15th is a zero. A larger
// OndalikBasamak reads as this one (a value in the millions would make every decimal cell millions of
// characters long); 0 and negative values show no decimals and are kept as written.
inline constexpr std::int32_t kMaxDecimalPlaces = 15;
inline std::wstring AyarlarBolumu(const std::wstring &gridName) { return gridName + L"_Ayarlar"; }

// All seven fields for the grid. A colour text that is no colour raises EConvertError.
GridAyarlari ReadGridSettings(const IniDocument &doc, const std::wstring &gridName);

// Replaces the map's entry for gridName by ReadGridSettings (creating it when missing). An error (a bad
// colour text raises EConvertError) ends the reading: the map stays as it was and the error goes on to
// the caller, which drops it.
void LoadGridSettings(GridAyarHaritasi &map, const IniDocument &doc, const std::wstring &gridName);

}  // namespace core
