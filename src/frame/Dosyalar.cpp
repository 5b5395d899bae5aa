#include "frame/Dosyalar.h"

#include <windows.h>

bool DosyaVar(const std::wstring &path) {
  DWORD attr = GetFileAttributesW(path.c_str());
  return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

bool KlasorVar(const std::wstring &path) {
  DWORD attr = GetFileAttributesW(path.c_str());
  return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

void KlasorleriOlustur(const std::wstring &path) {
  std::wstring folder = path;
  while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  if (folder.empty() || KlasorVar(folder)) return;
  size_t cut = folder.find_last_of(L"\\/");
  if (cut != std::wstring::npos && cut > 0) KlasorleriOlustur(folder.substr(0, cut));
  CreateDirectoryW(folder.c_str(), nullptr);
}

namespace {
const size_t kEnUzunDeger = size_t{1} << 22;  // longer values are cut here
}

std::wstring ProfilOku(const std::wstring &file, const std::wstring &section, const std::wstring &key,
                       const std::wstring &def) {
  std::wstring buf(256, L'\0');
  for (;;) {
    DWORD n = GetPrivateProfileStringW(section.c_str(), key.c_str(), def.c_str(), buf.data(),
                                       static_cast<DWORD>(buf.size()), file.c_str());
    if (n + 1 < buf.size() || buf.size() >= kEnUzunDeger) {
      buf.resize(n < buf.size() ? n : buf.size() - 1);
      return buf;
    }
    buf.resize(buf.size() * 4);  // the value filled the buffer: it may have been cut short
  }
}
