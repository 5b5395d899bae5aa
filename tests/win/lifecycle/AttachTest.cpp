// Loader notifications: attach builds the context, detach (FreeLibrary) tears it down, other
// notifications change nothing; the result is 1 whatever happens.
#include <gtest/gtest.h>
#include <windows.h>

#include "frame/Baglam.h"
#include "frame/Yukleme.h"
#include "kit/Localizer.h"
#include "grid/GridTanimlar.h"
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

}  // namespace
