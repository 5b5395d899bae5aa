// The document a double-click records, and the two polling slots.
#include <gtest/gtest.h>

#include <optional>

#include "grid/SeciliKayit.h"

namespace {

TEST(Belge, IntegrationTextsGiveKindAndNumber) {
  const struct {
    const wchar_t *entegrasyon;
    const wchar_t *anahtar;
    std::optional<Belge> belge;
  } cases[] = {
      {L"FT_123", L"5", Belge{1, 123}},
      {L"FTO_77", L"5", Belge{1, 77}},
      {L"IRS_5", L"5", Belge{2, 5}},
      {L"teklif_9", L"5", Belge{3, 9}},
      {L"  FT_12 \t", L"5", Belge{1, 12}},
      {L"FT_ 12", L"5", Belge{1, 12}},
      {L"FT_$1A", L"5", Belge{1, 26}},
      {L"FT_0x1a", L"5", Belge{1, 26}},
      {L"FT_X10", L"5", Belge{1, 16}},
      {L"FT_+8", L"5", Belge{1, 8}},
      {L"FT_2147483647", L"5", Belge{1, 2147483647}},
      {L"xxteklif_9", L"5", Belge{3, 9}},
      {L"IRS_FTO_5", L"5", std::nullopt},  // kind 1 by "FTO_"; the text after the first "_" is no number
      // Nothing recorded.
      {L"FT_12A", L"5", std::nullopt},
      {L"FT_12 x", L"5", std::nullopt},
      {L"FT_0", L"5", std::nullopt},
      {L"FT_-3", L"5", std::nullopt},
      {L"FT_", L"5", std::nullopt},
      {L"teklif12", L"5", std::nullopt},
      {L"teklif", L"5", std::nullopt},
      {L"IRS_FT_5", L"5", std::nullopt},
      {L"FT_2147483648", L"5", std::nullopt},
      {L"FT_$80000000", L"5", std::nullopt},
      {L"FT_$FFFFFFFF", L"5", std::nullopt},
      // No tag (letters are compared exactly): kind 4 with the key as its number.
      {L"ft_12", L"1001", Belge{4, 1001}},
      {L"Teklif_4", L" 77 ", Belge{4, 77}},
      {L"IRS-5", L"0", Belge{4, 0}},
      {L"", L"$10", Belge{4, 16}},
      {L"FATURA", L"120.01", Belge{4, 0}},
      {L"", L"", Belge{4, 0}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(BelgeyiBelirle(c.entegrasyon, c.anahtar), c.belge)
        << testing::PrintToString(std::wstring(c.entegrasyon)) << " / " << testing::PrintToString(std::wstring(c.anahtar));
}

// The slots are process-wide; every test runs in a process of its own.
TEST(Polling, EmptySlotsLeaveTheOutputsUntouched) {
  int tur = -7, no = -8, kayit = -9;
  EXPECT_FALSE(BekleyenBelgeyiAlW(&tur, &no));
  EXPECT_FALSE(SeciliKayitNoAlW(&kayit));
  EXPECT_EQ(tur, -7);
  EXPECT_EQ(no, -8);
  EXPECT_EQ(kayit, -9);
}

TEST(Polling, TheLastValueIsHandedOutOnce) {
  SeciliKayitNoYaz(3);
  SeciliKayitNoYaz(5);
  BekleyenBelgeyiYaz({1, 123});
  BekleyenBelgeyiYaz({4, 0});
  int tur = -1, no = -1, kayit = -1;
  EXPECT_TRUE(SeciliKayitNoAlW(&kayit));
  EXPECT_EQ(kayit, 5);
  EXPECT_TRUE(BekleyenBelgeyiAlW(&tur, &no));
  EXPECT_EQ(tur, 4);
  EXPECT_EQ(no, 0);
  kayit = tur = no = -1;
  EXPECT_FALSE(SeciliKayitNoAlW(&kayit));
  EXPECT_FALSE(BekleyenBelgeyiAlW(&tur, &no));
  EXPECT_EQ(kayit, -1);
  EXPECT_EQ(tur, -1);
  EXPECT_EQ(no, -1);
}

TEST(Polling, NullAddressesKeepTheValueWaiting) {
  SeciliKayitNoYaz(2);
  BekleyenBelgeyiYaz({2, 5});
  int tur = 0, no = 0, kayit = 0;
  EXPECT_FALSE(SeciliKayitNoAlW(nullptr));
  EXPECT_FALSE(BekleyenBelgeyiAlW(&tur, nullptr));
  EXPECT_FALSE(BekleyenBelgeyiAlW(nullptr, &no));
  EXPECT_EQ(tur, 0);
  EXPECT_EQ(no, 0);
  EXPECT_TRUE(SeciliKayitNoAlW(&kayit));
  EXPECT_EQ(kayit, 2);
  EXPECT_TRUE(BekleyenBelgeyiAlW(&tur, &no));
  EXPECT_EQ(tur, 2);
  EXPECT_EQ(no, 5);
}

}  // namespace
