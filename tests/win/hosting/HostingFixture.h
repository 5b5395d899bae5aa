// Grids created the way the exports create them, in a host window of the test program, with the
// library attached (context, message service, log) and a settings file written by the test. Each test
// starts in a folder without the files earlier tests of the same process left (log, settings, layout).
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "frame/Yukleme.h"
#include "grid/GridAyarlari.h"
#include "grid/GridTanimlar.h"
#include "support/FolderFiles.h"
#include "support/Sandbox.h"

namespace hosting {

class HostingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sandbox::CleanFolder();
    DllEntryPoint(GetModuleHandleW(nullptr), DLL_PROCESS_ATTACH, nullptr);
    // No caption: Wine waits for a window manager when a captioned window goes away.
    host_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 640, 400, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  }
  void TearDown() override {
    TumGirileriYokEtW();
    DestroyWindow(host_);
    GridAyarHaritasi.clear();
  }

  // Writes the settings file beside the program (UTF-8 with its byte-order mark).
  static void AyarDosyasi(const std::string &utf8) {
    ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(L"Velmora_Ayarlari.ini"), "\xEF\xBB\xBF" + utf8));
  }
  static std::string AyarDosyasiIcerigi() { return sandbox::ReadFileBytes(sandbox::Path(L"Velmora_Ayarlari.ini")); }

  int Grid(const std::wstring &name) { return GridOlusturW(host_, name, 0, 0, 600, 360); }
  static kit::TcxGridTableView &View(int grid) { return *GridAl(grid)->ActiveView(); }
  static core::DataController &Data(int grid) { return View(grid).DataController; }
  static kit::TcxGridColumn &Column(int grid, int index) { return *View(grid).Columns(index); }

  HWND host_ = nullptr;
};

}  // namespace hosting
