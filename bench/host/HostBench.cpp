// The library as a host uses it, timed: Velmora.dll loaded with LoadLibrary from this program's folder,
// a grid in a shown window with the twelve columns of the sample (bench/SampleText.h), the sample
// loaded through GridHafizadanVeriYukle, the first paint, and header clicks (real mouse messages to the
// grid) that sort by an integer column, a text column of five texts and a text column whose 1,000,000
// texts are all distinct, each with the paint that follows; then the same text loaded again into the
// same grid. Every figure is printed beside the floor measured in the same run: splitting the same
// bytes into lines and fields and trimming each field (bench/Floor.h), plain code that calls nothing
// of Windows. Also printed: the memory the load added to the process, and what touching new memory
// costs on this machine (a first load must commit the memory of its columns and texts; on a virtual
// machine whose host backs memory lazily that cost can be many times that of real hardware).
//
//   velmora_host_bench [lines]      (default 1,000,000)
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../Floor.h"
#include "../SampleText.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct Api {
  HMODULE dll = nullptr;
  int(__stdcall *GridOlustur)(HWND, const char *, int, int, int, int) = nullptr;
  int(__stdcall *GridSutunEkle)(int, const char *, const char *, unsigned) = nullptr;
  void(__stdcall *GridHafizadanVeriYukle)(int, const char *) = nullptr;
  void(__stdcall *TumGirileriYokEt)() = nullptr;
  unsigned char(__stdcall *SeciliKayitNoAl)(int *) = nullptr;

  template <class F>
  void Resolve(F &fn, const char *name) {
    fn = reinterpret_cast<F>(reinterpret_cast<void *>(GetProcAddress(dll, name)));
  }
  bool Load() {
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, n);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    dll = LoadLibraryW((folder + L"Velmora.dll").c_str());
    if (!dll) return false;
    Resolve(GridOlustur, "GridOlustur");
    Resolve(GridSutunEkle, "GridSutunEkle");
    Resolve(GridHafizadanVeriYukle, "GridHafizadanVeriYukle");
    Resolve(TumGirileriYokEt, "TumGirileriYokEt");
    Resolve(SeciliKayitNoAl, "SeciliKayitNoAl");
    return GridOlustur && GridSutunEkle && GridHafizadanVeriYukle && TumGirileriYokEt && SeciliKayitNoAl;
  }
};

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Repaints every window of the host now.
void Paint(HWND host) { RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW); }

// The number of the record in the last row, as the host polls it: the focus moved to the first row,
// then to the last by the End key.
int LastRowRecord(Api &api, HWND site) {
  SendMessageW(site, WM_KEYDOWN, VK_HOME, 0);
  int number = 0;
  api.SeciliKayitNoAl(&number);
  SendMessageW(site, WM_KEYDOWN, VK_END, 0);
  if (!api.SeciliKayitNoAl(&number)) return number;  // the first row's record is the last row's: one row
  SendMessageW(site, WM_KEYDOWN, VK_HOME, 0);
  int ignored = 0;
  api.SeciliKayitNoAl(&ignored);
  return number;
}

void Click(HWND site, int x, int y) {
  const LPARAM at = MAKELPARAM(x, y);
  SendMessageW(site, WM_MOUSEMOVE, 0, at);
  SendMessageW(site, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(site, WM_LBUTTONUP, 0, at);
}

void Row(const char *what, double ms, double floor, const char *note = "") {
  std::printf("  %-48s %9.1f ms  %6.1fx the floor%s\n", what, ms, ms / floor, note);
}

// Bytes of the process in memory (its working set).
double ResidentBytes() {
  PROCESS_MEMORY_COUNTERS c{};
  GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof c);
  return static_cast<double>(c.WorkingSetSize);
}

// Milliseconds to commit and first write 100 MB of new memory.
double NewMemoryCost() {
  const std::size_t size = 100u << 20;
  const auto t0 = Clock::now();
  char *p = static_cast<char *>(VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  if (!p) return 0;
  for (std::size_t i = 0; i < size; i += 4096) p[i] = 1;
  const double ms = Ms(t0, Clock::now());
  VirtualFree(p, 0, MEM_RELEASE);
  return ms;
}

}  // namespace

