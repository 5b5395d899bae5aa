// The data-cell handler on its own: the canvas it leaves for each cell, with the grid's settings entry
// set straight into the settings map.
#include <gtest/gtest.h>

#include "core/data/ValueText.h"
#include "grid/GridAyarlari.h"
#include "grid/GridOlaylari.h"
#include "kit/grid/Canvas.h"
#include "win/events/EventsFixture.h"

using core::Variant;

namespace {

constexpr kit::TColor kUntouched = 0x00123456;  // what the grid put on the canvas before the handler

class CellRules : public eventstest::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    GridAyarHaritasi.erase(L"Kurallar");  // the map outlives the grids of earlier tests in this process
    CreateGrid(L"Kurallar");
    tl = AddColumn(L"KPB_ATUT_TL", L"TL", kit::TcxFloatValueType);
    atut = AddColumn(L"KPB_ATUT", L"Tutar", kit::TcxFloatValueType);
    aciklama = AddColumn(L"ACIKLAMA", L"Açıklama");
    tur = AddColumn(L"ISLEM_TURU_C", L"Tür");
    tarih = AddColumn(L"TARIH", L"Tarih", kit::TcxDateTimeValueType);
  }

  // Paints the cell of record in column through the handler; returns the canvas it leaves.
  struct Result {
    kit::TColor brush, text;
    std::wstring face;
    int size;
    kit::TFontStyles style;
  };
  Result Draw(int record, kit::TcxGridColumn *column, bool focused = false, bool selected = false) {
    kit::FontCache fonts;
    HDC dc = CreateCompatibleDC(nullptr);
    Result r{};
    {
      kit::TcxCanvas canvas(dc, fonts, 96, RGB(255, 255, 255), 0);
      canvas.Brush.Color = kUntouched;
      canvas.Font.Color = kUntouched;
      canvas.Font.Name = L"Segoe UI";
      canvas.Font.Size = 11;
      canvas.Font.Style = kit::fsItalic | kit::fsUnderline;
      kit::TcxCustomGridRecord rec;
      rec.GridView = view;
      rec.RecordIndex = record;
      rec.Focused = focused;
      rec.Selected = selected;
      kit::TcxGridTableDataCellViewInfo info;
      info.GridRecord = &rec;
      info.Item = column;
      info.Value = view->DataController.GetValue(record, column->ItemIndex());
      info.Focused = focused;
      info.Selected = selected;
      bool done = false;
      GridOlaylari->CustomDrawCell(view, &canvas, &info, done);
      EXPECT_FALSE(done);
      r = Result{canvas.Brush.Color, canvas.Font.Color, canvas.Font.Name, canvas.Font.Size, canvas.Font.Style};
    }
    DeleteDC(dc);
    return r;
  }

  core::GridAyarlari &Settings() { return GridAyarHaritasi[L"Kurallar"]; }
  static core::SatirRenkKurali Row(const wchar_t *sutun, const wchar_t *op, const wchar_t *deger,
                                   core::Color back) {
    return core::SatirRenkKurali{sutun, op, deger, back, 0x000000FF};
  }

  kit::TcxGridColumn *tl = nullptr, *atut = nullptr, *aciklama = nullptr, *tur = nullptr, *tarih = nullptr;
};

TEST_F(CellRules, WithoutSettingsOnlyTheFontAndTheSelectionChange) {
  Load({{Variant::Dbl(5), Variant::Dbl(500), Variant::Str(L"x"), Variant::Str(L"Dekont"), Variant()}});
  Result plain = Draw(0, aciklama);
  EXPECT_EQ(plain.face, L"Tahoma");
  EXPECT_EQ(plain.size, 8);
  EXPECT_EQ(plain.style, kit::fsBold);
  EXPECT_EQ(plain.brush, kUntouched);
  EXPECT_EQ(plain.text, kUntouched);
  for (bool focused : {true, false}) {
    Result r = Draw(0, tur, focused, !focused);
    EXPECT_EQ(r.brush, 0x00993300);
    EXPECT_EQ(r.text, 0x00FFFFFF);
    EXPECT_EQ(r.style, kit::fsBold);
  }
}

