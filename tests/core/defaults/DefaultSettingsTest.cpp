// The default grid settings file that the library carries (resources/Velmora_Ayarlari.ini): its form,
// its sections in order, its settings and captions, and layouts that the layout reader takes back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ini/IniDocument.h"
#include "core/layout/Captions.h"
#include "core/layout/LayoutIni.h"
#include "DefaultSettingsFile.h"

using core::IniDocument;
using namespace core::layout;

namespace {

struct Grid {
  const wchar_t *name;
  int columns;
  const wchar_t *firstColumnSection;
};
constexpr Grid kGrids[] = {
    {L"CariHr_Q", 82, L"CariHr_Q/10: TcxGridColumn"},
    {L"StokHr_Q", 72, nullptr},
    {L"Teklif_Q", 99, nullptr},
};

const IniDocument &Defaults() {
  static const IniDocument doc = IniDocument::FromUtf8(DefaultSettingsBytes());
  return doc;
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::vector<std::wstring> ColumnNames(int count) {
  std::vector<std::wstring> names;
  for (int i = 0; i < count; ++i) names.push_back(std::to_wstring(i));
  return names;
}

// The column sections of a grid's layout, in file order.
std::vector<std::wstring> ColumnSectionsInFileOrder(const std::wstring &grid) {
  std::vector<std::wstring> out;
  for (const std::wstring &section : Defaults().Sections()) {
    if (section.starts_with(grid + L"/") && section.ends_with(L": TcxGridColumn")) out.push_back(section);
  }
  return out;
}

}  // namespace

TEST(DefaultSettings, IsUtf8WithBomAndCrLfLines) {
  const std::string bytes = DefaultSettingsBytes();
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
    if (bytes[i] == '\n') ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at " << i;
  }
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");  // the last line is an empty line

  const std::vector<std::string> lines = Lines(bytes.substr(3));
  EXPECT_EQ(lines.size(), 4130u);
  // Each section is followed by exactly one empty line, and there are no other empty lines.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool header = !lines[i].empty() && lines[i].front() == '[';
    if (lines[i].empty()) {
      ASSERT_TRUE(i + 1 == lines.size() || lines[i + 1].front() == '[') << "stray empty line " << i + 1;
    } else if (header && i > 0) {
      ASSERT_TRUE(lines[i - 1].empty()) << "no empty line before line " << i + 1;
    }
  }
}

TEST(DefaultSettings, HoldsItsSectionsInOrder) {
  std::vector<std::wstring> expected = {L"Main",
                                        L"GenelAyarlar",
                                        L"CariHr_Q_Captions",
                                        L"CariHr_Q_Ayarlar",
                                        L"StokHr_Q_Ayarlar",
                                        L"Teklif_Q_Ayarlar",
                                        L"StokHr_Q_Captions",
                                        L"Teklif_Q_Captions"};
  for (const Grid &grid : kGrids) {
    expected.push_back(ViewSection(grid.name));
    // The column sections stand in the order of their Index, checked with the layouts below.
    for (const std::wstring &section : ColumnSectionsInFileOrder(grid.name)) expected.push_back(section);
    expected.push_back(ConditionalFormattingSection(grid.name));
  }
  EXPECT_EQ(Defaults().Sections(), expected);
  EXPECT_EQ(expected.size(), 267u);
}

