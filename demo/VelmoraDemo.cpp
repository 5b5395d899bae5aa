// VelmoraDemo.exe: a small host program. It loads Velmora.dll with LoadLibrary and GetProcAddress, as
// a real host does, and shows two grids in its main window, filled with generated account and stock
// movements (OrnekVeri.cpp) under a settings file made from the library's default settings.
//   VelmoraDemo.exe                            stays open until closed
//   VelmoraDemo.exe --screenshot FILE          the account movements grouped by city: a PNG of the
//                                              window, frame and all, after it has painted, then exits
//   VelmoraDemo.exe --screenshot-menu FILE     the account movements grouped by city, right-clicked:
//                                              a PNG of the window with the radial menu open, then exits
//   VelmoraDemo.exe --screenshot-chart FILE    the same, then "Grafik" > "Pasta Grafik" chosen in the
//                                              menu: a PNG of the chart form, which is then closed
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

// What a screenshot run shows, where it goes and how far it has come.
enum class Resim { Yok, Pencere, Menu, Grafik };
Resim g_resim = Resim::Yok;
std::wstring g_screenshot;
int g_adim = 0;
constexpr UINT kAdimSuresi = 700;  // ms between the steps of a run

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

// What the screen shows within rc (screen coordinates), saved as a PNG.
bool SaveScreenshot(const RECT &rc, const std::wstring &path) {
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

bool SaveScreenshot(HWND hwnd, const std::wstring &path) {
  RECT rc;
  GetWindowRect(hwnd, &rc);
  return SaveScreenshot(rc, path);
}

// The client area of a window only: without a window manager, Wine leaves the frame undrawn.
bool SaveClientScreenshot(HWND hwnd, const std::wstring &path) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT *>(&rc), 2);
  return SaveScreenshot(rc, path);
}

void Bitir(bool ok) {
  std::fprintf(stderr, ok ? "screenshot saved\n" : "screenshot failed\n");
  DestroyWindow(g_main);
}

// A right-click in the middle of the first grid, as the user makes it with the mouse.
void CariyeSagTikla() {
  RECT rc;
  GetClientRect(g_main, &rc);
  POINT p{rc.right / 2, (rc.bottom - rc.top) / 4};
  ClientToScreen(g_main, &p);
  SetForegroundWindow(g_main);
  SetCursorPos(p.x, p.y);
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
  SendInput(2, in, sizeof(INPUT));
}

// One step of a screenshot run; false when the run has ended.
bool ResimAdimi() {
  switch (g_resim) {
    case Resim::Yok:
      return false;
    case Resim::Pencere:
      Bitir(SaveScreenshot(g_main, g_screenshot));
      return false;
    case Resim::Menu:
    case Resim::Grafik:
      break;
  }
  HWND menu = FindWindowW(L"TdxRibbonRadialMenuPopupWindow", nullptr);
  switch (g_adim++) {
    case 0:
      CariyeSagTikla();
      return true;
    case 1:
      if (!menu || !IsWindowVisible(menu)) break;
      if (g_resim == Resim::Menu) {
        Bitir(SaveClientScreenshot(g_main, g_screenshot));
        return false;
      }
      // The menu's keys: the first item ("Grafik") opens its ring, whose third item is "Pasta Grafik".
      for (WPARAM key : {VK_RIGHT, VK_RETURN, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RETURN})
        PostMessageW(menu, WM_KEYDOWN, key, 0);
      return true;
    default: {
      // The chart form is modal: these steps run inside its message loop, until it has shown itself
      // (a step to paint), is saved and closed.
      HWND form = FindWindowW(nullptr, L"Grafik G\u00f6sterim");
      if (form && IsWindowVisible(form)) {
        if (g_adim < 4) return true;
        const bool ok = SaveClientScreenshot(form, g_screenshot);
        PostMessageW(form, WM_CLOSE, 0, 0);
        Bitir(ok);
        return false;
      }
      if (g_adim < 10) return true;
      break;
    }
  }
  Bitir(false);
  return false;
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_TIMER:
      KillTimer(hwnd, 1);
      if (ResimAdimi()) SetTimer(hwnd, 1, kAdimSuresi, nullptr);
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
  for (int i = 1; i + 1 < argc; ++i) {
    const std::wstring arg = argv[i];
    const Resim resim = arg == L"--screenshot"         ? Resim::Pencere
                        : arg == L"--screenshot-menu"  ? Resim::Menu
                        : arg == L"--screenshot-chart" ? Resim::Grafik
                                                       : Resim::Yok;
    if (resim == Resim::Yok) continue;
    g_resim = resim;
    g_screenshot = argv[++i];
  }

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
  const bool gruplu = g_resim != Resim::Yok;
  std::string ek = ornek::kStokTutariGenis;
  if (gruplu) ek += ornek::kCariSehreGore;
  ornek::AyarDosyasiHazirla(dll, folder, g_resim != Resim::Yok, ek);

  g_cari = api.Olustur(g_main, "CariHr_Q", 0, 0, 1000, 350);
  g_stok = api.Olustur(g_main, "StokHr_Q", 354, 0, 1000, 350);
  const ornek::Api veri{api.SutunEkle, api.HafizadanYukle};
  if (g_cari >= 0) ornek::CariHareketleri(veri, g_cari, 3000);
  if (g_stok >= 0) ornek::StokHareketleri(veri, g_stok, 2000);
  Layout();
  ShowWindow(g_main, show);
  UpdateWindow(g_main);
  if (g_resim != Resim::Yok) SetTimer(g_main, 1, 1500, nullptr);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  Gdiplus::GdiplusShutdown(gdiToken);
  FreeLibrary(dll);
  return 0;
}
