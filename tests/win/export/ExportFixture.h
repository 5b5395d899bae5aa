// A grid made the way the host makes one (GridOlustur, GridSutunEkle, data from memory) for the Excel
// export tests, and helpers that read a written workbook back.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "commands/ExcelUstAltBilgi.h"
#include "core/xlsx/Workbook.h"
#include "grid/GridSutunlari.h"
#include "grid/VeriYukleme.h"
#include "kit/Dialogs.h"
#include "support/Sandbox.h"
#include "support/ScriptedDialogs.h"
#include "win/hosting/HostingFixture.h"

namespace exporttest {

class ExportTest : public hosting::HostingTest {
 protected:
  void TearDown() override {
    ExcelFabrikasiAyarla({});
    UstAltBilgiler.clear();
    hosting::HostingTest::TearDown();
  }

  // Columns Cari (text), Şehir (text), Tutar (decimal), Adet (integer), Tarih (date-time) and four
  // records; the grid is the active grid.
  int SalesGrid() {
    const int g = Grid(L"Satis");
    EXPECT_EQ(GridSutunEkleW(g, L"Cari", L"CARI", 1), 0);
    EXPECT_EQ(GridSutunEkleW(g, L"Şehir", L"SEHIR", 1), 1);
    EXPECT_EQ(GridSutunEkleW(g, L"Tutar", L"TUTAR", 6), 2);
    EXPECT_EQ(GridSutunEkleW(g, L"Adet", L"ADET", 3), 3);
    EXPECT_EQ(GridSutunEkleW(g, L"Tarih", L"TARIH", 36), 4);
    GridHafizadanVeriYukleW(g,
                            "1\t1\t6\t3\t36\r\n"
                            "A <&>\tIzmir\t10,5\t1\t01.01.2024\r\n"
                            "B\tAnkara\t20\t2\t02.01.2024\r\n"
                            "C\tIzmir\t1.234,5\t3\t03.01.2024 10:30:00\r\n"
                            "D\tAnkara\t\t4\t\r\n");
    return g;
  }

  // Groups the sales grid by Şehir (Ankara, then Izmir) with the sum of Tutar in the group rows and
  // the footer, and hides Şehir as grouping by dragging its header does; Ankara stays collapsed,
  // Izmir is expanded.
  void GroupByCity(int g) {
    core::DataController &data = Data(g);
    data.Summary.DefaultGroupSummaryItems.Add(2, core::skSum, L",0.00");
    data.Summary.FooterSummaryItems.Add(2, core::skSum, L",0.00");
    data.Summary.FooterSummaryItems.Add(3, core::skCount, L"0");
    View(g).OptionsView.Footer = true;
    Column(g, 1).SetGroupIndex(0);
    Column(g, 1).SetVisible(false);
    data.SetGroupExpanded(data.Groups.ChildDataGroupIndex(-1, 1), true);
  }

  static core::xlsx::Sheet ReadBack(const std::wstring &name) {
    return core::xlsx::ReadWorkbook(sandbox::ReadFileBytes(sandbox::Path(name)));
  }
};

// A cell's content as text for comparisons: "" blank, the text, or the number (dates too).
inline std::wstring CellValue(const core::xlsx::Sheet &sheet, int row, int column) {
  const core::xlsx::Cell *c = sheet.FindCell(row, column);
  if (!c) return L"";
  switch (c->Kind) {
    case core::xlsx::CellKind::Text:
      return sheet.String(c->Text);
    case core::xlsx::CellKind::Number:
    case core::xlsx::CellKind::Date: {
      wchar_t buffer[64];
      swprintf(buffer, 64, L"%.15g", c->Number);
      return buffer;
    }
    default:
      return L"";
  }
}

inline bool IsBold(const core::xlsx::Sheet &sheet, int row, int column) {
  const core::xlsx::Cell *c = sheet.FindCell(row, column);
  return c && c->Bold;
}

// Export tests whose header and footer step runs our own workbook editor, counting its starts, and
// whose dialogs are scripted.
class EditorTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    ExcelFabrikasiAyarla([this] {
      ++baslatma;
      return YerlesikExcelOlustur();
    });
  }

  int baslatma = 0;
  sandbox::ScriptedDialogs dialogs;
  kit::ScopedDialogs scoped{dialogs};
};

}  // namespace exporttest
