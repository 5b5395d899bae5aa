// File-system and profile-file helpers of the library frame (log, message files, settings files).
#pragma once
#include <string>

// True when path names an existing file (a folder does not count).
bool DosyaVar(const std::wstring &path);
// True when path names an existing folder.
bool KlasorVar(const std::wstring &path);
// Creates the folder path with any missing parent folders; whether that succeeded is not told.
void KlasorleriOlustur(const std::wstring &path);
// The value of key in section of the profile (INI) file, read through the Windows profile
// functions; def when the file, the section or the key is missing. A key that is present with an
// empty value gives the empty text.
std::wstring ProfilOku(const std::wstring &file, const std::wstring &section, const std::wstring &key,
                       const std::wstring &def);
