// A fresh application context behind _Form1 for one test, in the test program's own folder, with
// the library's files from earlier tests of the same process removed first.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "frame/Baglam.h"
#include "frame/Hata.h"
#include "support/FolderFiles.h"
#include "support/Sandbox.h"

namespace frametest {

using sandbox::CleanFolder;
using sandbox::Entries;
using sandbox::FolderNames;
using sandbox::Profile;
using sandbox::RemoveTree;
using sandbox::Section;
using sandbox::WriteUnicodeFile;

class FrameTest : public testing::Test {
 protected:
  void SetUp() override {
    CleanFolder();
    previous_ = Baglam();
    BaglamAta(&baglam_);
  }
  void TearDown() override {
    BaglamAta(previous_);
    CleanFolder();
  }
  void SetDil(const std::wstring &dil) { baglam_.Parametreler->Dil = dil; }
  static std::wstring LogFile() { return sandbox::Path(L"Velmora_Log.txt"); }
  static Entries Log() { return Section(LogFile(), L"BILGI"); }
  static std::wstring MessageFile(const std::wstring &dil) { return sandbox::Path(L"Hatalar\\" + dil + L".ini"); }

  TUygulamaBaglami baglam_;

 private:
  TUygulamaBaglami *previous_ = nullptr;
};

}  // namespace frametest
