#include "grid/GridAyarlari.h"

#include "core/Exception.h"
#include "core/settings/SettingsReader.h"
#include "grid/Duzen.h"
#include "kit/Dropped.h"
#include "kit/Files.h"
#include "kit/IniFile.h"

core::GridAyarHaritasi GridAyarHaritasi;

void GridAyarlariniYukle(const std::wstring &gridAdi) {
  const std::wstring path = AyarDosyasiYolu();
  if (!kit::FileExists(path)) return;
  const core::IniDocument ini = kit::LoadIniFile(path);
  try {
    core::LoadGridSettings(GridAyarHaritasi, ini, gridAdi);
  } catch (const core::Exception &) {
    // One bad value (a colour text that is no colour) drops all of this grid's settings: the entry
    // the map held stays, and the grid is made all the same.
    kit::ReportDropped();
  }
}

core::GridAyarlari *GridAyarlariniBul(const std::wstring &gridAdi) {
  auto it = GridAyarHaritasi.find(gridAdi);
  return it == GridAyarHaritasi.end() ? nullptr : &it->second;
}
