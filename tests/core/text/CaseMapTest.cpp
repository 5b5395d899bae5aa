#include "core/text/CaseMap.h"

#include <gtest/gtest.h>

using namespace core::text;

TEST(CaseMap, AsciiIdentifiersMapAsInEveryLocale) {
  EXPECT_EQ(ToLower(L"Col_ISLEM_TURU_C"), L"col_islem_turu_c");
  EXPECT_EQ(ToUpper(L"kpb_atut"), L"KPB_ATUT");
  EXPECT_EQ(ToLower(L"TcxGridSite"), L"tcxgridsite");
}

TEST(CaseMap, TurkishLettersOutsideTheIFamily) {
  EXPECT_EQ(ToLower(L"ÇĞÖŞÜ"), L"çğöşü");
  EXPECT_EQ(ToUpper(L"çğöşü"), L"ÇĞÖŞÜ");
  EXPECT_EQ(ToLower(L"Satış Faturası"), L"satiş faturasi");
}

TEST(CaseMap, DottedAndDotlessIAreOneLetter) {
  struct Case { const wchar_t *in, *lower, *upper; };
  const Case cases[] = {
      {L"I", L"i", L"I"}, {L"i", L"i", L"I"}, {L"İ", L"i", L"I"}, {L"ı", L"i", L"I"},
      {L"ONAYLANDI", L"onaylandi", L"ONAYLANDI"}, {L"Onaylandı", L"onaylandi", L"ONAYLANDI"},
      {L"İrsaliye", L"irsaliye", L"IRSALIYE"}, {L"Yurt İçi Verilen", L"yurt içi verilen", L"YURT IÇI VERILEN"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(ToLower(c.in), c.lower) << c.in;
    EXPECT_EQ(ToUpper(c.in), c.upper) << c.in;
  }
  EXPECT_TRUE(EqualsIgnoreCase(L"İŞLEM", L"işlem"));
  EXPECT_TRUE(EqualsIgnoreCase(L"ISLEM", L"ıslem"));
}

TEST(CaseMap, OtherAlphabetsAndUnchangedCharacters) {
  EXPECT_EQ(ToLower(L"ΣΟΦΊΑ Москва ÆØÅ"), L"σοφία москва æøå");
  EXPECT_EQ(ToUpper(L"straße"), L"STRAßE");  // no one-to-two mappings: the length stays
  EXPECT_EQ(ToLower(L"123 _-.,;\t"), L"123 _-.,;\t");
  EXPECT_EQ(ToLower(L"ǅ"), L"ǆ");  // title-case letters
  EXPECT_EQ(ToUpper(L"ǅ"), L"Ǆ");
  EXPECT_EQ(ToLower(L"\U00010400"), L"\U00010428");  // Deseret, outside the BMP (a surrogate pair on Windows)
  EXPECT_EQ(ToUpper(L"\U00010428x"), L"\U00010400X");
}

TEST(CaseMap, EqualsIgnoreCaseAndContains) {
  EXPECT_TRUE(EqualsIgnoreCase(L"GenelAyarlar", L"GENELAYARLAR"));
  EXPECT_FALSE(EqualsIgnoreCase(L"GenelAyarlar", L"GenelAyarla"));
  EXPECT_TRUE(EqualsIgnoreCase(L"", L""));
  EXPECT_TRUE(Contains(L"dekont fişi", L"dekont"));
  EXPECT_FALSE(Contains(L"dekont", L""));
  EXPECT_FALSE(Contains(L"", L""));
  EXPECT_FALSE(Contains(L"", L"a"));
  EXPECT_FALSE(Contains(L"Dekont", L"dekont"));
}
