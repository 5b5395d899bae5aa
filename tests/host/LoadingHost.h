// A host for the black-box tests of columns and loading: the loaded library and a shown host window
// without caption (so that grids really paint); and catching the structured exception that the loaders
// raise into the host: a vectored handler takes the library's exception code and jumps back to the
// caller, as a host's __except block would.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "HostApi.h"
#include "velmora.h"

class LoadingHost : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(api.Load()) << "Velmora.dll or one of its exports is missing";
    host = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 700, 400, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    ShowWindow(host, SW_SHOWNOACTIVATE);
  }
  void TearDown() override {
    api.Unload();
    DestroyWindow(host);
  }
  // Paints every grid of the host window now.
  void Ciz() { RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW); }
  VelmoraApi api;
  HWND host = nullptr;
};

namespace hostraise {

struct Sonuc {
  bool raised = false;
  std::wstring message;
};

inline thread_local void *tJump[5];
inline thread_local Sonuc *tSonuc = nullptr;

inline LONG CALLBACK Yakala(EXCEPTION_POINTERS *ep) {
  if (!tSonuc || ep->ExceptionRecord->ExceptionCode != VELMORA_EXCEPTION_CODE) return EXCEPTION_CONTINUE_SEARCH;
  tSonuc->raised = true;
  if (ep->ExceptionRecord->NumberParameters >= 1 && ep->ExceptionRecord->ExceptionInformation[0])
    tSonuc->message = reinterpret_cast<const wchar_t *>(ep->ExceptionRecord->ExceptionInformation[0]);
  __builtin_longjmp(tJump, 1);
}

// Runs f; tells whether the library's exception reached the host, and its message.
template <class F>
__attribute__((noinline)) Sonuc Calistir(F &&f) {
  Sonuc sonuc;
  tSonuc = &sonuc;
  PVOID handler = AddVectoredExceptionHandler(1, Yakala);
  if (__builtin_setjmp(tJump) == 0) f();
  RemoveVectoredExceptionHandler(handler);
  tSonuc = nullptr;
  return sonuc;
}

}  // namespace hostraise
