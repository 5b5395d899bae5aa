// The message service: looks a reported text up in the message file of the configured language
// ("Hatalar\" + Dil + ".ini" beside the host program, section "Hatalar", key = the text with each
// CR LF written as "-_-"), records an untranslated text under the key "TANIMSIZ : ", keeps the
// last message in the context and logs it. The message files are read and written through the
// Windows profile functions, opened anew at every call.
#pragma once
#include <cstdint>
#include <string>

// What HataBildir does with a text. A value outside these four does nothing but create the folder
// "Hatalar".
enum class HataModu : std::int32_t {
  Bildir = 1,  // look up (recording an untranslated text), keep as the context's SonMesaj, log
  Kaydet = 2,  // keep and log
  Goster = 3,  // keep, log and show in a modal message box
  Cevir = 4,   // look up and record only
};

class THata {
 public:
  // Returns the text to use in the modes Bildir and Cevir ("Tanımsız : " + text when the file has no
  // entry), else the empty text. It is always the given text that is kept, logged and shown. Errors of
  // core::Exception are dropped.
  std::wstring HataBildir(const std::wstring &text, const HataModu &mode);
  // Records text, in key form, under "TANIMSIZ : " in the current message file (the last one wins).
  void TanimsizMesajKaydet(const std::wstring &text);
};

// Reports an error's message through the context's message service in the mode Bildir, when the context
// exists.
void HataRaporla(const std::wstring &message);
