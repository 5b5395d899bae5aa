#include "frame/Hata.h"

#include "frame/Baglam.h"
#include "frame/Log.h"

// Placeholder until the message service lands: keeps and logs the text.
std::wstring THata::HataBildir(const std::wstring &text, const int &mode) {
  if (mode >= 1 && mode <= 3 && Baglam()) {
    Baglam()->SonMesaj = text;
    LogYaz(text);
  }
  return {};
}

void THata::TanimsizMesajKaydet(const std::wstring &) {}

void HataRaporla(const std::wstring &message) {
  if (TUygulamaBaglami *b = Baglam(); b && b->Hata) b->Hata->HataBildir(message, 1);
}

std::wstring TUygulamaBaglami::TumunuDegistir(const std::wstring &text, const std::wstring &old,
                                              const std::wstring &nw) {
  if (old.empty()) return text;
  std::wstring out;
  size_t pos = 0;
  for (size_t hit; (hit = text.find(old, pos)) != std::wstring::npos; pos = hit + old.size())
    out.append(text, pos, hit - pos).append(nw);
  return out.append(text, pos, std::wstring::npos);
}
