/*
 * Opens an exported workbook through an Excel-like automation object, puts bold header lines at
 * the top and bold footer lines below the used rows, then saves, closes and quits. The object
 * comes from a replaceable factory kept in a function-local static; when no factory is set, Excel
 * is used if it is registered, else the built-in editor. Each text is split by SplitCellLines into
 * rows of cells, and each row is written from column 1.
 */
#include "commands/ExcelUstAltBilgi.h"

#include "core/xlsx/CellLines.h"
#include "frame/Sinir.h"
#include "kit/Dialogs.h"

namespace {

// A function-local static is created on first use, so setting or reading the factory does not
// depend on the order of static initialisation.
ExcelFabrikasi &Fabrika() {
  static ExcelFabrikasi fabrika;
  return fabrika;
}

std::unique_ptr<ExcelUygulamasi> ExcelBaslat() {
  // A factory that has been set wins over detecting Excel.
  if (Fabrika()) return Fabrika()();
  return ExcelKayitliMi() ? OleExcelOlustur() : YerlesikExcelOlustur();
}

void SatiriYaz(ExcelSayfasi &sayfa, int satir, const std::vector<std::wstring> &hucreler) {
  for (std::size_t k = 0; k < hucreler.size(); ++k) {
    // Cells count from 1, so entry k of the row goes to column k+1.
    const int sutun = static_cast<int>(k) + 1;
    sayfa.CellsValue(satir, sutun, hucreler[k]);
    sayfa.CellsFontBold(satir, sutun, true);
  }
}

}  // namespace

void ExcelFabrikasiAyarla(ExcelFabrikasi fabrika) { Fabrika() = std::move(fabrika); }

void ExceleUstAltBilgiEkle(const std::wstring &dosyaAdi, const std::wstring &ustBilgi, const std::wstring &altBilgi) {
  if (ustBilgi.empty() && altBilgi.empty()) return;
  try {
    std::unique_ptr<ExcelUygulamasi> excel = ExcelBaslat();
    excel->SetVisible(false);
    excel->SetDisplayAlerts(false);
    std::unique_ptr<ExcelCalismaKitabi> kitap = excel->WorkbooksOpen(dosyaAdi);
    ExcelSayfasi &sayfa = kitap->ActiveSheet();

    if (!ustBilgi.empty()) {
      const auto satirlar = core::xlsx::SplitCellLines(ustBilgi);
      const int n = static_cast<int>(satirlar.size());
      // Inserts n+1 rows: n for the lines and one empty row after them. E.g. 2 header lines insert
      // 3 rows, the lines go to rows 1 and 2, row 3 stays empty and the table starts at row 4.
      for (int i = 0; i < n + 1; ++i) sayfa.RangeInsert(L"1:1");
      for (int j = 1; j <= n; ++j) SatiriYaz(sayfa, j, satirlar[static_cast<std::size_t>(j - 1)]);
    }
    if (!altBilgi.empty()) {
      const auto satirlar = core::xlsx::SplitCellLines(altBilgi);
      // Runs after the header is inserted, so the used rows include it. With 10 used rows the
      // footer starts at row 12 and row 11 stays empty.
      const int baslangic = sayfa.UsedRangeRowsCount() + 2;
      for (std::size_t i = 0; i < satirlar.size(); ++i) SatiriYaz(sayfa, baslangic + static_cast<int>(i), satirlar[i]);
    }
    // Saves before closing and quitting, so the written lines reach the file.
    kitap->Save();
    kitap->Close();
    excel->Quit();
  } catch (...) {
    // Errors of every class (running out of memory too) are shown the same way; the workbook and
    // Excel were closed on the way out, without saving.
    kit::Dialogs().ShowMessage(L"Excel üst/alt bilgi eklenirken hata oluştu: " + YakalananMesaj());
  }
}
