// The kit's window procedure for windows owned by an object: the window is bound at WM_NCCREATE, so the
// messages of its creation reach the object, and an error in the object ends only its message.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "kit/Gdi.h"
#include "kit/forms/WindowClass.h"
#include "win/kit/DebugOutput.h"

namespace {

struct Recorder {
  std::vector<UINT> seen;
  HWND firstWindow = nullptr;
  bool fail = false;
  LRESULT Message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!firstWindow) firstWindow = hwnd;
    seen.push_back(msg);
    if (msg == WM_USER && fail) throw std::runtime_error("handler failed");
    if (msg == WM_USER) return 7;
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  bool Saw(UINT msg) const { return std::find(seen.begin(), seen.end(), msg) != seen.end(); }
};

constexpr const wchar_t *kClass = L"VelmoraObjectWindowTest";

kit::UniqueWindow Create(Recorder &recorder) {
  kit::EnsureWindowClass({.name = kClass, .procedure = kit::ObjectWindowProc<Recorder, &Recorder::Message>});
  return kit::UniqueWindow(CreateWindowExW(0, kClass, L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                           kit::WindowClassModule(), &recorder));
}

TEST(ObjectWindow, TheMessagesOfTheWindowsCreationReachItsObject) {
  Recorder recorder;
  kit::UniqueWindow window = Create(recorder);
  ASSERT_TRUE(window);
  EXPECT_EQ(recorder.firstWindow, window.get());
  ASSERT_FALSE(recorder.seen.empty());
  EXPECT_EQ(recorder.seen.front(), static_cast<UINT>(WM_NCCREATE));
  EXPECT_TRUE(recorder.Saw(WM_CREATE));
  EXPECT_EQ(SendMessageW(window.get(), WM_USER, 0, 0), 7);

  // Unbound, the window answers by the default procedure and the object hears no more.
  SetWindowLongPtrW(window.get(), GWLP_USERDATA, 0);
  recorder.seen.clear();
  EXPECT_EQ(SendMessageW(window.get(), WM_USER, 0, 0), 0);
  EXPECT_TRUE(recorder.seen.empty());
}

TEST(ObjectWindow, AnErrorEndsOnlyItsMessageAndIsReported) {
  Recorder recorder;
  kit::UniqueWindow window = Create(recorder);
  ASSERT_TRUE(window);
  recorder.fail = true;
  kittest::DebugOutput output;
  EXPECT_EQ(SendMessageW(window.get(), WM_USER, 0, 0), 0);
  EXPECT_NE(kittest::DebugOutput::Text().find(L"handler failed"), std::wstring::npos);
  recorder.fail = false;
  EXPECT_EQ(SendMessageW(window.get(), WM_USER, 0, 0), 7);  // the window works on
}

}  // namespace
