// A folder in which nothing can be created, renamed or deleted while the object lives (files that
// are already there can still be rewritten in place). Wine ignores the Windows read-only attribute
// of folders, and a test run as root writes through Unix permissions, so the folder is locked on
// the Unix side: `chattr +i` (works as root), else `chmod a-w` (works as any other user). Locked()
// tells whether that took, checked by trying to create a file; a test skips when it did not.
// Header-only, for the Windows test programs under Wine.
#pragma once
#include <windows.h>

#include <string>

namespace sandbox {

class LockedFolder {
 public:
  explicit LockedFolder(std::wstring folder) : folder_(std::move(folder)) {
    if (!folder_.empty() && folder_.back() != L'\\') folder_ += L'\\';
    unix_ = UnixPath(folder_);
    if (unix_.empty()) return;
    Run("/usr/bin/chattr +i");
    locked_ = Await(false);
    if (!locked_) {
      Run("/bin/chmod a-w");
      locked_ = Await(false);
    }
  }
  ~LockedFolder() {
    if (unix_.empty()) return;
    Run("/usr/bin/chattr -i");
    if (!Await(true)) {
      Run("/bin/chmod u+w");
      Await(true);
    }
    DeleteFileW(Probe().c_str());  // a probe made just before the lock took could not be removed then
  }
  LockedFolder(const LockedFolder &) = delete;
  LockedFolder &operator=(const LockedFolder &) = delete;

  bool Locked() const { return locked_; }

 private:
  std::wstring folder_;
  std::string unix_;
  bool locked_ = false;

  static std::string UnixPath(const std::wstring &path) {
    using ToUnix = char *(__cdecl *)(const wchar_t *);
    auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) return {};  // not under Wine
    char *p = toUnix(path.c_str());
    if (!p) return {};
    std::string out = p;
    HeapFree(GetProcessHeap(), 0, p);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
  }

  // Runs a Unix program on the folder (Wine starts Unix programs too) and waits for it to end.
  void Run(const char *command) const {
    std::string line = std::string(command) + " \"" + unix_ + "\"";
    std::wstring wide(line.size() + 1, L'\0');
    wide.resize(static_cast<size_t>(
        MultiByteToWideChar(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, wide.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return;
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }

  // Waits (up to five seconds) until files can, or cannot, be created in the folder: a Unix
  // program started from Wine may still be running when its process handle is signalled.
  bool Await(bool creatable) const {
    for (int n = 0; n < 250; ++n) {
      if (CanCreate() == creatable) return true;
      Sleep(20);
    }
    return CanCreate() == creatable;
  }

  std::wstring Probe() const { return folder_ + L"lock-probe.tmp"; }

  bool CanCreate() const {
    std::wstring probe = Probe();
    HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    DeleteFileW(probe.c_str());
    return true;
  }
};

}  // namespace sandbox