int main(int argc, char **argv) {
  const std::size_t lines = argc > 1 ? static_cast<std::size_t>(std::strtoul(argv[1], nullptr, 10)) : bench::kSampleLines;
  const std::string text = bench::MakeSampleText(lines);

  // The floor, best of five.
  double floor = 1e300;
  std::size_t fields = 0;
  for (int i = 0; i < 5; ++i) {
    const auto t0 = Clock::now();
    const bench::FloorResult r = bench::SplitAndTrim(text.data(), text.data() + text.size());
    floor = std::min(floor, Ms(t0, Clock::now()));
    fields = r.fields;
  }

  Api api;
  if (!api.Load()) {
    std::fprintf(stderr, "Velmora.dll or one of its exports is missing\n");
    return 1;
  }
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VelmoraBenchHost";
  RegisterClassW(&wc);
  // Wide enough for all twelve columns (100 pixels each by default).
  HWND host = CreateWindowExW(0, L"VelmoraBenchHost", L"bench", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 1400, 700, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(host, SW_SHOWNOACTIVATE);
  const int g = api.GridOlustur(host, "Bench", 0, 0, 1400, 700);
  const char *captions[] = {"No", "Cari", "Fis", "Tarih", "Tutar", "Iskonto", "Kur", "Aciklama", "Adet", "Sehir",
                            "Oran", "Doviz"};
  for (std::size_t j = 0; j < bench::kSampleColumns; ++j)
    api.GridSutunEkle(g, captions[j], captions[j], bench::kSampleCodes[j]);
  HWND grid = FindWindowExW(host, nullptr, L"TcxGrid", nullptr);
  HWND site = grid ? FindWindowExW(grid, nullptr, L"TcxGridSite", nullptr) : nullptr;
  if (g < 0 || !site) {
    std::fprintf(stderr, "the grid was not created\n");
    return 1;
  }
  Paint(host);
  Pump();

  std::printf("Velmora.dll under %s, %zu lines x %zu fields, %.1f MB (%s build)\n",
              GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") ? "Wine" : "Windows", lines,
              bench::kSampleColumns, static_cast<double>(text.size()) / 1e6, sizeof(void *) == 8 ? "x86_64" : "i686");
  std::printf("  %-48s %9.1f ms  (%zu fields)\n", "floor: split and trim the same bytes", floor, fields);
  std::printf("  %-48s %9.1f ms\n", "this machine: commit and touch 100 MB", NewMemoryCost());

  const double before = ResidentBytes();
  auto t0 = Clock::now();
  api.GridHafizadanVeriYukle(g, text.c_str());
  Row("GridHafizadanVeriYukle", Ms(t0, Clock::now()), floor);
  std::printf("  %-48s %9.1f bytes a record\n", "memory the load added", (ResidentBytes() - before) / static_cast<double>(lines));

  t0 = Clock::now();
  Paint(host);
  Row("first paint", Ms(t0, Clock::now()), floor);
  Pump();

  // The header row lies below the group-by box; its height follows the font, so find it with the first
  // click: the one that sorts the integer column (its last row changes from the last record).
  const int loadOrderLast = LastRowRecord(api, site);
  auto headerClick = [&](int column, int y) {
    const auto start = Clock::now();
    Click(site, 14 + 100 * column + 50, y);
    Paint(host);
    return Ms(start, Clock::now());
  };
  int headerY = -1;
  for (int y = 30; y <= 90 && headerY < 0; y += 4) {
    const double ms = headerClick(0, y);
    const int last = LastRowRecord(api, site);
    if (last != loadOrderLast) {
      headerY = y;
      char note[64];
      std::snprintf(note, sizeof note, "  (last row: record %d)", last);
      Row("header click: sort by an integer column", ms, floor, note);
    }
  }
  if (headerY < 0) {
    std::fprintf(stderr, "no header click sorted the grid\n");
    return 1;
  }
  char distinct[64];
  std::snprintf(distinct, sizeof distinct, "header click: sort by %zu distinct texts", lines);
  const struct {
    int column;
    const char *what;
  } sorts[] = {{9, "header click: sort by 5 distinct texts"},
               {2, distinct},
               {2, "header click again: the other direction"}};
  for (const auto &s : sorts) {
    const double ms = headerClick(s.column, headerY);
    char note[64];
    std::snprintf(note, sizeof note, "  (last row: record %d)", LastRowRecord(api, site));
    Row(s.what, ms, floor, note);
  }

  // The same text again into the same grid: the items keep their size and already hold every text.
  t0 = Clock::now();
  api.GridHafizadanVeriYukle(g, text.c_str());
  Row("GridHafizadanVeriYukle again (same grid)", Ms(t0, Clock::now()), floor);
  api.TumGirileriYokEt();
  DestroyWindow(host);
  return 0;
}
