#include "grid/Duzen.h"

#include "core/Exception.h"
#include "frame/Baglam.h"
#include "kit/IniFile.h"

std::wstring AyarDosyasiYolu() { return UygulamaKlasoru() + kAyarDosyasi; }

std::wstring IniAyarIslem(const std::wstring &fileName, const std::wstring &mode, const std::wstring &section,
                          const std::wstring &key, const std::wstring &value) {
  std::wstring result = value;
  try {
    const std::wstring path = UygulamaKlasoru() + fileName;
    if (mode == L"KAYDET") {
      core::IniDocument ini = kit::LoadIniFile(path);
      ini.Write(section, key, value);
      kit::SaveIniFile(path, ini);
    } else if (mode == L"AL") {
      result = kit::LoadIniFile(path).Read(section, key, value);
    }
  } catch (const core::Exception &) {
    return value;
  }
  return result;
}
