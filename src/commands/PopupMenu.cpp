#include "commands/PopupMenu.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "commands/AyarKomutlari.h"
#include "commands/KomutHedefi.h"
#include "core/Exception.h"
#include "grid/GridAyarlari.h"
#include "grid/GridOlaylari.h"
#include "kit/Dropped.h"
#include "kit/Kit.h"
#include "kit/graphics/Icons.h"
#include "kit/graphics/ImageList.h"

kit::TdxRibbonRadialMenu *RadyalMenu = nullptr;
kit::TdxBarManager *BarYoneticisi = nullptr;

namespace {

// The objects of one build. The grid owns them; they go when it goes, the menu first, then the
// items with their manager, then the image list they show.
struct MenuNesneleri {
  std::unique_ptr<kit::TcxImageList> Resimler;
  std::unique_ptr<kit::TdxBarManager> Yonetici;
  std::unique_ptr<kit::TdxRibbonRadialMenu> Menu;
  std::vector<kit::TdxBarButton *> TarihDugmeleri;  // "Gün", "Ay", "Yıl" (owned by Yonetici)
  ~MenuNesneleri() {
    Menu.reset();
    Yonetici.reset();
    Resimler.reset();
  }
};

// Every build of every live grid (a grid normally has one).
std::map<kit::TcxGrid *, std::vector<std::unique_ptr<MenuNesneleri>>> &GridMenuleri() {
  static std::map<kit::TcxGrid *, std::vector<std::unique_ptr<MenuNesneleri>>> menuler;
  return menuler;
}

using Komut = void (TGridEvents::*)(kit::TdxBarItem *);

struct Ogeler {
  kit::TdxBarManager &yonetici;
  TGridEvents *olaylar;

  template <class T>
  T *Ayarla(T *oge, const wchar_t *baslik, int resim, Komut komut, std::vector<kit::TdxBarItem *> &baglar) {
    oge->Caption = baslik;
    oge->ImageIndex = resim;
    TGridEvents *hedef = olaylar;
    oge->OnClick = [hedef, komut](kit::TdxBarItem *sender) { (hedef->*komut)(sender); };
    baglar.push_back(oge);
    return oge;
  }
  kit::TdxBarSubItem *AltOge(const wchar_t *baslik, int resim, Komut komut, std::vector<kit::TdxBarItem *> &baglar) {
    return Ayarla(yonetici.AddSubItem(), baslik, resim, komut, baglar);
  }
  kit::TdxBarButton *Dugme(const wchar_t *baslik, int resim, Komut komut, std::vector<kit::TdxBarItem *> &baglar) {
    return Ayarla(yonetici.AddButton(), baslik, resim, komut, baglar);
  }
  kit::TdxBarButton *OnayDugmesi(const wchar_t *baslik, int resim, Komut komut,
                                 std::vector<kit::TdxBarItem *> &baglar) {
    kit::TdxBarButton *dugme = yonetici.AddButton();
    dugme->ButtonStyle = kit::bsChecked;
    return Ayarla(dugme, baslik, resim, komut, baglar);
  }
};

void MenuyuKur(kit::TcxGrid *grid, TGridEvents *olaylar, MenuNesneleri &nesneler) {
  nesneler.Resimler = std::make_unique<kit::TcxImageList>();
  kit::TcxImageList &resimler = *nesneler.Resimler;
  resimler.Width = 16;
  resimler.Height = 16;
  for (const wchar_t *ad : kit::icons::MenuIcons) IkonYukle(resimler, ad);

  std::wstring tur = L"G\u00fcn";
  if (const core::GridAyarlari *ayar = GridAyarlariniBul(grid->Name())) tur = ayar->TarihGruplamaTuru;

  nesneler.Yonetici = std::make_unique<kit::TdxBarManager>();
  BarYoneticisi = nesneler.Yonetici.get();
  BarYoneticisi->ImageOptions.Images = &resimler;
  nesneler.Menu = std::make_unique<kit::TdxRibbonRadialMenu>();
  RadyalMenu = nesneler.Menu.get();
  RadyalMenu->BarManager = BarYoneticisi;

  Ogeler ogeler{*BarYoneticisi, olaylar};
  std::vector<kit::TdxBarItem *> &ust = RadyalMenu->ItemLinks;
  kit::TdxBarSubItem *grafik = ogeler.AltOge(L"Grafik", 4, &TGridEvents::GrafikClick, ust);
  ogeler.Dugme(L"Bar Grafik", 2, &TGridEvents::GrafikClick, grafik->ItemLinks);
  ogeler.Dugme(L"\u00c7izgi Grafik", 3, &TGridEvents::GrafikClick, grafik->ItemLinks);
  ogeler.Dugme(L"Pasta Grafik", 4, &TGridEvents::GrafikClick, grafik->ItemLinks);
  ogeler.Dugme(L"Simit Grafik", 5, &TGridEvents::GrafikClick, grafik->ItemLinks);
  ogeler.Dugme(L"Excel'e Detayl\u0131 Aktar", 1, &TGridEvents::DetayliExcelClick, ust);
  ogeler.Dugme(L"Excel'e Aktar", 1, &TGridEvents::ExcelClick, ust);
  kit::TdxBarSubItem *tarih = ogeler.AltOge(L"Tarih Gruplama", 6, &TGridEvents::TarihGruplamaClick, ust);
  for (const wchar_t *baslik : {L"G\u00fcn", L"Ay", L"Y\u0131l"}) {
    kit::TdxBarButton *dugme = ogeler.OnayDugmesi(baslik, 6, &TGridEvents::TarihGruplamaClick, tarih->ItemLinks);
    if (dugme->Caption == tur) dugme->Down = true;
    nesneler.TarihDugmeleri.push_back(dugme);
  }
  ogeler.Dugme(L"Ayarlar", 7, &TGridEvents::AyarlarClick, ust);
  ogeler.Dugme(L"Tablo Ayarlar\u0131n\u0131 Kaydet", 0, &TGridEvents::TabloAyarlariniKaydetClick, ust);
  ogeler.Dugme(L"Ayarlar\u0131 S\u0131f\u0131rla", 8, &TGridEvents::AyarlariSifirlaClick, ust);
}

void Isaretle(MenuNesneleri &nesneler, const std::wstring &tur) {
  for (kit::TdxBarButton *dugme : nesneler.TarihDugmeleri) dugme->Down = dugme->Caption == tur;
}

}  // namespace

