// The application context: the message service, the application parameters and the last reported
// message, reached through the exported pointer _Form1.
#pragma once
#include <string>

class THata;

// The application parameters, read once at loading (UygulamaAyarlari.cpp).
struct ParametreKaydi {
  std::wstring Dil;
  std::wstring TarayiciTipi;
  std::wstring MesajYolu;
  std::wstring Version_Kontrol_Adresi;
  std::wstring Program_Guncelleme_Adresi;
  std::wstring Program_Destek_Adresi;
};

class TUygulamaBaglami {
 public:
  THata *Hata = nullptr;
  ParametreKaydi *Parametreler = nullptr;
  std::wstring SonMesaj;

  TUygulamaBaglami();
  ~TUygulamaBaglami();
  TUygulamaBaglami(const TUygulamaBaglami &) = delete;
  TUygulamaBaglami &operator=(const TUygulamaBaglami &) = delete;

  // text with every occurrence of old replaced by nw (left to right, no overlaps, case-sensitive).
  std::wstring TumunuDegistir(const std::wstring &text, const std::wstring &old, const std::wstring &nw);
};

// The context behind the exported _Form1, or null before loading has created it.
TUygulamaBaglami *Baglam();
void BaglamAta(TUygulamaBaglami *baglam);

// Folder of the host program's executable, with its trailing path separator.
std::wstring UygulamaKlasoru();
