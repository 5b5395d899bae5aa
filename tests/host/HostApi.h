// Loads Velmora.dll from the test's folder as a host does and resolves every export.
#pragma once
#include <windows.h>

#include <string>

#include "support/Sandbox.h"

struct VelmoraApi {
  HMODULE dll = nullptr;
  int(__stdcall *GridOlustur)(HWND, const char *, int, int, int, int) = nullptr;
  int(__stdcall *GridSutunEkle)(int, const char *, const char *, unsigned) = nullptr;
  void(__stdcall *GridDosyadanVeriYukle)(int, const char *) = nullptr;
  void(__stdcall *GridHafizadanVeriYukle)(int, const char *) = nullptr;
  void(__stdcall *GridUstAltBilgiAyarla)(int, const char *, const char *) = nullptr;
  void(__stdcall *GridKonumlandir)(int, int, int, int, int) = nullptr;
  void(__stdcall *GridYokEt)(HWND) = nullptr;
  void(__stdcall *TumGirileriYokEt)() = nullptr;
  unsigned char(__stdcall *BekleyenBelgeyiAl)(int *, int *) = nullptr;
  unsigned char(__stdcall *SeciliKayitNoAl)(int *) = nullptr;
  void **Form1 = nullptr;

  bool Load() {
    dll = LoadLibraryW((sandbox::Folder() + L"Velmora.dll").c_str());
    if (!dll) return false;
    Resolve(GridOlustur, "GridOlustur");
    Resolve(GridSutunEkle, "GridSutunEkle");
    Resolve(GridDosyadanVeriYukle, "GridDosyadanVeriYukle");
    Resolve(GridHafizadanVeriYukle, "GridHafizadanVeriYukle");
    Resolve(GridUstAltBilgiAyarla, "GridUstAltBilgiAyarla");
    Resolve(GridKonumlandir, "GridKonumlandir");
    Resolve(GridYokEt, "GridYokEt");
    Resolve(TumGirileriYokEt, "TumGirileriYokEt");
    Resolve(BekleyenBelgeyiAl, "BekleyenBelgeyiAl");
    Resolve(SeciliKayitNoAl, "SeciliKayitNoAl");
    Form1 = reinterpret_cast<void **>(GetProcAddress(dll, "_Form1"));
    return GridOlustur && GridSutunEkle && GridDosyadanVeriYukle && GridHafizadanVeriYukle &&
           GridUstAltBilgiAyarla && GridKonumlandir && GridYokEt && TumGirileriYokEt && BekleyenBelgeyiAl &&
           SeciliKayitNoAl && Form1;
  }
  void Unload() {
    if (dll) FreeLibrary(dll);
    dll = nullptr;
  }

 private:
  template <class F>
  void Resolve(F &fn, const char *name) {
    fn = reinterpret_cast<F>(reinterpret_cast<void *>(GetProcAddress(dll, name)));
  }
};

// A plain top-level window of the test host.
inline HWND MakeHostWindow(const wchar_t *title = L"host") {
  static bool registered = false;
  if (!registered) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VelmoraTestHost";
    RegisterClassW(&wc);
    registered = true;
  }
  return CreateWindowExW(0, L"VelmoraTestHost", title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 800, 600,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Every value of one section of an INI file, in file order, read through the profile functions.
inline std::wstring ProfileSection(const std::wstring &file, const wchar_t *section) {
  std::wstring buf(1 << 16, L'\0');
  DWORD n = GetPrivateProfileSectionW(section, buf.data(), static_cast<DWORD>(buf.size()), file.c_str());
  buf.resize(n);
  return buf;
}