TEST_F(CellRules, TheSelectionWinsOverEveryRule) {
  Settings().OzelSutunlar = {L"islem_turu_c"};
  Settings().RenkKurallari = {{L"dekont", 0x0000FFFF, 0x000000FF}};
  Settings().SatirRenkKurallari = {Row(L"aciklama", L"içerir", L"x", 0x00AAAAAA)};
  Load({{Variant::Dbl(5), Variant::Dbl(500), Variant::Str(L"x"), Variant::Str(L"Dekont"), Variant()}});
  EXPECT_EQ(Draw(0, tur, true).brush, 0x00993300);
  EXPECT_EQ(Draw(0, aciklama, false, true).brush, 0x00993300);
  EXPECT_EQ(Draw(0, tur).brush, 0x0000FFFF);
  EXPECT_EQ(Draw(0, aciklama).brush, 0x00AAAAAA);
}

TEST_F(CellRules, CellRulesColourTheSpecialColumnsOnly) {
  Settings().OzelSutunlar = {L"islem_turu_c"};
  Settings().RenkKurallari = {{L"dekont", 0x0000FFFF, 0x000000FF}, {L"fiş", 0x00FFFF00, 0x00800000},
                              {L"12,5", 0x00008000, 0x00FFFFFF}};
  Settings().SatirRenkKurallari = {Row(L"kpb_atut", L">", L"0", 0x00D6FFAD)};
  Load({
      {Variant::Dbl(1), Variant(), Variant::Str(L"  DEKONT Fişi "), Variant::Str(L"  DEKONT Fişi ")},
      {Variant::Dbl(1), Variant(), Variant::Str(L"Fiş"), Variant::Str(L"Fiş")},
      {Variant::Dbl(1), Variant(), Variant::Str(L"Kasa"), Variant::Str(L"Kasa")},
      {Variant::Dbl(1), Variant(), Variant(), Variant()},
      {Variant::Dbl(1), Variant(), Variant::Str(L"x"), Variant::Str(L"12,5")},
  });
  const struct {
    int record;
    kit::TColor brush, text;
  } special[] = {
      {0, 0x0000FFFF, 0x000000FF},  // the first rule that matches wins (both would)
      {1, 0x00FFFF00, 0x00800000},
      {2, 0x00FFFFFF, 0x00000000},  // no rule: white with black text
      {3, kUntouched, kUntouched},  // no value: the grid's colours
      {4, 0x00008000, 0x00FFFFFF},
  };
  for (const auto &c : special) {
    Result r = Draw(c.record, tur);
    EXPECT_EQ(r.brush, c.brush) << "record " << c.record;
    EXPECT_EQ(r.text, c.text) << "record " << c.record;
    EXPECT_EQ(r.style, kit::fsBold);
    // The row rule matches every row, but never in a special column.
    EXPECT_EQ(Draw(c.record, aciklama).brush, 0x00D6FFAD) << "record " << c.record;
  }
}

TEST_F(CellRules, AnyPartOfAColumnNameMakesItSpecial) {
  Settings().OzelSutunlar = {L"tur"};
  Load({{Variant::Dbl(1), Variant::Dbl(2), Variant::Str(L"x"), Variant::Str(L"y"), Variant()}});
  EXPECT_EQ(Draw(0, tur).brush, 0x00FFFFFF);
  EXPECT_EQ(Draw(0, aciklama).brush, kUntouched);
  Settings().OzelSutunlar = {L"col"};
  EXPECT_EQ(Draw(0, aciklama).brush, 0x00FFFFFF);
  EXPECT_EQ(Draw(0, tarih).brush, kUntouched);  // no value
}

