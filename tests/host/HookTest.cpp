// The mouse hook of the built library, through real input on the display: a left press on a grid
// gives it the keyboard focus before the grid sees the press, also after the grid of another window
// has been destroyed, so the keys and the wheel reach it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HostApi.h"
#include "win/events/RealInput.h"

namespace {

HWND g_site = nullptr;
WNDPROC g_siteProc = nullptr;
HWND g_focusAtPress = nullptr;
int g_presses = 0;

// Watches the grid's site from the host side: which window had the focus when the press arrived.
LRESULT CALLBACK SiteSpy(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_LBUTTONDOWN) {
    g_focusAtPress = GetFocus();
    ++g_presses;
  }
  return CallWindowProcW(g_siteProc, hwnd, msg, wp, lp);
}

class HostHook : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(api.Load());
    host = MakeTopHost(L"host", 120);
    host2 = MakeTopHost(L"host2", 520);
    focusTarget = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 420, 10, 100, 24, host, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    realinput::Pump(30);
  }
  void TearDown() override {
    if (g_site && g_siteProc) SetWindowLongPtrW(g_site, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_siteProc));
    g_site = nullptr;
    api.TumGirileriYokEt();
    api.Unload();
    DestroyWindow(host);
    DestroyWindow(host2);
  }
  static HWND MakeTopHost(const wchar_t *title, int left) {
    HWND h = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", title, WS_POPUP | WS_BORDER | WS_CLIPCHILDREN, left, 120, 380,
                             260, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    realinput::Show(h);
    return h;
  }
  void Spy(HWND grid) {
    g_site = FindWindowExW(grid, nullptr, L"TcxGridSite", nullptr);
    ASSERT_NE(g_site, nullptr);
    g_siteProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(g_site, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SiteSpy)));
  }
  // A real left click on the site, with the focus somewhere else first.
  void ClickSite() {
    SetFocus(focusTarget);
    g_focusAtPress = nullptr;
    g_presses = 0;
    realinput::ClickIn(g_site);
    realinput::PumpUntil([] { return g_presses > 0; });
    ASSERT_EQ(g_presses, 1) << "the click did not reach the grid";
  }

  // The focused record's number as the host polls it; 0 when none is waiting.
  int PolledRecord() {
    int n = 0;
    return api.SeciliKayitNoAl(&n) ? n : 0;
  }
  // The next record number the host can poll, once the input sent before has had its effect.
  int AwaitPolledRecord() {
    int n = 0;
    realinput::PumpUntil([&] { return (n = PolledRecord()) != 0; });
    return n;
  }
  static void Key(WORD vk, bool ctrl = false) {
    if (ctrl) realinput::SendKey(VK_CONTROL, true);
    realinput::SendKey(vk, true);
    realinput::SendKey(vk, false);
    if (ctrl) realinput::SendKey(VK_CONTROL, false);
  }
  static void Wheel(int notches) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_WHEEL;
    in.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    SendInput(1, &in, sizeof in);
  }

  realinput::InputLock lock;
  VelmoraApi api;
  HWND host = nullptr, host2 = nullptr, focusTarget = nullptr;
};

TEST_F(HostHook, ALeftPressOnAGridFocusesItFirst) {
  ASSERT_EQ(api.GridOlustur(host, "Stok", 10, 10, 300, 200), 0);
  Spy(FindWindowExW(host, nullptr, L"TcxGrid", nullptr));
  ClickSite();
  EXPECT_EQ(g_focusAtPress, g_site);
}

TEST_F(HostHook, AfterAnotherWindowsGridIsDestroyedAClickStillFocusesTheGridForKeysAndWheel) {
  ASSERT_EQ(api.GridOlustur(host, "Stok", 10, 10, 300, 200), 0);
  ASSERT_EQ(api.GridOlustur(host2, "Cari", 10, 10, 300, 200), 1);
  ASSERT_EQ(api.GridSutunEkle(0, "No", "NO", 3), 0);
  std::string data = "3\r\n";
  for (int i = 1; i <= 40; ++i) data += std::to_string(i) + "\r\n";
  api.GridHafizadanVeriYukle(0, data.c_str());
  Spy(FindWindowExW(host, nullptr, L"TcxGrid", nullptr));
  api.GridYokEt(host2);

  ClickSite();
  EXPECT_EQ(g_focusAtPress, g_site);
  const int clicked = AwaitPolledRecord();
  ASSERT_GT(clicked, 0) << "the click focused no record";
  struct Step {
    const char *what;
    std::function<void()> input;
    int record;
  };
  const Step steps[] = {
      {"Down", [] { Key(VK_DOWN); }, clicked + 1},
      {"Ctrl+End", [] { Key(VK_END, true); }, 40},
      {"Ctrl+Home", [] { Key(VK_HOME, true); }, 1},
      {"Page Down", [] { Key(VK_NEXT); }, 0},  // a page further: checked below
      {"wheel towards the user", [] { Wheel(-1); }, 0},
  };
  int last = 0;
  for (const Step &s : steps) {
    SCOPED_TRACE(s.what);
    s.input();
    const int record = AwaitPolledRecord();
    if (s.record) EXPECT_EQ(record, s.record);
    else EXPECT_GT(record, last);
    last = record;
  }
}

TEST_F(HostHook, TheHookGoesWithTheLastCleanUp) {
  ASSERT_EQ(api.GridOlustur(host, "Stok", 10, 10, 300, 200), 0);
  api.TumGirileriYokEt();
  // A grid of a later creation works with a hook of its own again.
  ASSERT_EQ(api.GridOlustur(host, "Stok", 10, 10, 300, 200), 0);
  Spy(FindWindowExW(host, nullptr, L"TcxGrid", nullptr));
  ClickSite();
  EXPECT_EQ(g_focusAtPress, g_site);
}

}  // namespace
