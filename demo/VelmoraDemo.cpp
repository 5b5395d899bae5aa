// VelmoraDemo.exe: a small host program. It loads Velmora.dll with LoadLibrary and GetProcAddress, as
// a real host does, and shows two grids in its main window, filled with generated account and stock
// movements (OrnekVeri.cpp) under a settings file made from the library's default settings.
//   VelmoraDemo.exe                      stays open until closed
//   VelmoraDemo.exe --screenshot FILE    saves a PNG of the window after it has painted, then exits
#include <windows.h>
#include <gdiplus.h>

#include <cstdio>
#include <string>

#include "OrnekVeri.h"
#include "velmora.h"

namespace {

struct Api {
  decltype(&GridOlustur) Olustur = nullptr;
  decltype(&GridKonumlandir) Konumlandir = nullptr;
  decltype(&GridYokEt) YokEt = nullptr;
  decltype(&GridSutunEkle) SutunEkle = nullptr;
  decltype(&GridHafizadanVeriYukle) HafizadanYukle = nullptr;
} api;

HWND g_main = nullptr;
int g_cari = -1, g_stok = -1;
std::wstring g_screenshot;

template <class F>
void Resolve(HMODULE dll, F &fn, const char *name) {
  fn = reinterpret_cast<F>(reinterpret_cast<void *>(GetProcAddress(dll, name)));
}

void Layout() {
  RECT rc;
  GetClientRect(g_main, &rc);
  int half = (rc.bottom - rc.top) / 2;
  // The second grid's index drops when the first is gone; both exist here.
  if (g_cari >= 0) api.Konumlandir(g_cari, 0, 0, rc.right, half - 2);
  if (g_stok >= 0) api.Konumlandir(g_stok, half + 2, 0, rc.right, rc.bottom - half - 2);
}

int PngEncoder(CLSID *clsid) {
  UINT num = 0, size = 0;
  Gdiplus::GetImageEncodersSize(&num, &size);
  if (!size) return -1;
  auto *info = static_cast<Gdiplus::ImageCodecInfo *>(malloc(size));
  Gdiplus::GetImageEncoders(num, size, info);
  int found = -1;
  for (UINT i = 0; i < num; ++i)
    if (wcscmp(info[i].MimeType, L"image/png") == 0) {
      *clsid = info[i].Clsid;
      found = static_cast<int>(i);
    }
  free(info);
  return found;
}

bool SaveScreenshot(HWND hwnd, const std::wstring &path) {
  RECT rc;
  GetWindowRect(hwnd, &rc);
  int w = rc.right - rc.left, h = rc.bottom - rc.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, screen, rc.left, rc.top, SRCCOPY);
  SelectObject(mem, old);
  bool ok = false;
  {
    Gdiplus::Bitmap image(bmp, nullptr);
    CLSID png;
    if (PngEncoder(&png) >= 0) ok = image.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
  }
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return ok;
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_TIMER:
      KillTimer(hwnd, 1);
      if (!g_screenshot.empty()) {
        bool ok = SaveScreenshot(hwnd, g_screenshot);
        std::fprintf(stderr, ok ? "screenshot saved\n" : "screenshot failed\n");
        DestroyWindow(hwnd);
      }
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      api.YokEt(hwnd);  // destroys both grids of this window
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE, PWSTR, int show) {
  int argc = 0;
  wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  for (int i = 1; i + 1 < argc; ++i)
    if (std::wstring(argv[i]) == L"--screenshot") g_screenshot = argv[i + 1];

  HMODULE dll = LoadLibraryW(L"Velmora.dll");
  if (!dll) {
    MessageBoxW(nullptr, L"Velmora.dll could not be loaded.", L"VelmoraDemo", MB_ICONERROR);
    return 1;
  }
  Resolve(dll, api.Olustur, "GridOlustur");
  Resolve(dll, api.Konumlandir, "GridKonumlandir");
  Resolve(dll, api.YokEt, "GridYokEt");
  Resolve(dll, api.SutunEkle, "GridSutunEkle");
  Resolve(dll, api.HafizadanYukle, "GridHafizadanVeriYukle");

  Gdiplus::GdiplusStartupInput gdiInput;
  ULONG_PTR gdiToken = 0;
  Gdiplus::GdiplusStartup(&gdiToken, &gdiInput, nullptr);

  WNDCLASSW wc{};
  wc.lpfnWndProc = MainProc;
  wc.hInstance = inst;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = L"VelmoraDemoMain";
  RegisterClassW(&wc);
  g_main = CreateWindowExW(0, wc.lpszClassName, L"Velmora Demo - Cari ve Stok Hareketleri",
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 40, 1100, 760, nullptr, nullptr, inst, nullptr);

  // The settings are read when a grid is created: the file comes first (afresh for a screenshot).
  wchar_t exe[MAX_PATH];
  std::wstring folder(exe, GetModuleFileNameW(nullptr, exe, MAX_PATH));
  folder.resize(folder.find_last_of(L"\\/") + 1);
  ornek::AyarDosyasiHazirla(dll, folder, !g_screenshot.empty());

  g_cari = api.Olustur(g_main, "CariHr_Q", 0, 0, 1000, 350);
  g_stok = api.Olustur(g_main, "StokHr_Q", 354, 0, 1000, 350);
  const ornek::Api veri{api.SutunEkle, api.HafizadanYukle};
  if (g_cari >= 0) ornek::CariHareketleri(veri, g_cari, 3000);
  if (g_stok >= 0) ornek::StokHareketleri(veri, g_stok, 2000);
  Layout();
  ShowWindow(g_main, show);
  UpdateWindow(g_main);
  if (!g_screenshot.empty()) SetTimer(g_main, 1, 1500, nullptr);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  Gdiplus::GdiplusShutdown(gdiToken);
  FreeLibrary(dll);
  return 0;
}
