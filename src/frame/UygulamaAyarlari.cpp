#include "frame/UygulamaAyarlari.h"

#include <windows.h>

#include "core/Exception.h"
#include "frame/Baglam.h"
#include "frame/DosyaSifre.h"
#include "frame/Dosyalar.h"
#include "frame/Hata.h"

namespace {

// Defaults of the parameter file's keys; nothing in the library acts on these values.
const wchar_t kVarsayilanTarayici[] = L"Mozilla/5.0 (Windows NT 10.0; Win64; x64)";
const wchar_t kVarsayilanMesajYolu[] = L"https://www.example.com/velmora/mesaj.html";
const wchar_t kVarsayilanVersiyonAdresi[] = L"https://www.example.com/velmora/surum.txt";
const wchar_t kVarsayilanGuncellemeAdresi[] = L"https://www.example.com/velmora/guncelleme.exe";
const wchar_t kVarsayilanDestekAdresi[] = L"https://www.example.com/velmora/destek.exe";

// Deletes the deciphered copies when the routine is left, whichever way.
class KopyalariSil {
 public:
  explicit KopyalariSil(std::wstring klasor) : klasor_(std::move(klasor)) {}
  ~KopyalariSil() {
    DeleteFileW((klasor_ + L"GenelAyarlarAc").c_str());
    DeleteFileW((klasor_ + L"ParametreAc").c_str());
  }
  KopyalariSil(const KopyalariSil &) = delete;
  KopyalariSil &operator=(const KopyalariSil &) = delete;

 private:
  std::wstring klasor_;
};

// The profile functions keep files they have read in a cache; the copies are dropped from it once
// read, so no deciphered settings stay behind in memory either.
void ProfilOnbellegindenCikar(const std::wstring &dosya) {
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, dosya.c_str());
}

}  // namespace

std::wstring AyarAnahtari() {
  DWORD n = GetEnvironmentVariableW(kAyarAnahtariDegiskeni, nullptr, 0);  // length + 1; 0 when not set
  if (n > 1) {
    std::wstring deger(n, L'\0');
    DWORD m = GetEnvironmentVariableW(kAyarAnahtariDegiskeni, deger.data(), n);
    if (m > 0 && m < n) {
      deger.resize(m);
      return deger;
    }
  }
  return kVarsayilanAyarAnahtari;
}

void UygulamaAyarlariniYukle(TUygulamaBaglami &baglam) {
  const std::wstring x = UygulamaKlasoru();
  const std::wstring genelAc = x + L"GenelAyarlarAc", parametreAc = x + L"ParametreAc";
  KopyalariSil sil(x);
  try {
    const std::wstring anahtar = AyarAnahtari();
    if (DosyaVar(x + L"GenelAyarlar.ini"))
      DosyaSifreIslemi(x + L"GenelAyarlar", x + L"GenelAyarlar.ini", L"Sifrele", anahtar);
    if (DosyaVar(x + L"GenelAyarlar")) DosyaSifreIslemi(genelAc, x + L"GenelAyarlar", L"SifreCoz", anahtar);
    if (DosyaVar(x + L"Parametre.ini")) DosyaSifreIslemi(x + L"Parametre", x + L"Parametre.ini", L"Sifrele", anahtar);
    if (DosyaVar(x + L"Parametre")) DosyaSifreIslemi(parametreAc, x + L"Parametre", L"SifreCoz", anahtar);

    ParametreKaydi &p = *baglam.Parametreler;
    p.Dil = ProfilOku(genelAc, L"Program_Ayarlar", L"Dil", L"T\u00fcrk\u00e7e");
    p.TarayiciTipi = ProfilOku(parametreAc, L"Tarayici", L"TarayiciTipi", kVarsayilanTarayici);
    p.MesajYolu = ProfilOku(parametreAc, L"Mesaj", L"MesajYolu", kVarsayilanMesajYolu);
    p.Version_Kontrol_Adresi = ProfilOku(parametreAc, L"Program", L"Version_Kontrol_Adresi", kVarsayilanVersiyonAdresi);
    p.Program_Guncelleme_Adresi =
        ProfilOku(parametreAc, L"Program", L"Program_Guncelleme_Adresi", kVarsayilanGuncellemeAdresi);
    p.Program_Destek_Adresi = ProfilOku(parametreAc, L"Program", L"Program_Destek_Adresi", kVarsayilanDestekAdresi);
  } catch (const core::Exception &e) {
    if (baglam.Hata) baglam.Hata->HataBildir(L"Ayar Al : " + e.Message(), HataModu::Bildir);
  }
  ProfilOnbellegindenCikar(parametreAc);
  ProfilOnbellegindenCikar(genelAc);
}
