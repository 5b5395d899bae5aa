// The menu commands that change the grid settings file: save the layout, reset to the defaults,
// switch the date grouping.
#include "commands/AyarKomutlari.h"

#include <windows.h>

#include <string_view>

#include "commands/KomutHedefi.h"
#include "commands/MenuKomutlari.h"
#include "commands/PopupMenu.h"
#include "core/Exception.h"
#include "frame/Log.h"
#include "grid/Duzen.h"
#include "grid/GridAyarlari.h"
#include "grid/GridSutunlari.h"
#include "grid/OlayKorumasi.h"
#include "kit/Files.h"
#include "kit/Kit.h"
#include "kit/menu/BarItems.h"

namespace {

// The bytes of a raw-data resource of the library; throws core::Exception when it cannot be had.
std::string_view KaynakBaytlari(const wchar_t *ad) {
  HMODULE modul = kit::Module();
  HRSRC kaynak = FindResourceW(modul, ad, MAKEINTRESOURCEW(10));  // RT_RCDATA
  HGLOBAL yuklu = kaynak ? LoadResource(modul, kaynak) : nullptr;
  const void *veri = yuklu ? LockResource(yuklu) : nullptr;
  const DWORD boyut = kaynak ? SizeofResource(modul, kaynak) : 0;
  if (!veri) throw core::Exception(std::wstring(L"Kaynak bulunamad\u0131: ") + ad);
  return std::string_view(static_cast<const char *>(veri), boyut);
}

// The kind that selects a date-time grouping; "" for a grouping no kind selects.
std::wstring TarihGruplamaAdi(core::TcxDataDateTimeGrouping gruplama) {
  switch (gruplama) {
    case core::dtgByDate:
      return L"G\u00fcn";
    case core::dtgByMonth:
      return L"Ay";
    case core::dtgByYear:
      return L"Y\u0131l";
    default:
      return std::wstring();
  }
}

// The click has turned its check button over; the buttons of its menu now show the grouping in force
// in the target grid instead: one button down, the others up. Without a target nothing has changed,
// so neither does the button.
void TarihIsaretleriniGoster(kit::TdxBarButton *dugme) {
  kit::TcxGrid *grid = nullptr;
  int index = -1;
  if (KomutHedefiniBul(grid, index))
    TarihDugmeleriniIsaretle(dugme, YururluktekiTarihGruplamasi(*grid));
  else
    dugme->Down = !dugme->Down;
}

}  // namespace

void TabloAyarlariniKaydetKomutu(kit::TdxBarItem *) {
  OlayiKoru([] {
    if (!KomutAdayi()) {
      LogYaz(L"HATA: Kaydedilecek hedef cxGrid tespit edilemedi!");
      return;
    }
    kit::TcxGrid *grid = nullptr;
    int index = -1;
    if (!KomutHedefiniBul(grid, index)) return;  // a grid that has left the list
    GridDuzeniniKaydet(index, AyarDosyasiYolu(), grid->Name());
    LogYaz(L"Grid ayarlar\u0131 ba\u015far\u0131yla kaydedildi.");
  });
}

void AyarlariSifirlaKomutu(kit::TdxBarItem *) {
  try {
    const std::string_view varsayilan = KaynakBaytlari(kVarsayilanAyarKaynagi);
    // Written beside the file and moved over it: a failure anywhere leaves the old file whole.
    kit::WriteWholeFile(AyarDosyasiYolu(), varsayilan);
  } catch (const core::Exception &e) {
    LogYaz(L"Kaynak d\u0131\u015fa aktar\u0131lamad\u0131! Hata: " + e.Message());
  } catch (...) {
    LogYaz(L"Bilinmeyen bir hata olu\u015ftu!");
  }
}

void TarihGruplamaKomutu(kit::TdxBarItem *sender) {
  auto *dugme = dynamic_cast<kit::TdxBarButton *>(sender);
  if (!dugme || dugme->ButtonStyle != kit::bsChecked) return;  // the sub-item itself
  OlayiKoru([dugme] {
    const std::wstring tur = dugme->Caption;
    kit::TcxGrid *grid = nullptr;
    int index = -1;
    if (!KomutHedefiniBul(grid, index) || !grid->ActiveView()) return;
    core::GridAyarlari *ayar = GridAyarlariniBul(grid->Name());
    if (!ayar || ayar->TarihGruplamaTuru == tur) return;
    ayar->TarihGruplamaTuru = tur;
    TarihGruplamaUygula(GridListesi, tur);
    IniAyarIslem(kAyarDosyasi, L"KAYDET", L"GenelAyarlar", L"TarihGruplamaTuru", tur);
  });
  OlayiKoru([dugme] { TarihIsaretleriniGoster(dugme); });
}

std::wstring YururluktekiTarihGruplamasi(kit::TcxGrid &grid) {
  if (kit::TcxGridTableView *view = grid.ActiveView()) {
    for (int i = 0; i < view->ColumnCount(); ++i) {
      kit::TcxGridColumn *column = view->Columns(i);
      if (column && column->DataBinding.ValueTypeClass() == kit::TcxDateTimeValueType)
        return TarihGruplamaAdi(column->DateTimeGrouping());
    }
  }
  const core::GridAyarlari *ayar = GridAyarlariniBul(grid.Name());
  const std::wstring tur = ayar ? ayar->TarihGruplamaTuru : std::wstring(L"G\u00fcn");
  core::TcxDataDateTimeGrouping gruplama;
  return TarihGruplamasiBul(tur, gruplama) ? tur : std::wstring();
}

void TarihGruplamaUygula(const GridListesiTipi *liste, const std::wstring &tur) {
  core::TcxDataDateTimeGrouping gruplama;
  if (!liste || liste->empty() || !TarihGruplamasiBul(tur, gruplama)) return;
  for (kit::TcxGrid *grid : *liste) {
    kit::TcxGridTableView *view = grid ? grid->ActiveView() : nullptr;
    if (!view) continue;
    for (int i = 0; i < view->ColumnCount(); ++i) {
      kit::TcxGridColumn *column = view->Columns(i);
      if (column && column->DataBinding.ValueTypeClass() == kit::TcxDateTimeValueType)
        column->SetDateTimeGrouping(gruplama);
    }
  }
}
