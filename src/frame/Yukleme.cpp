#include "frame/Yukleme.h"

#include "frame/Baglam.h"
#include "frame/UygulamaAyarlari.h"
#include "kit/Dropped.h"
#include "kit/Kit.h"
#include "kit/Localizer.h"

kit::TcxLocalizer *DilYerellestirici = nullptr;

constinit GridAdimlari KayitliGridAdimlari{};

void DilDosyasiniYukle() {
  if (DilYerellestirici) return;
  std::wstring path = UygulamaKlasoru() + L"VelmoraTurkce.ini";
  DWORD attr = GetFileAttributesW(path.c_str());
  if (attr == INVALID_FILE_ATTRIBUTES || (attr & FILE_ATTRIBUTE_DIRECTORY)) return;
  DilYerellestirici = new kit::TcxLocalizer();
  DilYerellestirici->SetActive(false);
  DilYerellestirici->FileName = path;
  DilYerellestirici->SetActive(true);
  DilYerellestirici->Locale = 1055;
}

void DilDosyasiniKapat() {
  if (!DilYerellestirici) return;
  DilYerellestirici->SetActive(false);
  delete DilYerellestirici;
  DilYerellestirici = nullptr;
}

namespace {

void Yukle(HINSTANCE instance) {
  kit::Startup(instance);
  DilDosyasiniYukle();
  if (KayitliGridAdimlari.ListeyiYenile) KayitliGridAdimlari.ListeyiYenile();
  BaglamAta(new TUygulamaBaglami());
  UygulamaAyarlariniYukle(*Baglam());
}

void Bosalt() {
  if (KayitliGridAdimlari.TumunuYokEt) KayitliGridAdimlari.TumunuYokEt();
  kit::Shutdown();
  if (TUygulamaBaglami *b = Baglam()) {
    delete b;
    BaglamAta(nullptr);
  }
}

}  // namespace

int DllEntryPoint(HINSTANCE instance, int reason, void *reserved) {
  // No error may leave through the loader: an error ends the routine's steps, as documented.
  try {
    if (reason == DLL_PROCESS_ATTACH) {
      Yukle(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
      // At process termination the other threads are gone and the process's windows are going away
      // with it; freeing them here could deadlock on the loader lock, so nothing is torn down.
      if (reserved == nullptr) Bosalt();
    }
  } catch (...) {
    kit::ReportDropped();
  }
  return 1;
}
