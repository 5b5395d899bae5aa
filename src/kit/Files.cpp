#include "kit/Files.h"

#include <windows.h>

#include <climits>

#include "core/Exception.h"
#include "kit/Gdi.h"

namespace kit {

namespace {

std::wstring SystemMessage(DWORD code) {
  wchar_t *buf = nullptr;
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, code, 0, reinterpret_cast<wchar_t *>(&buf), 0, nullptr);
  std::wstring text = n && buf ? std::wstring(buf, n) : std::wstring();
  if (buf) LocalFree(buf);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
  if (text.empty()) text = L"error " + std::to_wstring(code);
  return text;
}

[[noreturn]] void Fail(const wchar_t *what, const std::wstring &path, DWORD code) {
  throw core::Exception(std::wstring(what) + L" \"" + path + L"\": " + SystemMessage(code));
}

// The folder part of path ("." for a bare name), where the temporary file goes.
std::wstring FolderOf(const std::wstring &path) {
  size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L".";
  if (slash == 0) return path.substr(0, 1);
  return path.substr(0, slash);
}

bool WriteAll(HANDLE h, std::string_view bytes, DWORD &error) {
  while (!bytes.empty()) {
    DWORD chunk = bytes.size() > (1u << 20) ? (1u << 20) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(h, bytes.data(), chunk, &written, nullptr) || written == 0) {
      error = GetLastError();
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool FileExists(const std::wstring &path) {
  if (path.empty()) return false;
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ReadWholeFile(const std::wstring &path) {
  UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) Fail(L"Cannot open file", path, GetLastError());
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) Fail(L"Cannot read file", path, GetLastError());
  if (size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > static_cast<unsigned long long>(INT_MAX))
    throw core::Exception(L"File too large \"" + path + L"\"");
  std::string bytes;
  bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    DWORD want = static_cast<DWORD>(bytes.size() - done > (1u << 20) ? (1u << 20) : bytes.size() - done);
    if (!ReadFile(file.get(), bytes.data() + done, want, &got, nullptr)) Fail(L"Cannot read file", path, GetLastError());
    if (got == 0) break;  // the file shrank while it was read
    done += got;
  }
  bytes.resize(done);
  return bytes;
}

void WriteWholeFile(const std::wstring &path, std::string_view bytes) {
  // A read-only file is not replaced (Windows refuses that; Wine's MoveFileExW would not).
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    Fail(L"Cannot write file", path, ERROR_ACCESS_DENIED);
  wchar_t temp[MAX_PATH + 1];
  if (!GetTempFileNameW(FolderOf(path).c_str(), L"vlm", 0, temp)) Fail(L"Cannot create a file beside", path, GetLastError());
  DWORD error = 0;
  {
    UniqueFile file(CreateFileW(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
      error = GetLastError();
    } else if (WriteAll(file.get(), bytes, error)) {
      if (!FlushFileBuffers(file.get())) error = GetLastError();
      else if (!CloseHandle(file.release())) error = GetLastError();
    }
  }
  if (!error && !MoveFileExW(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) error = GetLastError();
  if (error) {
    DeleteFileW(temp);
    Fail(L"Cannot write file", path, error);
  }
}

}  // namespace kit
