// Column set-up through the real exports: indexes, the names refused, null texts.
#include <gtest/gtest.h>

#include "LoadingHost.h"

namespace {

class Columns : public LoadingHost {
 protected:
  std::wstring Log() { return ProfileSection(sandbox::Path(L"Velmora_Log.txt"), L"BILGI"); }
};

TEST_F(Columns, IndexesCountEveryColumnAddedAndNullTextsAreEmpty) {
  const int g = api.GridOlustur(host, "CariHr_Q", 0, 0, 300, 200);
  ASSERT_EQ(g, 0);
  EXPECT_EQ(api.GridSutunEkle(g, "Evrak No", "EVRAK_NO", 1), 0);
  EXPECT_EQ(api.GridSutunEkle(g, nullptr, nullptr, 6), 1);
  EXPECT_EQ(api.GridSutunEkle(g, "\xDD\xFEl\xE9m T\xFCr\xFC", "ISLEM_TURU_C", 0xFFFFFFFFu), 2);
  EXPECT_FALSE(sandbox::FileExists(sandbox::Path(L"Velmora_Log.txt")));
}

TEST_F(Columns, BadIndexesAndBadFieldNames) {
  const int g = api.GridOlustur(host, "G", 0, 0, 300, 200);
  for (int index : {-1, 1, 99}) EXPECT_EQ(api.GridSutunEkle(index, "A", "A", 1), -1);
  EXPECT_FALSE(sandbox::FileExists(sandbox::Path(L"Velmora_Log.txt")));

  EXPECT_EQ(api.GridSutunEkle(g, "Bo\xFEluklu", "EVRAK NO", 1), -1);
  EXPECT_EQ(api.GridSutunEkle(g, "Tireli", "EVRAK-NO", 1), -1);
  EXPECT_NE(Log().find(L"EVRAK NO"), std::wstring::npos);
  EXPECT_EQ(api.GridSutunEkle(g, "Sonraki", "", 1), 2);  // the refused columns stay and keep their indexes
  EXPECT_EQ(api.GridSutunEkle(g, "T\xFCrk\xE7" "e", "\xD0\xFEK\xDD", 1), 3);  // letters of any alphabet
}

}  // namespace
