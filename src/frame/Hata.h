// The message service: looks a reported text up in the message file of the configured language,
// records untranslated texts, keeps the last message in the context and logs it.
#pragma once
#include <string>

class THata {
 public:
  // mode 1: look up (recording an untranslated text), keep, log; 2: keep and log; 3: keep, log and
  // show in a message box; 4: look up and record only. Returns the text to use (modes 1 and 4).
  std::wstring HataBildir(const std::wstring &text, const int &mode);
  void TanimsizMesajKaydet(const std::wstring &text);
};

// Reports an error's message through the context's message service in mode 1, when the context exists.
void HataRaporla(const std::wstring &message);