TEST_F(CellRules, RowRules) {
  // Columns: KPB_ATUT_TL, KPB_ATUT, ACIKLAMA, ISLEM_TURU_C, TARIH.
  Load({
      {Variant::Dbl(5), Variant::Dbl(500), Variant::Str(L"Satış Faturası"), Variant::Str(L"abc"),
       Variant::Date(core::EncodeDate(2024, 3, 1))},
      {Variant::Dbl(0), Variant::Dbl(-2), Variant::Str(L"  iade  "), Variant::Str(L"12"), Variant()},
      {Variant(), Variant::Dbl(0), Variant(), Variant(), Variant()},
  });
  const struct {
    const char *what;
    core::SatirRenkKurali rule;
    bool r0, r1, r2;
  } cases[] = {
      {"> 0 on a decimal column", Row(L"kpb_atut", L">", L"0", 1), true, false, false},
      {"the first column whose name holds Sutun", Row(L"kpb_atut", L">", L"100", 1), false, false, false},
      {"the exact column", Row(L"kpb_atut_tl", L"<", L"6", 1), true, true, false},
      {"< with a decimal comma", Row(L"atut_tl", L"<", L"0,5", 1), false, true, false},
      {"= to a Deger that is no number compares with 0", Row(L"atut_tl", L"=", L"sıfır", 1), false, true, false},
      {"> on a text that is no number", Row(L"islem", L">", L"-5", 1), false, true, false},
      {"> on a date-time compares its serial", Row(L"tarih", L">", L"45000", 1), true, false, false},
      {"içerir, both sides lower-cased", Row(L"aciklama", L"içerir", L"FAT", 1), true, false, false},
      {"içerir on the trimmed text", Row(L"aciklama", L"içerir", L"iade", 1), false, true, false},
      {"içerir on a number's text", Row(L"atut_tl", L"içerir", L"5", 1), true, false, false},
      {"empty Sutun", Row(L"", L"içerir", L"a", 1), false, false, false},
      {"empty Deger under içerir", Row(L"aciklama", L"içerir", L"", 1), false, false, false},
      {"operator in capitals", Row(L"aciklama", L"İÇERİR", L"fat", 1), false, false, false},
      {"unknown operator", Row(L"atut_tl", L">=", L"0", 1), false, false, false},
      {"no such column", Row(L"yok", L">", L"-100", 1), false, false, false},
  };
  for (const auto &c : cases) {
    Settings().SatirRenkKurallari = {c.rule};
    const bool expected[] = {c.r0, c.r1, c.r2};
    for (int rec = 0; rec < 3; ++rec) {
      Result r = Draw(rec, tarih);
      EXPECT_EQ(r.brush, expected[rec] ? 1 : kUntouched) << c.what << ", record " << rec;
      if (expected[rec]) EXPECT_EQ(r.text, 0x000000FF) << c.what;
      if (expected[rec]) EXPECT_EQ(r.style, kit::fsBold) << c.what;
    }
  }
}

TEST_F(CellRules, TheFirstMatchingRowRuleWinsAndANonNumberTriesTheNext) {
  Load({{Variant::Dbl(5), Variant::Dbl(500), Variant::Str(L"abc"), Variant::Str(L"x"), Variant()}});
  Settings().SatirRenkKurallari = {Row(L"aciklama", L">", L"0", 1), Row(L"kpb_atut", L">", L"1", 2),
                                   Row(L"kpb_atut", L">", L"0", 3)};
  EXPECT_EQ(Draw(0, tur).brush, 2);
}

TEST_F(CellRules, TheEntryIsLookedUpForEveryCell) {
  Load({{Variant::Dbl(5), Variant::Dbl(500), Variant::Str(L"abc"), Variant::Str(L"x"), Variant()}});
  EXPECT_EQ(Draw(0, tur).brush, kUntouched);
  Settings().SatirRenkKurallari = {Row(L"aciklama", L"içerir", L"b", 7)};
  EXPECT_EQ(Draw(0, tur).brush, 7);
  Settings().SatirRenkKurallari = {Row(L"aciklama", L"içerir", L"b", 8)};
  EXPECT_EQ(Draw(0, tur).brush, 8);
}

}  // namespace
