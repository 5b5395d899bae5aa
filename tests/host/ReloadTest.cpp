// A host that loads and frees the library again and again: after FreeLibrary nothing of the library
// stays in the process, neither a handle nor a block of heap.
#include <gtest/gtest.h>
#include <windows.h>
#include <winternl.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "HostApi.h"
#include "win/events/RealInput.h"

namespace {

// Handle values are multiples of 4; a test host holds far fewer than this many.
constexpr std::uint32_t kHandleValues = 1u << 14;

// Marks every handle value that is open in the process now. Asks the system about each possible
// value, so it needs nothing that Wine leaves unimplemented (GetProcessHandleCount gives 0 there).
void MarkOpenHandles(std::vector<char> &open) {
  DWORD flags;
  for (std::uint32_t k = 1; k < kHandleValues; ++k)
    open[k] = GetHandleInformation(reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(k * 4)), &flags) != 0;
}

// "Event", "Thread", "Mutex \BaseNamedObjects\...": the kind and name of an open handle.
std::wstring DescribeHandle(HANDLE h) {
  using QueryObject = NTSTATUS(NTAPI *)(HANDLE, int, void *, ULONG, ULONG *);
  auto query = reinterpret_cast<QueryObject>(
      reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryObject")));
  auto text = [&](int what) {
    alignas(UNICODE_STRING) char buf[1024] = {};
    ULONG len = 0;
    if (!query || query(h, what, buf, sizeof buf - sizeof(wchar_t), &len) != 0) return std::wstring(L"?");
    const auto *s = reinterpret_cast<const UNICODE_STRING *>(buf);
    return s->Buffer ? std::wstring(s->Buffer, s->Length / sizeof(wchar_t)) : std::wstring();
  };
  constexpr int kNameInformation = 1, kTypeInformation = 2;
  std::wstring name = text(kNameInformation);
  return text(kTypeInformation) + (name.empty() ? L"" : L" " + name);
}

// The bytes in use in every heap of the process (the C run-time's included).
std::size_t HeapBytesInUse() {
  HANDLE heaps[64];
  const DWORD n = GetProcessHeaps(64, heaps);
  std::size_t total = 0;
  for (DWORD i = 0; i < n && i < 64; ++i) {
    PROCESS_HEAP_ENTRY e{};
    if (!HeapLock(heaps[i])) continue;
    while (HeapWalk(heaps[i], &e))
      if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += e.cbData;
    HeapUnlock(heaps[i]);
  }
  return total;
}

// Loads the system DLLs that the library imports, for the rest of the process. A host has them
// loaded anyway; without this, each FreeLibrary would unload them with the library and the next load
// would start them again, and what Wine's own DLLs keep of each start would count against the library.
void KeepImportsLoaded(HMODULE dll) {
  auto *base = reinterpret_cast<const unsigned char *>(dll);
  const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
  const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return;
  for (const auto *d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + dir.VirtualAddress); d->Name; ++d)
    LoadLibraryA(reinterpret_cast<const char *>(base + d->Name));
}

// One cycle of a host's use: load the library, three grids in a window of the host's own, shown and
// painted, a grid name the library refuses (an error it settles inside, on the host's thread), the
// grids destroyed with the window, free the library.
void OneCycle(bool keepImports) {
  VelmoraApi api;
  ASSERT_TRUE(api.Load()) << "Velmora.dll or one of its exports is missing";
  if (keepImports) KeepImportsLoaded(api.dll);
  HWND host = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 700, 400, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(host, nullptr);
  ShowWindow(host, SW_SHOWNOACTIVATE);
  EXPECT_EQ(api.GridOlustur(host, "Cari", 0, 0, 300, 200), 0);
  EXPECT_EQ(api.GridOlustur(host, "Stok", 0, 200, 300, 200), 1);
  EXPECT_EQ(api.GridOlustur(host, "Kasa", 300, 0, 400, 400), 2);
  EXPECT_EQ(api.GridOlustur(host, "Bad Name", 0, 0, 10, 10), -99);
  RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  api.GridYokEt(host);
  DestroyWindow(host);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  api.Unload();
}

