#include "core/settings/SettingsReader.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/settings/RuleJson.h"

using namespace core;
using Names = std::set<std::wstring>;

namespace {

IniDocument Doc(const std::wstring &text) { return IniDocument::FromText(text); }

GridAyarlari Read(const std::wstring &text, const std::wstring &grid = L"CariHr_Q") {
  return ReadGridSettings(Doc(text), grid);
}

}  // namespace

TEST(SettingsReader, DefaultsWithoutSections) {
  const GridAyarlari a = Read(L"[Other]\r\nx=1\r\n");
  EXPECT_EQ(a, GridAyarlari());
  EXPECT_EQ(a.OndalikBasamak, 2);
  EXPECT_EQ(a.TarihGruplamaTuru, L"Gün");
}

TEST(SettingsReader, GeneralValuesComeOnlyFromGenelAyarlar) {
  const GridAyarlari a = Read(L"[CariHr_Q_Ayarlar]\r\nOndalikBasamak=5\r\nTarihGruplamaTuru=Ay\r\n");
  EXPECT_EQ(a.OndalikBasamak, 2);
  EXPECT_EQ(a.TarihGruplamaTuru, L"Gün");
  const GridAyarlari b = Read(L"[GenelAyarlar]\r\nOndalikBasamak=3\r\n");
  EXPECT_EQ(b.OndalikBasamak, 3);
  EXPECT_EQ(b.TarihGruplamaTuru, L"Gün");
  EXPECT_TRUE(b.ToplanacakSutunlar.empty());
}

TEST(SettingsReader, OndalikBasamakForms) {
  struct Case { const wchar_t *value; int expected; };
  const Case cases[] = {{L"abc", 2}, {L"0x3", 3}, {L"0X0C", 12}, {L"0X10", 15}, {L"$A", 10}, {L"-1", -1}, {L"0", 0},
                        {L"", 2}, {L"3 ", 3}, {L"3.0", 2}, {L"0x", 2}, {L"99999999999", 2},
                        // more places than a double shows read as the most it shows
                        {L"15", 15}, {L"16", 15}, {L"1000000", 15}, {L"2147483647", 15}, {L"0x7FFFFFFF", 15}};
  for (const Case &c : cases)
    EXPECT_EQ(Read(std::wstring(L"[GenelAyarlar]\r\nOndalikBasamak=") + c.value).OndalikBasamak, c.expected) << c.value;
}

TEST(SettingsReader, EmptyDateGroupingStaysEmpty) {
  EXPECT_EQ(Read(L"[GenelAyarlar]\r\nTarihGruplamaTuru=\r\n").TarihGruplamaTuru, L"");
  EXPECT_EQ(Read(L"[GenelAyarlar]\r\nTarihGruplamaTuru=yil\r\n").TarihGruplamaTuru, L"yil");
}

TEST(SettingsReader, CommaListsTrimCaseAndDropEmptyPieces) {
  const GridAyarlari a = Read(
      L"[CariHr_Q_Ayarlar]\r\n"
      L"ToplanacakSutunlar= kpb_atut , , KPB_BTUT,\r\n"
      L"SayilacakSutunlar=evrak_no,EVRAK_NO,\"A,B\"\r\n"
      L"OzelSutunlar=ISLEM_TURU_C, Teklif_Durumu_C ,İşlem\r\n");
  EXPECT_EQ(a.ToplanacakSutunlar, (Names{L"KPB_ATUT", L"KPB_BTUT"}));
  EXPECT_EQ(a.SayilacakSutunlar, (Names{L"EVRAK_NO", L"A,B"}));
  EXPECT_EQ(a.OzelSutunlar, (Names{L"islem_turu_c", L"teklif_durumu_c", L"işlem"}));
}

TEST(SettingsReader, SectionNamesIgnoreCaseButTheMapDoesNot) {
  const IniDocument doc = Doc(L"[carihr_q_ayarlar]\r\nToplanacakSutunlar=X\r\n");
  GridAyarHaritasi map;
  LoadGridSettings(map, doc, L"CariHr_Q");
  LoadGridSettings(map, doc, L"carihr_q");
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(L"CariHr_Q"), map.at(L"carihr_q"));
  EXPECT_EQ(map.at(L"CariHr_Q").ToplanacakSutunlar, Names{L"X"});
}

