// Caption renaming by Ctrl+click on a header, answered in the real input box.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "win/events/EventsFixture.h"
#include "win/events/RealInput.h"

using core::Variant;

namespace {

const wchar_t kCaption[] = L"Sütun Başlığı Değiştir";

BOOL CALLBACK FindBox(HWND w, LPARAM out) {
  wchar_t cls[16], text[64];
  GetClassNameW(w, cls, 16);
  GetWindowTextW(w, text, 64);
  if (lstrcmpW(cls, L"#32770") != 0 || lstrcmpW(text, kCaption) != 0 || !IsWindowVisible(w)) return TRUE;
  *reinterpret_cast<HWND *>(out) = w;
  return FALSE;
}

class HeaderCaptionBox : public eventstest::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    CreateGrid();
    tutar = AddColumn(L"TUTAR", L"Tutar", kit::TcxFloatValueType);
    Load({{Variant::Dbl(2)}});
  }
  realinput::InputLock lock;  // the box is a real window on the shared display
  kit::TcxGridColumn *tutar = nullptr;
};

// The real input box: a second thread finds the window among this thread's windows by its caption
// and answers it as a user would.
TEST_F(HeaderCaptionBox, IsFoundAndAnswered) {
  std::atomic<bool> answered{false};
  std::wstring prompt, initial;
  const DWORD uiThread = GetCurrentThreadId();
  std::thread user([&] {
    HWND box = nullptr;
    for (int i = 0; i < 400 && !box; ++i) {
      EnumThreadWindows(uiThread, FindBox, reinterpret_cast<LPARAM>(&box));
      if (!box) Sleep(25);
    }
    if (!box) return;
    for (HWND w = GetWindow(box, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
      wchar_t cls[32], text[256];
      GetClassNameW(w, cls, 32);
      GetWindowTextW(w, text, 256);
      if (lstrcmpiW(cls, L"Static") == 0) prompt = text;
      if (lstrcmpiW(cls, L"Edit") == 0) {
        initial = text;
        SendMessageW(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Net Tutar"));
      }
    }
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    answered = true;
  });
  HeaderClick(tutar, true);
  user.join();
  ASSERT_TRUE(answered) << "no input box appeared";
  EXPECT_EQ(prompt, L"TUTAR Başlığını Giriniz:");
  EXPECT_EQ(initial, L"Tutar");
  EXPECT_EQ(tutar->Caption(), L"Net Tutar");
}


}  // namespace
