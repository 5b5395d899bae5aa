#include "kit/Localizer.h"

#include <windows.h>

#include <string>

#include "core/text/Bom.h"

namespace kit {

namespace {

TcxLocalizer *g_active = nullptr;

constexpr DWORD kLargestFile = 16u << 20;  // a translation file is small; anything larger is ignored

std::wstring UpperId(std::wstring id) {
  for (wchar_t &c : id)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  return id;
}

// The translation file, or an empty document when it cannot be read.
core::IniDocument ReadFile(const std::wstring &path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  std::string bytes;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(h, &size) && size.QuadPart > 0 && size.QuadPart <= kLargestFile) {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!::ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) read = 0;
    bytes.resize(read);
  }
  CloseHandle(h);
  std::size_t mark = 0;
  core::text::TextEncoding encoding = core::text::DetectBom(bytes, mark);
  if (encoding == core::text::TextEncoding::Utf16LE || encoding == core::text::TextEncoding::Utf16BE)
    return core::IniDocument::FromText(core::text::DecodeByBom(bytes, nullptr));
  return core::IniDocument::FromUtf8(bytes);
}

}  // namespace

TcxLocalizer::TcxLocalizer() = default;

TcxLocalizer::~TcxLocalizer() {
  if (g_active == this) g_active = nullptr;
}

void TcxLocalizer::SetActive(bool value) {
  texts_.clear();
  loadedLocale_ = -1;
  file_ = core::IniDocument();
  active_ = value;
  if (value) {
    file_ = ReadFile(FileName);
    g_active = this;
  } else if (g_active == this) {
    g_active = nullptr;
  }
}

const std::wstring *TcxLocalizer::Find(const std::wstring &id) const {
  if (!active_) return nullptr;
  if (loadedLocale_ != Locale) {
    texts_.clear();
    for (auto &[key, value] : file_.Values(std::to_wstring(Locale))) texts_.emplace(UpperId(key), value);
    loadedLocale_ = Locale;
  }
  auto it = texts_.find(UpperId(id));
  return it == texts_.end() ? nullptr : &it->second;
}

std::wstring Localize(const wchar_t *id, const wchar_t *english) {
  if (g_active && id)
    if (const std::wstring *t = g_active->Find(id)) return *t;
  return english ? english : L"";
}

}  // namespace kit