TEST(SettingsReader, DuplicateSectionsAndKeysFirstOccurrenceWins) {
  const GridAyarlari a = Read(
      L"[GenelAyarlar]\r\nOndalikBasamak=4\r\nOndalikBasamak=1\r\n"
      L"[CariHr_Q_Ayarlar]\r\nToplanacakSutunlar=A\r\ntoplanacaksutunlar=B\r\n"
      L"[GENELAYARLAR]\r\nOndalikBasamak=7\r\nTarihGruplamaTuru=Yıl\r\n"
      L"[CARIHR_Q_AYARLAR]\r\nSayilacakSutunlar=C\r\n");
  EXPECT_EQ(a.OndalikBasamak, 4);
  EXPECT_EQ(a.TarihGruplamaTuru, L"Gün");
  EXPECT_EQ(a.ToplanacakSutunlar, Names{L"A"});
  EXPECT_TRUE(a.SayilacakSutunlar.empty());
}

TEST(SettingsReader, CellRules) {
  struct Case { const wchar_t *json; std::vector<RenkKurali> rules; };
  const Case cases[] = {
      {L"[{\"adı\":\"Fatura\"}]", {{L"fatura", 0x00FFFFFF, 0x00000000}}},
      {L"[{\"adi\":\"  \",\"adı\":\"x\"}]", {}},
      {L"[1,\"text\",{\"adi\":\"Evet\",\"Arkaplan\":\"clred\"}]", {{L"evet", 0x000000FF, 0}}},
      {L"[{\"adi\":\"a\",\"Arkaplan\":255},{\"adi\":\"b\",\"Arkaplan\":\"$FF\"}]", {{L"a", 0xFF, 0}, {L"b", 0xFF, 0}}},
      {L"[{\"adi\":\"x\"},{\"adi\":\"x\"}]", {{L"x", 0x00FFFFFF, 0}, {L"x", 0x00FFFFFF, 0}}},
      {L"[{\"adi\":\"first\",\"adi\":\"second\"}]", {{L"first", 0x00FFFFFF, 0}}},
      {L"[{\"adi\":\" İrsaliye \",\"Arkaplan\":\"0x0012DFE6\",\"YaziRengi\":\"clBlack\"}]", {{L"irsaliye", 0x0012DFE6, 0}}},
      {L"[{\"adi\":true},{\"adi\":null},{\"adi\":12.50},{\"adi\":[1]},{\"adi\":{}}]",
       {{L"true", 0x00FFFFFF, 0}, {L"null", 0x00FFFFFF, 0}, {L"12.50", 0x00FFFFFF, 0}}},
      {L"[{\"adi\":\"a\\u0131\\\"b\"}]", {{L"ai\"b", 0x00FFFFFF, 0}}},
      {L"{\"adi\":\"x\"}", {}},     // an object, not an array
      {L"42", {}},                  // a number
      {L"[{\"adi\":\"x\"}", {}},    // invalid JSON
      {L"[{\"adi\":\"x\"}] tail", {}},
      {L"[{\"ADI\":\"x\"}]", {}},   // member names are exact
  };
  for (const Case &c : cases) EXPECT_EQ(ParseRenkKurallari(c.json), c.rules) << c.json;
}

TEST(SettingsReader, RowRules) {
  const std::wstring good =
      L"{\"Sutun\":\" KPB_ATUT \",\"Operator\":\" > \",\"Deger\":\" 0 \",\"Arkaplan\":\"0x00D6FFAD\",\"YaziRengi\":\"clBlack\"}";
  const std::wstring lacking = L"{\"Sutun\":\"x\",\"Operator\":\">\",\"Deger\":\"1\",\"Arkaplan\":\"bad colour\"}";
  const std::wstring odd = L"{\"Sutun\":\"\",\"Operator\":\"İÇERİR\",\"Deger\":1.0,\"Arkaplan\":0,\"YaziRengi\":-1}";
  const std::vector<SatirRenkKurali> rules = ParseSatirRenkKurallari(L"[" + good + L"," + lacking + L",7," + odd + L"]");
  const std::vector<SatirRenkKurali> expected = {
      {L"kpb_atut", L">", L"0", 0x00D6FFAD, 0},
      {L"", L"İÇERİR", L"1.0", 0, 0xFFFFFFFF},
  };
  EXPECT_EQ(rules, expected);
  EXPECT_TRUE(ParseSatirRenkKurallari(L"{}").empty());
  EXPECT_TRUE(ParseSatirRenkKurallari(L"not json").empty());
}

