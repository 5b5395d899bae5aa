// Loader notifications: attach builds the context, detach (FreeLibrary) tears it down, other
// notifications change nothing; the result is 1 whatever happens.
#include <gtest/gtest.h>
#include <windows.h>

#include "frame/Baglam.h"
#include "frame/Yukleme.h"
#include "kit/Localizer.h"
#include "grid/GridTanimlar.h"
#include "kit/Kit.h"
#include "velmora.h"
#include "support/Sandbox.h"

namespace {

TEST(Attach, EveryReasonAnswersOneAndOnlyAttachAndDetachAct) {
  HINSTANCE self = GetModuleHandleW(nullptr);
  ASSERT_EQ(Baglam(), nullptr);
  EXPECT_EQ(DllEntryPoint(self, 2, nullptr), 1);
  EXPECT_EQ(DllEntryPoint(self, 3, nullptr), 1);
  EXPECT_EQ(DllEntryPoint(self, 77, nullptr), 1);
  EXPECT_EQ(Baglam(), nullptr);

  EXPECT_EQ(DllEntryPoint(self, DLL_PROCESS_ATTACH, nullptr), 1);
  ASSERT_NE(Baglam(), nullptr);
  ASSERT_NE(GridListesi, nullptr);
  EXPECT_TRUE(GridListesi->empty());
  EXPECT_EQ(DilYerellestirici, nullptr);  // no VelmoraTurkce.ini in the fresh folder
  EXPECT_EQ(Baglam()->Parametreler->Dil, L"T\u00fcrk\u00e7e");

  EXPECT_EQ(DllEntryPoint(self, 2, nullptr), 1);
  EXPECT_NE(Baglam(), nullptr);

  EXPECT_EQ(DllEntryPoint(self, DLL_PROCESS_DETACH, nullptr), 1);
  EXPECT_EQ(Baglam(), nullptr);
  EXPECT_EQ(GridListesi, nullptr);
}

TEST(Attach, TranslationLoadsOnlyAtAttachAndGoesWithTheCleanUp) {
  HINSTANCE self = GetModuleHandleW(nullptr);
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(L"VelmoraTurkce.ini"), "\xEF\xBB\xBF[1055]\r\n"));
  DllEntryPoint(self, DLL_PROCESS_ATTACH, nullptr);
  ASSERT_NE(DilYerellestirici, nullptr);
  EXPECT_TRUE(DilYerellestirici->Active());
  EXPECT_EQ(DilYerellestirici->Locale, 1055);

  TumGirileriYokEtW();
  EXPECT_EQ(DilYerellestirici, nullptr);
  HWND host = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr, self, nullptr);
  EXPECT_EQ(GridOlusturW(host, L"G", 0, 0, 50, 50), 0);
  EXPECT_EQ(DilYerellestirici, nullptr);  // a new list, but no new translation
  DllEntryPoint(self, DLL_PROCESS_DETACH, nullptr);
  DestroyWindow(host);
}

// GDI+ may be neither started nor shut down inside the loader's notification: it starts with the
// first icon drawn and stops when the host destroys the last grid; at detach it is left alone.
TEST(Attach, GdiplusStopsWithTheLastGridNeverAtDetach) {
  HINSTANCE self = GetModuleHandleW(nullptr);
  DllEntryPoint(self, DLL_PROCESS_ATTACH, nullptr);
  EXPECT_FALSE(kit::GdiplusRunning());
  HWND a = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr, self, nullptr);
  HWND b = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr, self, nullptr);
  ASSERT_EQ(GridOlustur(a, "A", 0, 0, 50, 50), 0);
  ASSERT_EQ(GridOlustur(b, "B", 0, 0, 50, 50), 1);
  ASSERT_TRUE(kit::EnsureGdiplus());  // as the first icon a grid's menu draws
  GridYokEt(a);
  EXPECT_TRUE(kit::GdiplusRunning());  // B still lives
  GridYokEt(b);
  EXPECT_FALSE(kit::GdiplusRunning());
  ASSERT_EQ(GridOlustur(a, "A", 0, 0, 50, 50), 0);
  ASSERT_TRUE(kit::EnsureGdiplus());
  TumGirileriYokEt();
  EXPECT_FALSE(kit::GdiplusRunning());

  ASSERT_EQ(GridOlustur(a, "A", 0, 0, 50, 50), 0);
  ASSERT_TRUE(kit::EnsureGdiplus());
  DllEntryPoint(self, DLL_PROCESS_DETACH, nullptr);  // FreeLibrary with a grid alive
  EXPECT_TRUE(kit::GdiplusRunning());
  kit::StopGdiplus();
  DestroyWindow(a);
  DestroyWindow(b);
}

}  // namespace
