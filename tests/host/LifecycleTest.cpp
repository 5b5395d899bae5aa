// Grid lifecycle through the real exports of the built DLL.
#include <gtest/gtest.h>

#include "HostApi.h"
#include "LoadingHost.h"
#include "win/events/RealInput.h"

namespace {

class Host : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(api.Load()) << "Velmora.dll or one of its exports is missing"; }
  void TearDown() override { api.Unload(); }
  std::wstring Log() { return ProfileSection(sandbox::Path(L"Velmora_Log.txt"), L"BILGI"); }
  static int Count(const std::wstring &text, const std::wstring &what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::wstring::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
  VelmoraApi api;
};

TEST_F(Host, ContextExistsWhileLoaded) { EXPECT_NE(*api.Form1, nullptr); }

TEST_F(Host, BadWindowsGiveMinusOne) {
  EXPECT_EQ(api.GridOlustur(nullptr, "G", 0, 0, 100, 100), -1);
  HWND w = MakeHostWindow();
  DestroyWindow(w);
  EXPECT_EQ(api.GridOlustur(w, "G", 0, 0, 100, 100), -1);
  EXPECT_FALSE(sandbox::FileExists(sandbox::Path(L"Velmora_Log.txt")));
}

TEST_F(Host, IndexesShiftWhenEarlierGridsGo) {
  HWND a = MakeHostWindow(), b = MakeHostWindow();
  EXPECT_EQ(api.GridOlustur(a, "CariHr_Q", 0, 0, 300, 200), 0);
  EXPECT_EQ(api.GridOlustur(b, "StokHr_Q", 0, 0, 300, 200), 1);
  HWND gridB = FindWindowExW(b, nullptr, L"TcxGrid", nullptr);
  ASSERT_NE(gridB, nullptr);
  EXPECT_NE(FindWindowExW(gridB, nullptr, L"TcxGridSite", nullptr), nullptr);

  api.GridYokEt(a);
  EXPECT_EQ(FindWindowExW(a, nullptr, L"TcxGrid", nullptr), nullptr);
  api.GridKonumlandir(1, 5, 5, 50, 50);  // no grid at 1 any more: nothing happens
  api.GridKonumlandir(0, 10, 20, 150, 120);
  RECT rc;
  GetWindowRect(gridB, &rc);
  MapWindowPoints(nullptr, b, reinterpret_cast<POINT *>(&rc), 2);
  EXPECT_EQ(rc.top, 10);
  EXPECT_EQ(rc.left, 20);
  EXPECT_EQ(rc.right - rc.left, 150);
  EXPECT_EQ(rc.bottom - rc.top, 120);
  EXPECT_EQ(api.GridOlustur(a, "Yeni", 0, 0, 10, 10), 1);
}

TEST_F(Host, ThreeGridsInOneWindowGoTogether) {
  HWND a = MakeHostWindow(), b = MakeHostWindow();
  EXPECT_EQ(api.GridOlustur(a, "A1", 0, 0, 10, 10), 0);
  EXPECT_EQ(api.GridOlustur(a, "A2", 0, 0, 10, 10), 1);
  EXPECT_EQ(api.GridOlustur(b, "B1", 0, 0, 10, 10), 2);
  EXPECT_EQ(api.GridOlustur(a, "A3", 0, 0, 10, 10), 3);
  api.GridYokEt(a);
  EXPECT_EQ(FindWindowExW(a, nullptr, L"TcxGrid", nullptr), nullptr);
  EXPECT_NE(FindWindowExW(b, nullptr, L"TcxGrid", nullptr), nullptr);
  EXPECT_EQ(api.GridOlustur(b, "B2", 0, 0, 10, 10), 1);  // B1 is now 0
}

TEST_F(Host, NamesMustBeIdentifiers) {
  HWND a = MakeHostWindow();
  EXPECT_EQ(api.GridOlustur(a, "", 0, 0, 10, 10), 0);
  EXPECT_EQ(api.GridOlustur(a, "Bad Name", 0, 0, 10, 10), -99);
  EXPECT_EQ(api.GridOlustur(a, "9Lives", 0, 0, 10, 10), -99);
  EXPECT_EQ(api.GridOlustur(a, "\xc7\x61r\xfd_1", 0, 0, 10, 10), 1);  // "Çarı_1" in code page 1254
  EXPECT_EQ(api.GridOlustur(a, "Same", 0, 0, 10, 10), 2);
  EXPECT_EQ(api.GridOlustur(a, "Same", 0, 0, 10, 10), 3);
}

