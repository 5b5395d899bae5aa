// The settings reader takes back from the default settings file exactly the lists and rules that the
// library ships for its three grids.
#include <gtest/gtest.h>

#include "core/ini/IniDocument.h"
#include "core/settings/SettingsReader.h"
#include "DefaultSettingsFile.h"

using namespace core;

namespace {

IniDocument Defaults() { return IniDocument::FromUtf8(DefaultSettingsBytes()); }

constexpr Color kBlack = 0x00000000;
constexpr Color kWhite = 0x00FFFFFF;

}  // namespace

TEST(DefaultSettingsRules, ReadBackForTheThreeGrids) {
  const IniDocument doc = Defaults();

  GridAyarlari cari;
  cari.ToplanacakSutunlar = {L"KPB_ATUT", L"KPB_BTUT"};
  cari.SayilacakSutunlar = {L"EVRAK_NO"};
  cari.OzelSutunlar = {L"islem_turu_c"};
  cari.SatirRenkKurallari = {
      {L"kpb_atut", L">", L"0", 0x00D6FFAD, kBlack},
      {L"kpb_btut", L">", L"0", 0x00B4F5F3, kBlack},
  };
  cari.RenkKurallari = {
      {L"dekont", 0x00008000, kWhite}, {L"fatura", 0x00FF0000, kWhite}, {L"nakit", 0x000000E6, kBlack},
      {L"evrak", 0x00EBC9B1, kBlack},  {L"irsaliye", 0x0012DFE6, kBlack},
  };

  GridAyarlari stok;
  stok.ToplanacakSutunlar = {L"MIKTARI", L"KPB_TUTARI"};
  stok.SayilacakSutunlar = {L"EVRAK_NO"};
  stok.OzelSutunlar = {L"entegrasyon"};
  stok.SatirRenkKurallari = {
      {L"tutar_turu", L"içerir", L"Giriş", 0x00D6FFAD, kBlack},
      {L"tutar_turu", L"içerir", L"Çıkış", 0x00B4F5F3, kBlack},
  };
  stok.RenkKurallari = {{L"fatura", 0x000000E6, kWhite}, {L"irsaliye", 0x0012DFE6, kBlack}};

  GridAyarlari teklif;
  teklif.ToplanacakSutunlar = {L"TOPLAM_GENEL_KPB", L"TOPLAM_GENEL_DVZ"};
  teklif.SayilacakSutunlar = {L"TEKLIF_NO"};
  teklif.OzelSutunlar = {L"teklif_durumu_c", L"doviz_kullan_c"};
  teklif.SatirRenkKurallari = {
      {L"teklif_turu_c", L"içerir", L"Yurt İçi Verilen", 0x00FFECD7, kBlack},
      {L"tutar_turu", L"içerir", L"Çıkış", 0x00B4F5F3, kBlack},
  };
  teklif.RenkKurallari = {
      {L"teklifte", 0x00C9FFFF, kBlack},
      {L"onaylandi", 0x00ACFBA9, kBlack},
      {L"siparişe aktarildi", 0x00FEBAF4, kBlack},
      {L"evet", 0x00F8D7B3, kBlack},
  };

  EXPECT_EQ(ReadGridSettings(doc, L"CariHr_Q"), cari);
  EXPECT_EQ(ReadGridSettings(doc, L"StokHr_Q"), stok);
  EXPECT_EQ(ReadGridSettings(doc, L"Teklif_Q"), teklif);
  // Any other grid: 2 decimal places, "Gün", no lists, no rules.
  EXPECT_EQ(ReadGridSettings(doc, L"Baska_Q"), GridAyarlari{});
}
