// The application settings, read once at loading into the context's ParametreKaydi.
//
// Files beside the host program (X = its folder):
//   X + "GenelAyarlar.ini"  plain general settings; when present, enciphered into "GenelAyarlar"
//                           at every loading (never changed or deleted by the library)
//   X + "GenelAyarlar"      enciphered general settings: [Program_Ayarlar] Dil
//   X + "Parametre.ini"     plain parameter file, treated the same way
//   X + "Parametre"         enciphered parameters: [Tarayici] TarayiciTipi, [Mesaj] MesajYolu,
//                           [Program] Version_Kontrol_Adresi, Program_Guncelleme_Adresi,
//                           Program_Destek_Adresi
//   X + "GenelAyarlarAc", X + "ParametreAc"
//                           deciphered copies, read through the Windows profile functions and
//                           deleted again before the routine returns, on every path out
//
// Cipher key: the environment variable VELMORA_AYAR_ANAHTARI of the host process when it is set
// and not empty, else "6847". A site that enciphers its settings with its own key sets the
// variable for the host program; the key is taken in the ANSI code page.
#pragma once
#include <string>

class TUygulamaBaglami;

// Name of the environment variable that gives the settings files' cipher key.
inline constexpr const wchar_t *kAyarAnahtariDegiskeni = L"VELMORA_AYAR_ANAHTARI";
// The key used when the variable is not set.
inline constexpr const wchar_t *kVarsayilanAyarAnahtari = L"6847";

// The cipher key of the settings files (see above).
std::wstring AyarAnahtari();

// Fills baglam.Parametreler from the settings files. Errors of core::Exception are reported as
// "Ayar Al : " + message through the message service in mode 1; the fields read before the error
// keep their values. Other errors pass on, after the deciphered copies have been deleted.
void UygulamaAyarlariniYukle(TUygulamaBaglami &baglam);
