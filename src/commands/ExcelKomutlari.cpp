// The menu commands that export a grid to an .xlsx workbook: "Excel'e Aktar" writes the groups as
// the grid shows them, "Excel'e Detaylı Aktar" writes every group expanded and then adds the grid's
// header and footer lines.
#include "commands/ExcelUstAltBilgi.h"
#include "commands/KomutHedefi.h"
#include "core/Exception.h"
#include "grid/GridOlaylari.h"
#include "grid/GridTanimlar.h"
#include "kit/Dialogs.h"
#include "kit/grid/ExcelExport.h"

namespace {

constexpr const wchar_t *kFiltre = L"Excel Çalışma Kitabı (*.xlsx)|*.xlsx|Tüm Dosyalar (*.*)|*.*";

void ExceleAktar(const std::wstring &baslik, bool detayli) {
  kit::TcxGrid *grid = nullptr;
  int index = -1;
  if (!KomutHedefiniBul(grid, index)) return;

  std::wstring dosyaAdi;
  try {
    if (!kit::Dialogs().SaveDialog(baslik, kFiltre, L"xlsx", dosyaAdi)) return;
  } catch (const core::Exception &) {
    return;  // the dialog could not be shown: nothing to report
  }

  try {
    // The workbook goes to the chosen name with the extension ".xlsx"; the header and footer step
    // opens the file that was written.
    const std::wstring yazilan = kit::ExportGridToXLSX(dosyaAdi, grid, /*expand=*/detayli, /*saveAll=*/true,
                                                       /*useNativeFormat=*/true, L"xlsx");
    if (detayli) {
      const auto bilgi = UstAltBilgiler.find(index);
      if (bilgi != UstAltBilgiler.end()) ExceleUstAltBilgiEkle(yazilan, bilgi->second.UstBilgi, bilgi->second.AltBilgi);
    }
  } catch (const core::Exception &e) {
    kit::Dialogs().ShowMessage(L"Dosya kaydedilirken hata oluştu: " + e.Message());
  }
}

}  // namespace

void TGridEvents::ExcelClick(kit::TdxBarItem *) { ExceleAktar(L"Excel Olarak Kaydet", false); }

void TGridEvents::DetayliExcelClick(kit::TdxBarItem *) {
  ExceleAktar(L"Detaylı Excel Olarak Kaydet (Üst/Alt Bilgili)", true);
}
