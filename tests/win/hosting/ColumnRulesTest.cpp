// The decisions of column set-up: kind by type code, column name, number format, date grouping and
// summary kind.
#include <gtest/gtest.h>

#include "grid/GridSutunlari.h"

namespace {

TEST(SutunTuru, TheSetsOfTypeCodesAreExact) {
  const std::set<unsigned> ondalik{6, 7, 8, 37}, tarih{36}, tamsayi{2, 3, 4, 14, 25, 26};
  for (unsigned code = 0; code <= 64; ++code) {
    SutunTuru expected = ondalik.count(code)   ? SutunTuru::Ondalik
                         : tarih.count(code)   ? SutunTuru::TarihSaat
                         : tamsayi.count(code) ? SutunTuru::Tamsayi
                                               : SutunTuru::Metin;
    EXPECT_EQ(SutunTuruBul(code), expected) << code;
  }
  for (unsigned code : {1000u, 0x80000006u, 0xFFFFFFFFu}) EXPECT_EQ(SutunTuruBul(code), SutunTuru::Metin) << code;
}

TEST(SutunAdi, FieldNameOrIndex) {
  EXPECT_EQ(SutunAdi(L"BLKODU", 0), L"Col_BLKODU");
  EXPECT_EQ(SutunAdi(L"", 2), L"Col_Idx_2");
  EXPECT_EQ(SutunAdi(L"a b", 5), L"Col_a b");  // refused later, when it is set as the column's name
}

TEST(SayiFormati, CommaZeroThenTheDecimalPlaces) {
  struct {
    int n;
    const wchar_t *format;
  } cases[] = {{2, L",0.00"}, {0, L",0"}, {3, L",0.000"}, {-1, L",0"}, {1, L",0.0"}, {-2147483647 - 1, L",0"}};
  for (auto &c : cases) EXPECT_EQ(SayiFormati(c.n), c.format) << c.n;
}

TEST(TarihGruplamasi, ExactNamesOnly) {
  struct {
    const wchar_t *text;
    bool found;
    core::TcxDataDateTimeGrouping grouping;
  } cases[] = {
      {L"G\u00fcn", true, core::dtgByDate}, {L"Ay", true, core::dtgByMonth},  {L"Y\u0131l", true, core::dtgByYear},
      {L"ay", false, core::dtgDefault},     {L"Gun", false, core::dtgDefault}, {L"Yil", false, core::dtgDefault},
      {L"Ay ", false, core::dtgDefault},    {L"", false, core::dtgDefault},    {L"G\u00dcN", false, core::dtgDefault},
  };
  for (auto &c : cases) {
    core::TcxDataDateTimeGrouping g = core::dtgDefault;
    EXPECT_EQ(TarihGruplamasiBul(c.text, g), c.found) << c.text;
    EXPECT_EQ(g, c.grouping) << c.text;
  }
}

TEST(OzetTuru, SumWinsOverCountAndNamesCompareUpperCased) {
  const std::set<std::wstring> toplanacak{L"KPB_ATUT", L"MIKTARI", L"IKI"}, sayilacak{L"EVRAK_NO", L"IKI"};
  struct {
    const wchar_t *field;
    core::TcxSummaryKind kind;
  } cases[] = {
      {L"KPB_ATUT", core::skSum},  {L"kpb_atut", core::skSum},  {L"Miktar\u0131", core::skSum},
      {L"miktari", core::skSum},   {L"EVRAK_NO", core::skCount}, {L"evrak_no", core::skCount},
      {L"IKI", core::skSum},       {L"KPB_BTUT", core::skNone}, {L"", core::skNone},
  };
  for (auto &c : cases) EXPECT_EQ(OzetTuruBul(toplanacak, sayilacak, c.field), c.kind) << c.field;
  EXPECT_EQ(OzetTuruBul({}, {}, L"KPB_ATUT"), core::skNone);
}

}  // namespace
