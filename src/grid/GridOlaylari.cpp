#include "grid/GridOlaylari.h"

#include <string>

#include "core/text/CaseMap.h"
#include "grid/GridMenusu.h"
#include "grid/GridTanimlar.h"
#include "grid/HucreCizimi.h"
#include "grid/HucreMetni.h"
#include "grid/OlayKorumasi.h"
#include "grid/SeciliKayit.h"
#include "kit/Dialogs.h"

TGridEvents *GridOlaylari = nullptr;

void TGridEvents::ColumnHeaderClick(kit::TcxGridTableView *sender, kit::TcxGridColumn *column) {
  if (!column) return;
  OlayiKoru([&] {
    if (GetKeyState(VK_CONTROL) >= 0) return;  // the high-order bit tells that the key is down
    const std::wstring &ad = column->Name();
    const std::wstring adMetni = ad.size() > 4 ? ad.substr(4) : std::wstring();
    std::wstring baslik = column->Caption();  // Cancel leaves it as it is
    // The input box lets the host's windows run: a grid destroyed meanwhile takes its columns along.
    const GridNumarasi numara = sender ? GridNumarasiAl(sender->Control()) : 0;
    kit::Dialogs().InputQuery(L"Sütun Başlığı Değiştir", adMetni + L" Başlığını Giriniz:", baslik);
    if (numara && !NumaraliGrid(numara)) return;
    if (!baslik.empty() && baslik != column->Caption()) column->SetCaption(baslik);
  });
}

// The grid control raises the event with itself as the sender.
void TGridEvents::ContextPopup(void *sender, POINT mousePos, bool &handled) {
  if (!sender) return;
  OlayiKoru([&] {
    auto *grid = static_cast<kit::TcxGrid *>(sender);
    AktifGrid = grid;
    POINT ekran = mousePos;
    if (!grid->Handle() || !ClientToScreen(grid->Handle(), &ekran)) return;
    if (KayitliMenu.Ac && KayitliMenu.Ac(ekran)) handled = true;
  });
}

void TGridEvents::CustomDrawCell(kit::TcxGridTableView *sender, kit::TcxCanvas *aCanvas,
                                 kit::TcxGridTableDataCellViewInfo *aViewInfo, bool &) {
  HucreyiCiz(sender, aCanvas, aViewInfo);
}

void TGridEvents::CustomDrawFooterCell(kit::TcxGridTableView *, kit::TcxCanvas *aCanvas,
                                       kit::TcxGridFooterCellViewInfo *aViewInfo, bool &aDone) {
  AltBilgiHucresiniCiz(aCanvas, aViewInfo, aDone);
}

void TGridEvents::CustomDrawGroupSummaryCell(kit::TcxGridTableView *sender, kit::TcxCanvas *aCanvas,
                                             kit::TcxGridGroupRow *aRow, kit::TcxGridColumn *aColumn,
                                             kit::TcxDataSummaryItem *, kit::TcxGridGroupSummaryCellViewInfo *aViewInfo,
                                             bool &aDone) {
  GrupOzetHucresiniCiz(sender, aCanvas, aRow, aColumn, aViewInfo, aDone);
}

void TGridEvents::CellDblClick(kit::TcxGridTableView *sender, kit::TcxGridTableDataCellViewInfo *aCellViewInfo,
                               kit::TMouseButton, kit::TShiftState, bool &aHandled) {
  if (!sender || !aCellViewInfo || !aCellViewInfo->GridRecord || aCellViewInfo->GridRecord->RecordIndex < 0) return;
  OlayiKoru([&] {
    int entegrasyonItem = -1, anahtarItem = -1;
    for (int i = 0; i < sender->ColumnCount(); ++i) {
      const kit::TcxGridColumn *c = sender->Columns(i);
      if (!c) continue;
      const std::wstring ad = core::text::ToLower(c->Name());
      if (ad == L"col_entegrasyon") entegrasyonItem = c->ItemIndex();
      if (ad == L"col_blkodu") anahtarItem = c->ItemIndex();
    }
    if (anahtarItem < 0) return;
    const core::DataController &veri = sender->DataController;
    const int kayit = aCellViewInfo->GridRecord->RecordIndex;
    const core::Variant anahtar = veri.GetValue(kayit, anahtarItem);
    if (anahtar.IsEmpty()) return;
    const std::wstring entegrasyon =
        entegrasyonItem >= 0 ? DegerMetni(veri.GetValue(kayit, entegrasyonItem), veri.Locale()) : std::wstring();
    std::optional<Belge> belge = BelgeyiBelirle(entegrasyon, DegerMetni(anahtar, veri.Locale()));
    if (!belge) return;
    BekleyenBelgeyiYaz(*belge);
    aHandled = true;
  });
}

void TGridEvents::FocusedRecordChanged(kit::TcxGridTableView *sender, kit::TcxCustomGridRecord *,
                                       kit::TcxCustomGridRecord *aFocusedRecord, bool) {
  OlayiKoru([&] {
    if (sender && sender->Control()) AktifGrid = sender->Control();
    if (aFocusedRecord) SeciliKayitNoYaz(aFocusedRecord->RecordIndex + 1);
  });
}

// The menu's items: each runs the command the commands layer registered under the same name.
namespace {
void KomutuCalistir(GridMenusu::Komut GridMenusu::*komut, kit::TdxBarItem *sender) {
  if (const GridMenusu::Komut calistir = KayitliMenu.*komut) calistir(sender);
}
}  // namespace

void TGridEvents::GrafikClick(kit::TdxBarItem *sender) { KomutuCalistir(&GridMenusu::Grafik, sender); }
void TGridEvents::DetayliExcelClick(kit::TdxBarItem *sender) { KomutuCalistir(&GridMenusu::DetayliExcel, sender); }
void TGridEvents::ExcelClick(kit::TdxBarItem *sender) { KomutuCalistir(&GridMenusu::Excel, sender); }
void TGridEvents::TarihGruplamaClick(kit::TdxBarItem *sender) { KomutuCalistir(&GridMenusu::TarihGruplama, sender); }
void TGridEvents::AyarlarClick(kit::TdxBarItem *sender) { KomutuCalistir(&GridMenusu::Ayarlar, sender); }
void TGridEvents::TabloAyarlariniKaydetClick(kit::TdxBarItem *sender) {
  KomutuCalistir(&GridMenusu::TabloAyarlariniKaydet, sender);
}
void TGridEvents::AyarlariSifirlaClick(kit::TdxBarItem *sender) {
  KomutuCalistir(&GridMenusu::AyarlariSifirla, sender);
}
