// The exported functions: texts from the ANSI code page, every error settled at this boundary.
#include <windows.h>

#include "frame/Sinir.h"
#include "grid/GridSutunlari.h"
#include "grid/GridTanimlar.h"
#include "grid/SeciliKayit.h"
#include "grid/VeriYukleme.h"
#include "kit/Dropped.h"
#include "velmora.h"

extern "C" {

VELMORA_API int __stdcall GridOlustur(HWND parent, const char *name, int top, int left, int width, int height) {
  try {
    return GridOlusturW(parent, AnsiMetin(name), top, left, width, height);
  } catch (...) {
    kit::ReportDropped();
    return -99;
  }
}

VELMORA_API int __stdcall GridSutunEkle(int gridIndex, const char *caption, const char *fieldName,
                                        unsigned int typeCode) {
  // Errors of the library's Exception class are reported inside and give -1; others reach the host.
  int result = -1;
  HostaGecir([&] { result = GridSutunEkleW(gridIndex, AnsiMetin(caption), AnsiMetin(fieldName), typeCode); });
  return result;
}

VELMORA_API void __stdcall GridDosyadanVeriYukle(int gridIndex, const char *fileName) {
  HostaGecir([&] { GridDosyadanVeriYukleW(gridIndex, AnsiMetin(fileName)); });
}

VELMORA_API void __stdcall GridHafizadanVeriYukle(int gridIndex, const char *data) {
  HostaGecir([&] { GridHafizadanVeriYukleW(gridIndex, data); });
}

VELMORA_API void __stdcall GridUstAltBilgiAyarla(int gridIndex, const char *header, const char *footer) {
  HostaGecir([&] { GridUstAltBilgiAyarlaW(gridIndex, AnsiMetin(header), AnsiMetin(footer)); });
}

VELMORA_API void __stdcall GridKonumlandir(int gridIndex, int top, int left, int width, int height) {
  HostaGecir([&] { GridKonumlandirW(gridIndex, top, left, width, height); });
}

VELMORA_API void __stdcall GridYokEt(HWND parent) {
  try {
    GridYokEtW(parent);
    SonGridGittiyseGdiplusDurdur();
  } catch (...) {
    kit::ReportDropped();
  }
}

VELMORA_API void __stdcall TumGirileriYokEt(void) {
  HostaGecir([] {
    TumGirileriYokEtW();
    SonGridGittiyseGdiplusDurdur();
  });
}

VELMORA_API unsigned char __stdcall BekleyenBelgeyiAl(int *documentKind, int *documentNumber) {
  try {
    return BekleyenBelgeyiAlW(documentKind, documentNumber) ? 1 : 0;
  } catch (...) {
    kit::ReportDropped();
    return 0;
  }
}

VELMORA_API unsigned char __stdcall SeciliKayitNoAl(int *recordNumber) {
  try {
    return SeciliKayitNoAlW(recordNumber) ? 1 : 0;
  } catch (...) {
    kit::ReportDropped();
    return 0;
  }
}

}  // extern "C"