TEST(SettingsReader, BadColourEndsTheWholeReadingAndKeepsTheEarlierEntry) {
  const std::wstring head = L"[GenelAyarlar]\r\nOndalikBasamak=4\r\n[G_Ayarlar]\r\nToplanacakSutunlar=A\r\n";
  const wchar_t *bad[] = {
      L"RenkKurallari=[{\"adi\":\"x\",\"Arkaplan\":\" clWhite\"}]",
      L"RenkKurallari=[{\"adi\":\"x\",\"YaziRengi\":\"white\"}]",
      L"RenkKurallari=[{\"adi\":\"\",\"Arkaplan\":\"white\"}]",  // colours are converted before the empty text is dropped
      L"SatirRenkKurallari=[{\"Sutun\":\"a\",\"Operator\":\">\",\"Deger\":\"0\",\"Arkaplan\":\"clRed\",\"YaziRengi\":\"1e3\"}]",
  };
  for (const wchar_t *line : bad) {
    const IniDocument doc = Doc(head + line + L"\r\n");
    EXPECT_THROW(ReadGridSettings(doc, L"G"), EConvertError) << line;
    GridAyarHaritasi map;
    EXPECT_THROW(LoadGridSettings(map, doc, L"G"), EConvertError);
    EXPECT_TRUE(map.empty());
    GridAyarlari earlier;
    earlier.OndalikBasamak = 9;
    map[L"G"] = earlier;
    EXPECT_THROW(LoadGridSettings(map, doc, L"G"), EConvertError);
    EXPECT_EQ(map.at(L"G"), earlier);
  }
}

TEST(SettingsReader, BadRuleValuesLeaveTheOtherKeysRead) {
  const wchar_t *values[] = {L"{\"adi\":\"x\"}", L"12", L"[{", L"[[[[[[[[[["};
  for (const wchar_t *v : values) {
    const GridAyarlari a = Read(std::wstring(L"[GenelAyarlar]\r\nOndalikBasamak=1\r\n[G_Ayarlar]\r\nRenkKurallari=") + v +
                                    L"\r\nSatirRenkKurallari=" + v + L"\r\nOzelSutunlar=Tur\r\n",
                                L"G");
    EXPECT_TRUE(a.RenkKurallari.empty()) << v;
    EXPECT_TRUE(a.SatirRenkKurallari.empty()) << v;
    EXPECT_EQ(a.OzelSutunlar, Names{L"tur"});
    EXPECT_EQ(a.OndalikBasamak, 1);
  }
}

TEST(SettingsReader, DeepNestingAndHugeValuesDoNotCrash) {
  const std::wstring deep = std::wstring(200000, L'[') + std::wstring(200000, L']');
  EXPECT_TRUE(ParseRenkKurallari(deep).empty());
  const std::wstring big = L"[{\"adi\":\"" + std::wstring(1 << 20, L'a') + L"\"}]";
  ASSERT_EQ(ParseRenkKurallari(big).size(), 1u);
}

TEST(SettingsReader, ReloadReplacesTheWholeEntry) {
  GridAyarHaritasi map;
  LoadGridSettings(map, Doc(L"[GenelAyarlar]\r\nTarihGruplamaTuru=Ay\r\n[G_Ayarlar]\r\nOzelSutunlar=a\r\n"), L"G");
  map[L"G"].TarihGruplamaTuru = L"Yıl";  // the date-grouping command changed it since
  LoadGridSettings(map, Doc(L"[G_Ayarlar]\r\nSayilacakSutunlar=b\r\n"), L"G");
  EXPECT_EQ(map.at(L"G").TarihGruplamaTuru, L"Gün");
  EXPECT_TRUE(map.at(L"G").OzelSutunlar.empty());
  EXPECT_EQ(map.at(L"G").SayilacakSutunlar, Names{L"B"});
}