TEST(Reload, TwentyLoadAndFreeCyclesLeaveNoHandleAndNoHeap) {
  // Each cycle shows a window on the shared display: not while another test works it with real input.
  realinput::InputLock inputLock;
  constexpr int kCycles = 20;
  // The threads layer beneath the C++ run-time keeps a small block for each of its locks that the
  // run-time used (about 40 bytes a load); anything more of the library would be far more.
  constexpr std::size_t kHeapBytesPerCycle = 256;

  // Warm-up: what the process sets up once for the first window, grid and load is not a leftover.
  OneCycle(true);
  OneCycle(false);
  std::vector<char> before(kHandleValues), after(kHandleValues);
  MarkOpenHandles(before);
  const std::size_t heapBefore = HeapBytesInUse();
  const DWORD slotBefore = TlsAlloc();
  TlsFree(slotBefore);

  for (int i = 0; i < kCycles && !HasFatalFailure(); ++i) OneCycle(false);

  MarkOpenHandles(after);
  const std::size_t heapAfter = HeapBytesInUse();
  const DWORD slotAfter = TlsAlloc();
  TlsFree(slotAfter);
  std::wstring left;
  int leftCount = 0;
  for (std::uint32_t k = 1; k < kHandleValues; ++k) {
    if (!after[k] || before[k]) continue;
    if (++leftCount <= 8) left += L"\n  " + DescribeHandle(reinterpret_cast<HANDLE>(std::uintptr_t{k} * 4));
  }
  EXPECT_EQ(leftCount, 0) << "handles left after " << kCycles << " cycles:" << left;
  const long long grown = static_cast<long long>(heapAfter) - static_cast<long long>(heapBefore);
  std::printf("%d cycles: %d handles, %lld bytes of heap and %ld thread-local slots more\n", kCycles, leftCount,
              grown, static_cast<long>(slotAfter) - static_cast<long>(slotBefore));
  EXPECT_LT(grown, static_cast<long long>(kCycles * kHeapBytesPerCycle))
      << "heap grew by " << grown << " bytes in " << kCycles << " cycles (" << grown / kCycles << " a cycle)";
  // The lowest free slot: a slot taken for every load would run the process out of them (about a
  // thousand) and stop the host.
  EXPECT_EQ(slotAfter, slotBefore) << "thread-local slots left after " << kCycles << " cycles";
}

struct RefusedGridCall {
  VelmoraApi *api;
  HWND host;
  int result;
};
DWORD WINAPI CallOnThread(void *arg) {
  auto *c = static_cast<RefusedGridCall *>(arg);
  c->result = c->api->GridOlustur(c->host, "Bad Name", 0, 0, 10, 10);
  return 0;
}

// Threads of the host that end while the library stays loaded take their thread-local blocks of it
// with them: each thread here meets an error the library settles inside (an exception on that thread).
TEST(Reload, HostThreadsThatEndLeaveNoBlocksBehind) {
  constexpr int kThreads = 20;
  constexpr std::size_t kHeapBytesPerThread = 64;
  VelmoraApi api;
  ASSERT_TRUE(api.Load()) << "Velmora.dll or one of its exports is missing";
  HWND host = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  RefusedGridCall call{&api, host, 0};
  auto oneThread = [&] {
    HANDLE t = CreateThread(nullptr, 0, CallOnThread, &call, 0, nullptr);
    WaitForSingleObject(t, INFINITE);
    CloseHandle(t);
    EXPECT_EQ(call.result, -99);
  };
  oneThread();  // warm-up
  const std::size_t heapBefore = HeapBytesInUse();
  for (int i = 0; i < kThreads; ++i) oneThread();
  const long long grown = static_cast<long long>(HeapBytesInUse()) - static_cast<long long>(heapBefore);
  EXPECT_LT(grown, static_cast<long long>(kThreads * kHeapBytesPerThread))
      << "heap grew by " << grown << " bytes for " << kThreads << " threads";
  DestroyWindow(host);
  api.Unload();
}

}  // namespace
