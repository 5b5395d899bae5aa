// The application settings files at loading of the built DLL.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HostApi.h"
#include "support/FolderFiles.h"

namespace {

using sandbox::FolderNames;

TEST(AppSettingsThroughTheDll, LoadingWithoutSettingsFilesCreatesNothing) {
  std::set<std::wstring> before = FolderNames();
  VelmoraApi api;
  ASSERT_TRUE(api.Load());
  EXPECT_EQ(FolderNames(), before);
  api.Unload();
}

TEST(AppSettingsThroughTheDll, PlainFilesAreEncipheredBesideThemAndTheCopiesGo) {
  const std::string general = "[Program_Ayarlar]\r\nDil=English\r\n";
  const std::string parameters = "[Tarayici]\r\nTarayiciTipi=Agent\r\n";
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(L"GenelAyarlar.ini"), general));
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(L"Parametre.ini"), parameters));
  VelmoraApi api;
  ASSERT_TRUE(api.Load());
  std::string sealedGeneral = sandbox::ReadFileBytes(sandbox::Path(L"GenelAyarlar"));
  std::string sealedParameters = sandbox::ReadFileBytes(sandbox::Path(L"Parametre"));
  EXPECT_EQ(sealedGeneral.size(), general.size());
  EXPECT_NE(sealedGeneral, general);
  EXPECT_EQ(sealedParameters.size(), parameters.size());
  EXPECT_NE(sealedParameters, parameters);
  std::set<std::wstring> names = FolderNames();
  EXPECT_FALSE(names.count(L"GenelAyarlarAc"));
  EXPECT_FALSE(names.count(L"ParametreAc"));
  EXPECT_EQ(sandbox::ReadFileBytes(sandbox::Path(L"GenelAyarlar.ini")), general);
  api.Unload();
}

}  // namespace
