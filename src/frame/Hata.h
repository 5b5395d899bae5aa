// The message service: looks a reported text up in the message file of the configured language
// ("Hatalar\" + Dil + ".ini" beside the host program, section "Hatalar", key = the text with each
// CR LF written as "-_-"), records an untranslated text under the key "TANIMSIZ : ", keeps the
// last message in the context and logs it. The message files are read and written through the
// Windows profile functions, opened anew at every call.
#pragma once
#include <string>

class THata {
 public:
  // mode 1: look up (recording an untranslated text), keep as the context's SonMesaj, log;
  // 2: keep and log; 3: keep, log and show in a modal message box; 4: look up and record only;
  // any other mode: nothing but the creation of the folder "Hatalar". Returns the text to use in
  // modes 1 and 4 ("Tanımsız : " + text when the file has no entry), else the empty text. It is
  // always the given text that is kept, logged and shown. Errors of core::Exception are dropped.
  std::wstring HataBildir(const std::wstring &text, const int &mode);
  // Records text, in key form, under "TANIMSIZ : " in the current message file (the last one wins).
  void TanimsizMesajKaydet(const std::wstring &text);
};

// Reports an error's message through the context's message service in mode 1, when the context exists.
void HataRaporla(const std::wstring &message);
