#include "frame/Hata.h"

#include <windows.h>

#include "core/Exception.h"
#include "frame/Baglam.h"
#include "frame/Dosyalar.h"
#include "frame/Log.h"
#include "kit/Dialogs.h"
#include "kit/Dropped.h"

namespace {

const std::wstring kTanimsiz = L"Tan\u0131ms\u0131z : ";  // "Tanımsız : "
const std::wstring kTanimsizAnahtari = L"TANIMSIZ : ";
const std::wstring kSatirSonu = L"\r\n";
const std::wstring kSatirSonuYerine = L"-_-";
const std::wstring kHatalar = L"Hatalar";

std::wstring HepsiniDegistir(const std::wstring &text, const std::wstring &old, const std::wstring &nw) {
  if (old.empty()) return text;
  std::wstring out;
  size_t pos = 0;
  for (size_t hit; (hit = text.find(old, pos)) != std::wstring::npos; pos = hit + old.size())
    out.append(text, pos, hit - pos).append(nw);
  return out.append(text, pos, std::wstring::npos);
}

// The message file of the current language; before the settings are read Dil is empty and the
// file is the one named ".ini".
std::wstring MesajDosyasi() {
  TUygulamaBaglami *b = Baglam();
  std::wstring dil = b && b->Parametreler ? b->Parametreler->Dil : std::wstring();
  return UygulamaKlasoru() + kHatalar + L"\\" + dil + L".ini";
}

// The key of a text: each CR LF (not a lone CR or LF) written as "-_-".
std::wstring AnahtarBicimi(const std::wstring &text) {
  if (TUygulamaBaglami *b = Baglam()) return b->TumunuDegistir(text, kSatirSonu, kSatirSonuYerine);
  return HepsiniDegistir(text, kSatirSonu, kSatirSonuYerine);
}

void SonMesajiKaydet(const std::wstring &text) {
  if (TUygulamaBaglami *b = Baglam()) {
    b->SonMesaj = text;
    LogYaz(b->SonMesaj);
  } else {
    LogYaz(text);
  }
}

// Nested reports of a failed replacement that are under way.
int DegistirmeRaporlari = 0;

}  // namespace

std::wstring THata::HataBildir(const std::wstring &text, const HataModu &mode) {
  std::wstring result;
  try {
    const std::wstring klasor = UygulamaKlasoru() + kHatalar;
    if (!KlasorVar(klasor)) KlasorleriOlustur(klasor);
    const std::wstring dosya = MesajDosyasi();
    switch (mode) {
      case HataModu::Bildir:
      case HataModu::Cevir:
        result = ProfilOku(dosya, kHatalar, AnahtarBicimi(text), kTanimsiz + text);
        if (result.find(kTanimsiz) != std::wstring::npos) TanimsizMesajKaydet(text);
        if (mode == HataModu::Bildir) SonMesajiKaydet(text);
        break;
      case HataModu::Kaydet:
        SonMesajiKaydet(text);
        break;
      case HataModu::Goster:
        SonMesajiKaydet(text);
        kit::Dialogs().ShowMessage(text);
        break;
      default:
        break;
    }
  } catch (const core::Exception &) {
    // Dropped: the service never reports its own failures; result stays as far as it was set.
    kit::ReportDropped();
  }
  return result;
}

void THata::TanimsizMesajKaydet(const std::wstring &text) {
  try {
    // A file that cannot be written loses the record; the caller's mode goes on.
    WritePrivateProfileStringW(kHatalar.c_str(), kTanimsizAnahtari.c_str(), AnahtarBicimi(text).c_str(),
                               MesajDosyasi().c_str());
  } catch (const core::Exception &) {
    kit::ReportDropped();
  }
}

void HataRaporla(const std::wstring &message) {
  if (TUygulamaBaglami *b = Baglam(); b && b->Hata) b->Hata->HataBildir(message, HataModu::Bildir);
}

std::wstring TUygulamaBaglami::TumunuDegistir(const std::wstring &text, const std::wstring &old,
                                              const std::wstring &nw) {
  try {
    return HepsiniDegistir(text, old, nw);
  } catch (const core::Exception &e) {
    // The report goes through HataBildir, which replaces text again; a failure that recurs while
    // a report is under way is dropped, so at most one report is nested in another.
    if (DegistirmeRaporlari == 0 && Hata) {
      ++DegistirmeRaporlari;
      struct Bitir {
        ~Bitir() { --DegistirmeRaporlari; }
      } bitir;
      Hata->HataBildir(e.Message(), HataModu::Bildir);
    } else {
      kit::ReportDropped();
    }
    return {};
  }
}
