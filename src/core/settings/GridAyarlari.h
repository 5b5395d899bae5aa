// The settings of one grid as the settings file gives them, and the process-wide map of them.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/settings/Colors.h"

namespace core {

// A cell colour rule: a cell of a special column whose lower-cased text contains `adi` gets the colours.
struct RenkKurali {
  std::wstring adi;  // trimmed, lower-cased, never empty
  Color Arkaplan = 0x00FFFFFF;
  Color YaziRengi = 0x00000000;
  bool operator==(const RenkKurali &) const = default;
};

// A row colour rule: compares the value of the column picked by `Sutun` with `Deger` by `Operator`.
struct SatirRenkKurali {
  std::wstring Sutun;     // trimmed, lower-cased
  std::wstring Operator;  // trimmed: ">", "<", "=" or "içerir" (others never match)
  std::wstring Deger;     // trimmed
  Color Arkaplan = 0;
  Color YaziRengi = 0;
  bool operator==(const SatirRenkKurali &) const = default;
};

// The settings of one grid. A default-constructed record is what every reader uses for a grid without
// an entry: 2 decimal places, date grouping "Gün", no column lists and no rules.
struct GridAyarlari {
  std::set<std::wstring> ToplanacakSutunlar;  // upper-cased bare field names of summed columns
  std::set<std::wstring> SayilacakSutunlar;   // upper-cased bare field names of counted columns
  std::set<std::wstring> OzelSutunlar;        // lower-cased texts that pick out the special columns
  std::vector<RenkKurali> RenkKurallari;
  std::vector<SatirRenkKurali> SatirRenkKurallari;
  std::int32_t OndalikBasamak = 2;
  std::wstring TarihGruplamaTuru = L"Gün";
  bool operator==(const GridAyarlari &) const = default;
};

// Grid name (compared exactly, letter case included) -> its settings.
using GridAyarHaritasi = std::map<std::wstring, GridAyarlari>;

}  // namespace core
