// The menu commands that export a grid to an .xlsx workbook: "Excel'e Aktar" writes the groups as
// the grid shows them, "Excel'e Detaylı Aktar" writes every group expanded and then adds the grid's
// header and footer lines.
#include "commands/ExcelUstAltBilgi.h"
#include "commands/KomutHedefi.h"
#include "commands/MenuKomutlari.h"
#include "frame/Sinir.h"
#include "grid/GridTanimlar.h"
#include "kit/Dialogs.h"
#include "kit/Dropped.h"
#include "kit/grid/ExcelExport.h"

namespace {

constexpr const wchar_t *kFiltre = L"Excel Çalışma Kitabı (*.xlsx)|*.xlsx|Tüm Dosyalar (*.*)|*.*";

void ExceleAktar(const std::wstring &baslik, bool detayli) {
  kit::TcxGrid *grid = nullptr;
  int index = -1;
  if (!KomutHedefiniBul(grid, index)) return;
  const GridNumarasi numara = GridNumarasiAl(grid);

  std::wstring dosyaAdi;
  try {
    if (!kit::Dialogs().SaveDialog(baslik, kFiltre, L"xlsx", dosyaAdi)) return;
  } catch (...) {
    kit::ReportDropped();
    return;  // the dialog could not be shown: nothing to report
  }
  // While the dialog was open the host's windows got their messages: the host may have destroyed
  // the grid (and made another one, perhaps at the same address), or one before it, which moves its
  // index. A grid that is gone ends the command.
  grid = NumaraliGrid(numara, &index);
  if (!grid) return;

  try {
    // The workbook goes to the chosen name with the extension ".xlsx"; the header and footer step
    // opens the file that was written.
    const std::wstring yazilan = kit::ExportGridToXLSX(dosyaAdi, grid, /*expand=*/detayli, /*saveAll=*/true,
                                                       /*useNativeFormat=*/true, L"xlsx");
    if (detayli) {
      const auto bilgi = UstAltBilgiler.find(index);
      if (bilgi != UstAltBilgiler.end()) {
        // Copied: the host may store new texts while Excel works (its calls let messages through).
        const UstAltBilgi metinler = bilgi->second;
        ExceleUstAltBilgiEkle(yazilan, metinler.UstBilgi, metinler.AltBilgi);
      }
    }
  } catch (...) {
    // Errors of every class end here (running out of memory too): nothing unwinds into the menu.
    kit::Dialogs().ShowMessage(L"Dosya kaydedilirken hata oluştu: " + YakalananMesaj());
  }
}

}  // namespace

void ExcelKomutu(kit::TdxBarItem *) { ExceleAktar(L"Excel Olarak Kaydet", false); }

void DetayliExcelKomutu(kit::TdxBarItem *) {
  ExceleAktar(L"Detaylı Excel Olarak Kaydet (Üst/Alt Bilgili)", true);
}
