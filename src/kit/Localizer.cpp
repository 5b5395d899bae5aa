#include "kit/Localizer.h"

namespace kit {

namespace {
TcxLocalizer *g_active = nullptr;
}

TcxLocalizer::TcxLocalizer() = default;
TcxLocalizer::~TcxLocalizer() {
  if (g_active == this) g_active = nullptr;
}

void TcxLocalizer::SetActive(bool value) {
  active_ = value;
  if (value) {
    g_active = this;
    loadedLocale_ = -1;
  } else if (g_active == this) {
    g_active = nullptr;
  }
}

void TcxLocalizer::Load() const {}

const std::wstring *TcxLocalizer::Find(const std::wstring &id) const {
  auto it = texts_.find(id);
  return it == texts_.end() ? nullptr : &it->second;
}

std::wstring Localize(const wchar_t *id, const wchar_t *english) {
  if (g_active && g_active->Active())
    if (const std::wstring *t = g_active->Find(id)) return *t;
  return english;
}

}  // namespace kit
