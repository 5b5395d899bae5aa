#include "core/layout/Captions.h"

#include <gtest/gtest.h>

using core::IniDocument;
using namespace core::layout;

TEST(Captions, WrittenCaptionsReadBackByColumnName) {
  IniDocument doc;
  WriteCaptions(doc, L"CariHr_Q", {{L"Col_GRUBU", L"Grubu"}, {L"", L"Adsız"}, {L"Col_ISLEM_TURU_C", L"İşlem Türü"}});
  EXPECT_EQ(doc.Values(L"CariHr_Q_Captions"),
            (std::vector<std::pair<std::wstring, std::wstring>>{{L"Col_GRUBU", L"Grubu"},
                                                               {L"Col_ISLEM_TURU_C", L"İşlem Türü"}}));

  const auto captions = ReadCaptions(IniDocument::FromUtf8(doc.ToUtf8()), L"CariHr_Q",
                                     {L"Col_ISLEM_TURU_C", L"", L"Col_YOK", L"col_grubu"});
  ASSERT_EQ(captions.size(), 4u);
  EXPECT_EQ(captions[0], L"İşlem Türü");
  EXPECT_EQ(captions[1], std::nullopt);  // a column without a name
  EXPECT_EQ(captions[2], std::nullopt);  // no entry
  EXPECT_EQ(captions[3], L"Grubu");      // letter case of the key does not matter
}

TEST(Captions, EmptyEntryLeavesTheCaptionAndOtherEntriesStay) {
  IniDocument doc = IniDocument::FromUtf8("[G_Captions]\r\nCol_A=\r\nCol_Old=Eski\r\n");
  EXPECT_EQ(ReadCaptions(doc, L"G", {L"Col_A"})[0], std::nullopt);
  WriteCaptions(doc, L"G", {{L"Col_A", L"Yeni"}});
  EXPECT_EQ(doc.Read(L"G_Captions", L"Col_A", L""), L"Yeni");
  EXPECT_EQ(doc.Read(L"G_Captions", L"Col_Old", L""), L"Eski");
}

TEST(Captions, ALineBreakInACaptionDoesNotBreakTheFile) {
  IniDocument doc;
  WriteCaptions(doc, L"G", {{L"Col_A", L"İki\r\nsatır"}, {L"Col_B", L"B"}});
  const IniDocument reread = IniDocument::FromUtf8(doc.ToUtf8());
  const auto captions = ReadCaptions(reread, L"G", {L"Col_A", L"Col_B"});
  EXPECT_EQ(captions[0], L"İki\r\nsatır");
  EXPECT_EQ(captions[1], L"B");
  EXPECT_EQ(reread.Values(L"G_Captions").size(), 2u);
}

TEST(Captions, TwoColumnsOfOneNameShareTheLastWrittenCaption) {
  IniDocument doc;
  WriteCaptions(doc, L"G", {{L"Col_A", L"Birinci"}, {L"Col_A", L"İkinci"}});
  EXPECT_EQ(ReadCaptions(doc, L"G", {L"Col_A", L"Col_A"}),
            (std::vector<std::optional<std::wstring>>{L"İkinci", L"İkinci"}));
}