TEST(DefaultSettings, GeneralValuesListsAndCaptions) {
  const IniDocument &doc = Defaults();
  EXPECT_EQ(doc.Read(L"Main", L"Version", L""), L"2");
  using Values = std::vector<std::pair<std::wstring, std::wstring>>;
  EXPECT_EQ(doc.Values(L"GenelAyarlar"), (Values{{L"OndalikBasamak", L"2"}, {L"TarihGruplamaTuru", L"Gün"}}));

  const struct {
    const wchar_t *section, *key, *value;
  } lists[] = {
      {L"CariHr_Q_Ayarlar", L"ToplanacakSutunlar", L"KPB_ATUT,KPB_BTUT"},
      {L"CariHr_Q_Ayarlar", L"SayilacakSutunlar", L"EVRAK_NO"},
      {L"CariHr_Q_Ayarlar", L"OzelSutunlar", L"ISLEM_TURU_C"},
      {L"StokHr_Q_Ayarlar", L"ToplanacakSutunlar", L"MIKTARI,KPB_TUTARI"},
      {L"StokHr_Q_Ayarlar", L"SayilacakSutunlar", L"EVRAK_NO"},
      {L"StokHr_Q_Ayarlar", L"OzelSutunlar", L"entegrasyon"},
      {L"Teklif_Q_Ayarlar", L"ToplanacakSutunlar", L"TOPLAM_GENEL_KPB,TOPLAM_GENEL_DVZ"},
      {L"Teklif_Q_Ayarlar", L"SayilacakSutunlar", L"TEKLIF_NO"},
      {L"Teklif_Q_Ayarlar", L"OzelSutunlar", L"TEKLIF_DURUMU_C,DOVIZ_KULLAN_C"},
  };
  for (const auto &l : lists) EXPECT_EQ(doc.Read(l.section, l.key, L"?"), l.value) << l.section << L" " << l.key;
  const std::vector<std::wstring> keyOrder[] = {
      {L"ToplanacakSutunlar", L"SayilacakSutunlar", L"SatirRenkKurallari", L"OzelSutunlar", L"RenkKurallari"},
      {L"ToplanacakSutunlar", L"SayilacakSutunlar", L"OzelSutunlar", L"SatirRenkKurallari", L"RenkKurallari"},
      {L"ToplanacakSutunlar", L"SayilacakSutunlar", L"OzelSutunlar", L"SatirRenkKurallari", L"RenkKurallari"},
  };
  for (std::size_t g = 0; g < 3; ++g) {
    std::vector<std::wstring> keys;
    for (const auto &[key, value] : doc.Values(std::wstring(kGrids[g].name) + L"_Ayarlar")) keys.push_back(key);
    EXPECT_EQ(keys, keyOrder[g]) << kGrids[g].name;
  }

  const struct {
    const wchar_t *grid, *column, *caption;
  } captions[] = {
      {L"CariHr_Q", L"Col_KPB_ATUT", L"KPB Alacak"},
      {L"CariHr_Q", L"Col_KPB_BTUT", L"KPB Borç"},
      {L"CariHr_Q", L"Col_EVRAK_NO", L"Evrak No"},
      {L"CariHr_Q", L"Col_ISLEM_TURU_C", L"İşlem Türü"},
      {L"CariHr_Q", L"Col_ENTEGRASYON", L"Entegrasyon"},
      {L"CariHr_Q", L"Col_BLKODU", L"BlKodu"},
      {L"StokHr_Q", L"Col_MIKTARI", L"Miktarı"},
      {L"StokHr_Q", L"Col_KPB_TUTARI", L"Kpb Tutarı"},
      {L"StokHr_Q", L"Col_EVRAK_NO", L"Evrak No"},
      {L"StokHr_Q", L"Col_TUTAR_TURU", L"Tutar Türü"},
      {L"StokHr_Q", L"Col_ENTEGRASYON", L"Entegrasyon"},
      {L"StokHr_Q", L"Col_BLKODU", L"Blkodu"},
      {L"Teklif_Q", L"Col_TOPLAM_GENEL_KPB", L"KPB Genel Toplam"},
      {L"Teklif_Q", L"Col_TOPLAM_GENEL_DVZ", L"Dvz Genel Toplam"},
      {L"Teklif_Q", L"Col_TEKLIF_NO", L"Teklif No"},
      {L"Teklif_Q", L"Col_TEKLIF_TURU_C", L"Teklif Türü"},
      {L"Teklif_Q", L"Col_TEKLIF_DURUMU_C", L"Teklif Durumu"},
      {L"Teklif_Q", L"Col_DOVIZ_KULLAN_C", L"Doviz Kullan C"},
      {L"Teklif_Q", L"Col_BLKODU", L"BlKodu"},
  };
  for (const auto &c : captions) EXPECT_EQ(ReadCaptions(doc, c.grid, {c.column})[0], c.caption) << c.column;

  for (const Grid &grid : kGrids) {
    const auto entries = doc.Values(CaptionSection(grid.name));
    EXPECT_EQ(entries.size(), static_cast<std::size_t>(grid.columns)) << grid.name;
    for (const auto &[key, caption] : entries) {
      EXPECT_TRUE(key.starts_with(L"Col_")) << key;
      EXPECT_FALSE(caption.empty()) << key;
    }
  }
}

TEST(DefaultSettings, LayoutsReadBackForEveryColumn) {
  const IniDocument &doc = Defaults();
  for (const Grid &grid : kGrids) {
    SCOPED_TRACE(grid.name);
    const ViewLayout view = ReadViewLayout(doc, grid.name, ColumnNames(grid.columns));
    EXPECT_EQ(view.Footer, true);
    EXPECT_EQ(view.GroupByBox, true);
    EXPECT_EQ(view.GroupFooters, TcxGridGroupFootersMode::gfAlwaysVisible);
    EXPECT_EQ(view.SourceDPI, 96);
    EXPECT_EQ(view.ConditionalFormattingCount, 0);
    ASSERT_EQ(view.Columns.size(), static_cast<std::size_t>(grid.columns));

    std::set<int> positions;
    int sorted = 0;
    for (const ColumnLayout &c : view.Columns) {
      SCOPED_TRACE(c.Name);
      // Every key of a column section is there and readable.
      ASSERT_TRUE(c.SourceDPI && c.FilterRowOperator && c.GroupIndex && c.IsChildInMergedGroup && c.Width &&
                  c.AlignmentHorz && c.Index && c.Visible && c.SortOrder && c.SortIndex &&
                  c.WasVisibleBeforeGrouping && c.Expression);
      positions.insert(*c.Index);
      EXPECT_GT(*c.Width, 0);
      if (*c.SortOrder != TcxDataSortOrder::soNone) ++sorted;
    }
    EXPECT_EQ(positions.size(), view.Columns.size());
    EXPECT_EQ(*positions.begin(), 0);
    EXPECT_EQ(*positions.rbegin(), grid.columns - 1);
    EXPECT_EQ(sorted, 1);

    // Column sections stand in the order of their Index.
    const std::vector<std::wstring> inFileOrder = ColumnSectionsInFileOrder(grid.name);
    ASSERT_EQ(inFileOrder.size(), view.Columns.size());
    for (const ColumnLayout &c : view.Columns) EXPECT_EQ(inFileOrder[*c.Index], ColumnSection(grid.name, c.Name));
    if (grid.firstColumnSection != nullptr) EXPECT_EQ(inFileOrder.front(), grid.firstColumnSection);
  }
}
