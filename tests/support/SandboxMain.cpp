// gtest main for the Windows test programs that need a folder of their own. scripts/wine-run --sandbox
// runs them from a fresh copy (VELMORA_SANDBOXED set). Run any other way (and not only listing its
// tests), the program makes its own: it copies itself (and, for black-box tests, Velmora.dll) into a
// fresh temporary folder, runs the copy there with the same arguments, passes its exit code through
// and removes the folder.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/ExitCode.h"
#include "support/Sandbox.h"
#ifdef VELMORA_CONNECT_LAYERS
#include "dll/Katmanlar.h"
#endif

namespace {

std::wstring ModulePath() {
  wchar_t buf[MAX_PATH * 2];
  DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH * 2);
  return std::wstring(buf, n);
}

std::wstring DirOf(const std::wstring &path) { return path.substr(0, path.find_last_of(L"\\/") + 1); }

std::wstring EnvVar(const wchar_t *name) {
  wchar_t buf[MAX_PATH * 2];
  DWORD n = GetEnvironmentVariableW(name, buf, MAX_PATH * 2);
  return n ? std::wstring(buf, n) : std::wstring();
}

void RemoveTree(const std::wstring &dir) {
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW((dir + L"*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = fd.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring full = dir + name;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(full + L"\\");
      } else {
        SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(full.c_str());
      }
    } while (FindNextFileW(h, &fd));
    FindClose(h);
  }
  SetFileAttributesW(dir.c_str(), FILE_ATTRIBUTE_NORMAL);
  RemoveDirectoryW(dir.c_str());
}

bool Listing(int argc, char **argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--gtest_list_tests", 0) == 0) return true;
  return false;
}

int RunSandboxed() {
  std::wstring self = ModulePath();
  std::wstring origin = DirOf(self);
  wchar_t tmp[MAX_PATH];
  GetTempPathW(MAX_PATH, tmp);
  std::wstring dir;
  for (int attempt = 0; attempt < 100; ++attempt) {
    dir = std::wstring(tmp) + L"velmora-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(GetTickCount() + attempt) + L"\\";
    if (CreateDirectoryW(dir.c_str(), nullptr)) break;
    dir.clear();
  }
  if (dir.empty()) {
    std::fprintf(stderr, "sandbox: cannot create a temporary folder\n");
    return 3;
  }
  std::wstring exeName = self.substr(origin.size());
  std::wstring copy = dir + exeName;
  if (!CopyFileW(self.c_str(), copy.c_str(), FALSE)) {
    std::fprintf(stderr, "sandbox: cannot copy the test program\n");
    RemoveTree(dir);
    return 3;
  }
#ifdef VELMORA_SANDBOX_COPY_DLL
  CopyFileW((origin + L"Velmora.dll").c_str(), (dir + L"Velmora.dll").c_str(), FALSE);
#endif
  SetEnvironmentVariableW(L"VELMORA_SANDBOXED", L"1");
  SetEnvironmentVariableW(L"VELMORA_ORIGIN_DIR", origin.c_str());

  // Same command line, new program path.
  std::wstring cmd = GetCommandLineW();
  std::wstring rest;
  if (!cmd.empty() && cmd[0] == L'"') {
    size_t end = cmd.find(L'"', 1);
    rest = end == std::wstring::npos ? L"" : cmd.substr(end + 1);
  } else {
    size_t end = cmd.find(L' ');
    rest = end == std::wstring::npos ? L"" : cmd.substr(end);
  }
  std::wstring line = L"\"" + copy + L"\"" + rest;

  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION pi{};
  std::fflush(stdout);
  if (!CreateProcessW(copy.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, dir.c_str(), &si, &pi)) {
    std::fprintf(stderr, "sandbox: cannot start the copy (error %lu)\n", GetLastError());
    RemoveTree(dir);
    return 3;
  }
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 3;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  if (EnvVar(L"VELMORA_KEEP_SANDBOX").empty()) RemoveTree(dir);
  return static_cast<int>(code);
}

}  // namespace

namespace sandbox {
std::wstring Folder() { return DirOf(ModulePath()); }
std::wstring OriginFolder() {
  std::wstring o = EnvVar(L"VELMORA_ORIGIN_DIR");
  return o.empty() ? Folder() : o;
}
std::wstring Path(const std::wstring &name) { return Folder() + name; }
bool WriteFileBytes(const std::wstring &path, const std::string &bytes) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  BOOL ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(h);
  return ok && written == bytes.size();
}
std::string ReadFileBytes(const std::wstring &path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  std::string out;
  char buf[65536];
  DWORD n = 0;
  while (ReadFile(h, buf, sizeof buf, &n, nullptr) && n) out.append(buf, n);
  CloseHandle(h);
  return out;
}
bool FileExists(const std::wstring &path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
}  // namespace sandbox

int main(int argc, char **argv) {
  if (EnvVar(L"VELMORA_SANDBOXED").empty() && !Listing(argc, argv)) return ReportExitCode(RunSandboxed());
#ifdef VELMORA_CONNECT_LAYERS
  KatmanlariBagla();  // as the DLL's entry point does, before any test attaches or creates a grid
#endif
  testing::InitGoogleTest(&argc, argv);
  return ReportExitCode(RUN_ALL_TESTS());
}
