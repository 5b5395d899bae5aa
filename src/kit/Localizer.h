// The kit's own user-interface texts (group-by box hint, column chooser, dialog buttons, ...).
// English is built in; an active localizer with a translation file replaces texts by their ids.
//
// The translation file (VelmoraTurkce.ini beside the host program) is an INI file in UTF-8, with or
// without a byte-order mark (UTF-16 with its byte-order mark is read too). Each section is named by
// a Windows locale identifier in decimal and holds that language's texts; the key is the text's id
// and the value its translation:
//
//   [1055]
//   sGroupByBoxHint=Gruplamak istediğiniz sütunun başlığını buraya sürükleyin
//   sOK=Tamam
//
// Ids compare without regard to letter case; a value may use the escaped form @"..." of the INI
// document (with \r, \n, \", \\) for a text with line breaks. A text that the section of the current
// locale lacks keeps its English original. The whole file is read when the localizer is activated.
//
// Kit code names every text by a literal id of the form "s" + CamelCase, written right before its
// English text: kit::Localize(L"sOK", L"OK"), or the same pair handed to a helper or put in a table.
// A test scans the kit's sources for such pairs and checks that the shipped file translates each id.
#pragma once
#include <string>
#include <unordered_map>

#include "core/ini/IniDocument.h"

namespace kit {

class TcxLocalizer {
 public:
  TcxLocalizer();
  ~TcxLocalizer();
  TcxLocalizer(const TcxLocalizer &) = delete;
  TcxLocalizer &operator=(const TcxLocalizer &) = delete;

  bool Active() const { return active_; }
  // Activating reads FileName (a missing or unreadable file gives no translations) and makes this
  // localizer the one Localize uses; deactivating drops the texts.
  void SetActive(bool value);
  std::wstring FileName;
  // The locale whose section gives the texts; may be set before or after activation.
  int Locale = 0;

  // The translation of id at the current locale, or null.
  const std::wstring *Find(const std::wstring &id) const;

 private:
  bool active_ = false;
  core::IniDocument file_;
  mutable std::unordered_map<std::wstring, std::wstring> texts_;  // of loadedLocale_, keyed by upper-cased id
  mutable int loadedLocale_ = -1;
};

// The text with this id in the active localizer's language, else the built-in English text.
std::wstring Localize(const wchar_t *id, const wchar_t *english);

}  // namespace kit
