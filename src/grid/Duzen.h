// The layout store (a grid's layout and column captions in an INI file) and the INI value routine.
#pragma once
#include <string>

// The settings file's name, in the folder of the host program's executable.
inline constexpr const wchar_t *kAyarDosyasi = L"Velmora_Ayarlari.ini";
// Full path of the settings file.
std::wstring AyarDosyasiYolu();

// The view name used for an empty section argument.
inline constexpr const wchar_t *kVarsayilanGorunum = L"DefaultGridSettings";

// Saves the layout of the grid at gridIndex (the grid control's own layout sections under the view name
// section) and its column captions (section + "_Captions") into the INI file at path. Only the entries
// whose value changes are written; every other line of the file stays byte for byte as it was. Does
// nothing for an invalid index. An error of the layout store passes on; errors of the caption step are
// dropped.
void GridDuzeniniKaydet(int gridIndex, const std::wstring &path, const std::wstring &section);
// Restores both from the file, when it exists: the layout first, then every stored, non-empty caption.
// Error handling as in GridDuzeniniKaydet.
void GridDuzeniniYukle(int gridIndex, const std::wstring &path, const std::wstring &section);

// Reads (mode "AL", value as the default) or writes and saves (mode "KAYDET") one value of the INI file
// fileName in the folder of the host program's executable; any other mode does neither. Returns the
// value read, else value. Errors are dropped: the routine then returns value.
std::wstring IniAyarIslem(const std::wstring &fileName, const std::wstring &mode, const std::wstring &section,
                          const std::wstring &key, const std::wstring &value);
