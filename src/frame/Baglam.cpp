#include "frame/Baglam.h"

#include <windows.h>

#include "frame/Hata.h"

extern "C" void *_Form1 = nullptr;  // exported as data through Velmora.def

TUygulamaBaglami *Baglam() { return static_cast<TUygulamaBaglami *>(_Form1); }
void BaglamAta(TUygulamaBaglami *baglam) { _Form1 = baglam; }

TUygulamaBaglami::TUygulamaBaglami() {
  SonMesaj.clear();
  Hata = new THata();
  Parametreler = new ParametreKaydi();
}

TUygulamaBaglami::~TUygulamaBaglami() {
  delete Hata;
  delete Parametreler;
}

std::wstring UygulamaKlasoru() {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n < buf.size()) {
      buf.resize(n);
      break;
    }
    buf.resize(buf.size() * 2);
  }
  return buf.substr(0, buf.find_last_of(L"\\/") + 1);
}
