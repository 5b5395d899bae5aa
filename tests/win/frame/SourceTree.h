// Files of the source tree (VELMORA_SOURCE_DIR, a Unix path under Wine) for tests that read them.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace sourcetree {

// The source folder as a Windows path, with a trailing backslash.
inline std::wstring Folder() {
  std::string unix = VELMORA_SOURCE_DIR;
  using ToDos = wchar_t *(__cdecl *)(const char *);
  auto toDos = reinterpret_cast<ToDos>(
      reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
  std::wstring out;
  if (wchar_t *dos = toDos ? toDos(unix.c_str()) : nullptr) {
    out = dos;
    HeapFree(GetProcessHeap(), 0, dos);
  } else {
    out.assign(unix.begin(), unix.end());
    for (wchar_t &c : out)
      if (c == L'/') c = L'\\';
  }
  if (!out.empty() && out.back() != L'\\') out += L'\\';
  return out;
}

// Every file below folder (a Windows path with a trailing backslash) whose name ends in one of exts.
inline void Files(const std::wstring &folder, const std::vector<std::wstring> &exts, std::vector<std::wstring> &out) {
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW((folder + L"*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    std::wstring name = fd.cFileName;
    if (name == L"." || name == L"..") continue;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      Files(folder + name + L"\\", exts, out);
      continue;
    }
    for (const std::wstring &ext : exts)
      if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
        out.push_back(folder + name);
        break;
      }
  } while (FindNextFileW(h, &fd));
  FindClose(h);
}

}  // namespace sourcetree
