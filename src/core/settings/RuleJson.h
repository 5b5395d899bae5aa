// The JSON rule arrays of a grid section ("RenkKurallari", "SatirRenkKurallari").
//  - A value that is not valid JSON (text after the value included), or valid JSON that is not an
//    array, gives no rules. Elements that are not objects are skipped.
//  - A member is found by its exact name; of two members of one name the first counts.
//  - The text of a member: a string's characters, a number exactly as written ("255", "1.50", "1e3"),
//    "true", "false" or "null" for the literals, the empty text for an object or an array.
//  - A colour text that is no colour raises EConvertError (the caller drops the whole reading).
#pragma once
#include <string_view>
#include <vector>

#include "core/settings/GridAyarlari.h"

namespace core {

// Cell rules: "adi" (or "adı" when there is no "adi"), "Arkaplan" (default "clWhite"), "YaziRengi"
// (default "clBlack"); both colours are converted, then a rule whose text is empty is dropped.
std::vector<RenkKurali> ParseRenkKurallari(std::wstring_view json);
// Row rules: objects holding all five members "Sutun", "Operator", "Deger", "Arkaplan", "YaziRengi".
std::vector<SatirRenkKurali> ParseSatirRenkKurallari(std::wstring_view json);

}  // namespace core