TEST_F(Host, AFailedCreationLeavesNoGridAndTakesNoIndex) {
  // A settings file that exists but cannot be read (another program holds it open without sharing).
  const std::wstring settings = sandbox::Path(L"Velmora_Ayarlari.ini");
  ASSERT_TRUE(sandbox::WriteFileBytes(settings, "\xEF\xBB\xBF[GenelAyarlar]\r\nOndalikBasamak=3\r\n"));
  HANDLE lock = CreateFileW(settings.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  HWND a = MakeHostWindow(), b = MakeHostWindow();
  EXPECT_EQ(api.GridOlustur(a, "G", 0, 0, 300, 200), -99);
  EXPECT_EQ(FindWindowExW(a, nullptr, L"TcxGrid", nullptr), nullptr);
  CloseHandle(lock);

  // The host's next grid is index 0, and index 0 is that grid.
  EXPECT_EQ(api.GridOlustur(b, "H", 0, 0, 300, 200), 0);
  api.GridKonumlandir(0, 10, 20, 150, 120);
  HWND gridB = FindWindowExW(b, nullptr, L"TcxGrid", nullptr);
  ASSERT_NE(gridB, nullptr);
  RECT rc;
  GetWindowRect(gridB, &rc);
  MapWindowPoints(nullptr, b, reinterpret_cast<POINT *>(&rc), 2);
  EXPECT_EQ(rc.left, 20);
  EXPECT_EQ(rc.right - rc.left, 150);
  api.TumGirileriYokEt();
}

TEST_F(Host, CleanUpLogsOnceAndStartsAfresh) {
  HWND a = MakeHostWindow();
  int before = Count(Log(), L"Tum gridler ve liste temizlendi.");
  api.TumGirileriYokEt();
  api.TumGirileriYokEt();
  EXPECT_EQ(Count(Log(), L"Tum gridler ve liste temizlendi."), before + 1);
  EXPECT_EQ(api.GridOlustur(a, "G", 0, 0, 10, 10), 0);
  EXPECT_EQ(api.GridOlustur(a, "H", 0, 0, 10, 10), 1);
  api.TumGirileriYokEt();
  EXPECT_EQ(FindWindowExW(a, nullptr, L"TcxGrid", nullptr), nullptr);
  EXPECT_EQ(Count(Log(), L"Tum gridler ve liste temizlendi."), before + 2);
}

TEST_F(Host, HeaderAndFooterTextsTakeAnyIndex) {
  // Stored for a grid that may come later: no index is an error, none reaches the host.
  EXPECT_FALSE(hostraise::Calistir([&] { api.GridUstAltBilgiAyarla(7, nullptr, nullptr); }).raised);
  EXPECT_FALSE(hostraise::Calistir([&] { api.GridUstAltBilgiAyarla(-3, "Ba\xfel\xfdk", "Alt\r\nSat\xfdr"); }).raised);
}

BOOL CALLBACK ShownRadialMenu(HWND w, LPARAM found) {
  wchar_t name[64] = {};
  GetClassNameW(w, name, 64);
  if (IsWindowVisible(w) && std::wstring(name) == L"TdxRibbonRadialMenuPopupWindow") *reinterpret_cast<HWND *>(found) = w;
  return TRUE;
}

// The grid layer reaches the radial menu of the commands layer only through the table that the DLL's
// entry point fills: a grid of the loaded DLL pops its menu on a right-click (here from the keyboard).
TEST_F(Host, AGridOfTheLoadedDllPopsItsRadialMenu) {
  realinput::InputLock lock;  // the menu is a top-most window on the shared display
  HWND a = MakeHostWindow();
  ASSERT_EQ(api.GridOlustur(a, "G", 0, 0, 200, 150), 0);
  HWND site = FindWindowExW(FindWindowExW(a, nullptr, L"TcxGrid", nullptr), nullptr, L"TcxGridSite", nullptr);
  ASSERT_NE(site, nullptr);
  SendMessageW(site, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(site), static_cast<LPARAM>(-1));
  HWND menu = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &ShownRadialMenu, reinterpret_cast<LPARAM>(&menu));
  EXPECT_NE(menu, nullptr) << "no radial menu: the grid layer has no registered menu";
  api.TumGirileriYokEt();
  EXPECT_FALSE(IsWindow(menu));
}

TEST_F(Host, UnloadingWithGridsLogsTheCleanUp) {
  HWND a = MakeHostWindow();
  int before = Count(Log(), L"Tum gridler ve liste temizlendi.");
  EXPECT_EQ(api.GridOlustur(a, "G", 0, 0, 10, 10), 0);
  api.Unload();
  EXPECT_FALSE(IsWindow(FindWindowExW(a, nullptr, L"TcxGrid", nullptr)));
  EXPECT_EQ(Count(Log(), L"Tum gridler ve liste temizlendi."), before + 1);
}

}  // namespace
