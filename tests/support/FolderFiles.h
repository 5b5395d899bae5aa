// Helpers of the Windows test programs for the files the library writes: folder listings, whole
// trees, and profile (INI) files read through the Windows profile functions.
#pragma once
#include <windows.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/Sandbox.h"

namespace sandbox {

using Entries = std::vector<std::pair<std::wstring, std::wstring>>;

// The lines of one section, split at the first '=' (a line without one gives an empty value).
inline Entries Section(const std::wstring &file, const wchar_t *section) {
  std::wstring buf(1 << 16, L'\0');
  DWORD n = GetPrivateProfileSectionW(section, buf.data(), static_cast<DWORD>(buf.size()), file.c_str());
  buf.resize(n);
  Entries out;
  for (size_t at = 0; at < buf.size();) {
    size_t end = buf.find(L'\0', at);
    if (end == std::wstring::npos) end = buf.size();
    std::wstring line = buf.substr(at, end - at);
    size_t eq = line.find(L'=');
    if (!line.empty()) out.emplace_back(line.substr(0, eq), eq == std::wstring::npos ? L"" : line.substr(eq + 1));
    at = end + 1;
  }
  return out;
}

// One value through the profile functions; def when missing.
inline std::wstring Profile(const std::wstring &file, const wchar_t *section, const wchar_t *key,
                            const wchar_t *def = L"<none>") {
  wchar_t buf[4096];
  DWORD n = GetPrivateProfileStringW(section, key, def, buf, 4096, file.c_str());
  return std::wstring(buf, n);
}

// A text file in UTF-16LE with a byte-order mark, which the profile functions read on every system.
inline bool WriteUnicodeFile(const std::wstring &path, const std::wstring &text) {
  std::string bytes = "\xFF\xFE";
  for (wchar_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>((c >> 8) & 0xFF);
  }
  return WriteFileBytes(path, bytes);
}

// Names of the entries of a folder (with a trailing backslash); the test's folder by default.
inline std::set<std::wstring> FolderNames(const std::wstring &folder = Folder()) {
  std::set<std::wstring> names;
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW((folder + L"*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    std::wstring name = fd.cFileName;
    if (name != L"." && name != L"..") names.insert(name);
  } while (FindNextFileW(h, &fd));
  FindClose(h);
  return names;
}

// Deletes a file, or a folder with everything in it.
inline void RemoveTree(const std::wstring &path) {
  DWORD attr = GetFileAttributesW(path.c_str());
  if (attr == INVALID_FILE_ATTRIBUTES) return;
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (attr & FILE_ATTRIBUTE_DIRECTORY) {
    for (const std::wstring &name : FolderNames(path + L"\\")) RemoveTree(path + L"\\" + name);
    RemoveDirectoryW(path.c_str());
  } else {
    DeleteFileW(path.c_str());
  }
}

// Removes every entry of the test's folder except the test program itself: what the library wrote
// beside the program during earlier tests of the same process.
inline void CleanFolder() {
  wchar_t self[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring exe = std::wstring(self, n).substr(Folder().size());
  for (const std::wstring &name : FolderNames())
    if (name != exe) RemoveTree(Path(name));
}

}  // namespace sandbox