void TarihDugmeleriniIsaretle(const kit::TdxBarItem *dugme, const std::wstring &tur) {
  for (auto &[grid, yapilar] : GridMenuleri())
    for (const auto &nesneler : yapilar) {
      const auto &dugmeler = nesneler->TarihDugmeleri;
      if (std::find(dugmeler.begin(), dugmeler.end(), dugme) == dugmeler.end()) continue;
      Isaretle(*nesneler, tur);
      return;
    }
}

void IkonYukle(kit::TcxImageList &liste, const wchar_t *kaynakAdi) { liste.AddFromResource(kit::Module(), kaynakAdi); }

void PopupMenuOlustur(HWND anaPencere, kit::TcxGrid *grid, TGridEvents *olaylar) {
  if (!anaPencere || !grid || !olaylar) return;
  // The objects go to the grid as they are made, so a build that fails part-way leaves them with it.
  auto &yapilar = GridMenuleri()[grid];
  yapilar.push_back(std::make_unique<MenuNesneleri>());
  try {
    MenuyuKur(grid, olaylar, *yapilar.back());
  } catch (const core::Exception &) {
    kit::ReportDropped();
  }
}

void PopupMenuGridSilindi(kit::TcxGrid *grid) {
  auto &menuler = GridMenuleri();
  auto found = menuler.find(grid);
  if (found == menuler.end()) return;
  for (const auto &nesneler : found->second) {
    if (RadyalMenu && RadyalMenu == nesneler->Menu.get()) RadyalMenu = nullptr;
    if (BarYoneticisi && BarYoneticisi == nesneler->Yonetici.get()) BarYoneticisi = nullptr;
  }
  auto yapilar = std::move(found->second);
  menuler.erase(found);
  yapilar.clear();  // after the map no longer lists them: a closing menu's handlers find a consistent state
}

bool RadyalMenuyuAc(POINT ekranNoktasi) {
  if (!RadyalMenu) return false;
  kit::TcxGrid *grid = nullptr;
  int index = -1;
  if (KomutHedefiniBul(grid, index)) {
    const std::wstring tur = YururluktekiTarihGruplamasi(*grid);
    for (auto &[sahibi, yapilar] : GridMenuleri())
      for (const auto &nesneler : yapilar)
        if (nesneler->Menu.get() == RadyalMenu) Isaretle(*nesneler, tur);
  }
  RadyalMenu->Popup(ekranNoktasi.x, ekranNoktasi.y);
  return true;
}
