#include "grid/GridAyarlari.h"

#include "core/settings/SettingsReader.h"
#include "grid/Duzen.h"
#include "kit/Files.h"
#include "kit/IniFile.h"

core::GridAyarHaritasi GridAyarHaritasi;

void GridAyarlariniYukle(const std::wstring &gridAdi) {
  const std::wstring path = AyarDosyasiYolu();
  if (!kit::FileExists(path)) return;
  const core::IniDocument ini = kit::LoadIniFile(path);
  core::LoadGridSettings(GridAyarHaritasi, ini, gridAdi);
}

core::GridAyarlari *GridAyarlariniBul(const std::wstring &gridAdi) {
  auto it = GridAyarHaritasi.find(gridAdi);
  return it == GridAyarHaritasi.end() ? nullptr : &it->second;
}
