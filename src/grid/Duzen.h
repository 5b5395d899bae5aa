// The layout store (a grid's layout and column captions in an INI file) and the INI value routine.
#pragma once
#include <string>

// The settings file's name, in the folder of the host program's executable.
inline constexpr const wchar_t *kAyarDosyasi = L"Velmora_Ayarlari.ini";
// Full path of the settings file.
std::wstring AyarDosyasiYolu();

// Reads (mode "AL", value as the default) or writes and saves (mode "KAYDET") one value of the INI file
// fileName in the folder of the host program's executable; any other mode does neither. Returns the
// value read, else value. Errors are dropped: the routine then returns value.
std::wstring IniAyarIslem(const std::wstring &fileName, const std::wstring &mode, const std::wstring &section,
                          const std::wstring &key, const std::wstring &value);
