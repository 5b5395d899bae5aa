// The kit's own user-interface texts (group-by box hint, column chooser, dialog buttons, ...).
// English is built in; an active localizer with a translation file replaces texts by their ids.
#pragma once
#include <map>
#include <string>

namespace kit {

class TcxLocalizer {
 public:
  TcxLocalizer();
  ~TcxLocalizer();
  bool Active() const { return active_; }
  void SetActive(bool value);
  std::wstring FileName;
  int Locale = 0;

  // The translation of id at the current locale, or null.
  const std::wstring *Find(const std::wstring &id) const;

 private:
  bool active_ = false;
  std::map<std::wstring, std::wstring> texts_;  // of the current locale, keyed by upper-cased id
  int loadedLocale_ = -1;
  void Load() const;
};

// The text with this id in the active localizer's language, else the built-in English text.
std::wstring Localize(const wchar_t *id, const wchar_t *english);

}  // namespace kit
