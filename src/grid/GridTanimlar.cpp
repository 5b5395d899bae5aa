#include "grid/GridTanimlar.h"

#include <algorithm>

#include "core/Exception.h"
#include "frame/Hata.h"
#include "frame/Log.h"
#include "frame/Sinir.h"
#include "frame/Yukleme.h"
#include "grid/FareKancasi.h"
#include "grid/GridAyarlari.h"
#include "grid/GridMenusu.h"
#include "grid/GridOlaylari.h"
#include "kit/Dropped.h"
#include "kit/Kit.h"

using kit::TcxGrid;

GridListesiTipi *GridListesi = nullptr;

// AktifGrid keeps pointing at "a destroyed grid" after its grid is freed: never listed, so no command
// acts on it, yet the address can never be reused by a new grid.
static kit::TcxGrid SilinmisGridNesnesi;
kit::TcxGrid *const SilinmisGrid = &SilinmisGridNesnesi;
TcxGrid *AktifGrid = nullptr;
std::map<int, UstAltBilgi> UstAltBilgiler;

void GridListesiOlustur() {
  if (!GridListesi) GridListesi = new GridListesiTipi();
}

void GridListesiniYenile() {
  delete GridListesi;
  GridListesi = new GridListesiTipi();
}

TcxGrid *GridAl(int index) {
  if (!GridListesi || index < 0 || index >= static_cast<int>(GridListesi->size())) return nullptr;
  return (*GridListesi)[static_cast<size_t>(index)];
}

bool GridListedeMi(const TcxGrid *grid) {
  return grid && GridListesi && std::find(GridListesi->begin(), GridListesi->end(), grid) != GridListesi->end();
}

namespace {

// The numbers of the listed grids; an entry goes when its grid leaves the list.
std::map<const TcxGrid *, GridNumarasi> GridNumaralari;
GridNumarasi SonGridNumarasi = 0;

void GridiListele(TcxGrid *grid) {
  GridListesiOlustur();
  GridListesi->push_back(grid);
  GridNumaralari[grid] = ++SonGridNumarasi;
}

void MenusunuSil(TcxGrid *grid) {
  if (KayitliMenu.GridSilindi) KayitliMenu.GridSilindi(grid);
}

void ListedenCikar(std::size_t index) {
  GridNumaralari.erase((*GridListesi)[index]);
  GridListesi->erase(GridListesi->begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

GridNumarasi GridNumarasiAl(const TcxGrid *grid) {
  if (!GridListedeMi(grid)) return 0;
  const auto found = GridNumaralari.find(grid);
  return found == GridNumaralari.end() ? 0 : found->second;
}

TcxGrid *NumaraliGrid(GridNumarasi numara, int *index) {
  if (numara == 0 || !GridListesi) return nullptr;
  for (std::size_t i = 0; i < GridListesi->size(); ++i) {
    TcxGrid *grid = (*GridListesi)[i];
    const auto found = GridNumaralari.find(grid);
    if (found == GridNumaralari.end() || found->second != numara) continue;
    if (index) *index = static_cast<int>(i);
    return grid;
  }
  return nullptr;
}

namespace {

void OlaylariBagla(TcxGrid *grid, kit::TcxGridTableView *view, TGridEvents *olaylar, bool ikinciGrup) {
  if (!ikinciGrup) {
    view->OnColumnHeaderClick = [olaylar](kit::TcxGridTableView *s, kit::TcxGridColumn *c) {
      olaylar->ColumnHeaderClick(s, c);
    };
    view->OnCustomDrawCell = [olaylar](kit::TcxGridTableView *s, kit::TcxCanvas *c,
                                       kit::TcxGridTableDataCellViewInfo *v, bool &d) {
      olaylar->CustomDrawCell(s, c, v, d);
    };
    view->OnCustomDrawFooterCell = [olaylar](kit::TcxGridTableView *s, kit::TcxCanvas *c,
                                             kit::TcxGridFooterCellViewInfo *v, bool &d) {
      olaylar->CustomDrawFooterCell(s, c, v, d);
    };
    grid->OnContextPopup = [olaylar](void *s, POINT p, bool &h) { olaylar->ContextPopup(s, p, h); };
  } else {
    view->OnCustomDrawGroupSummaryCell = [olaylar](kit::TcxGridTableView *s, kit::TcxCanvas *c,
                                                   kit::TcxGridGroupRow *r, kit::TcxGridColumn *col,
                                                   kit::TcxDataSummaryItem *i,
                                                   kit::TcxGridGroupSummaryCellViewInfo *v, bool &d) {
      olaylar->CustomDrawGroupSummaryCell(s, c, r, col, i, v, d);
    };
    view->OnCellDblClick = [olaylar](kit::TcxGridTableView *s, kit::TcxGridTableDataCellViewInfo *v,
                                     kit::TMouseButton b, kit::TShiftState sh, bool &h) {
      olaylar->CellDblClick(s, v, b, sh, h);
    };
    view->OnFocusedRecordChanged = [olaylar](kit::TcxGridTableView *s, kit::TcxCustomGridRecord *p,
                                             kit::TcxCustomGridRecord *f, bool n) {
      olaylar->FocusedRecordChanged(s, p, f, n);
    };
  }
}

// Undoes a creation that failed: the grid leaves the list (if it got there), its menu goes, the
// active grid is again the one before, and the control is freed with its windows. The host got -99,
// so no index and no window of the failed grid may stay behind.
void OlusturulamayanGridiKaldir(TcxGrid *grid, TcxGrid *oncekiAktif) noexcept {
  if (!grid) return;
  try {
    if (GridListesi) {
      const auto at = std::find(GridListesi->begin(), GridListesi->end(), grid);
      if (at != GridListesi->end()) ListedenCikar(static_cast<std::size_t>(at - GridListesi->begin()));
    }
    GridNumaralari.erase(grid);
    MenusunuSil(grid);
    if (AktifGrid == grid) AktifGrid = oncekiAktif;
    delete grid;
  } catch (...) {
    kit::ReportDropped();
  }
}

}  // namespace

int GridOlusturW(HWND parent, const std::wstring &name, int top, int left, int width, int height) {
  if (!parent || !IsWindow(parent)) return -1;
  TcxGrid *const oncekiAktif = AktifGrid;
  TcxGrid *grid = nullptr;
  try {
    HWND root = GetAncestor(parent, GA_ROOT);
    if (!root) root = parent;
    grid = new TcxGrid();
    grid->SetName(name);
    grid->SetParentWindow(parent);
    grid->Align = kit::alClient;
    grid->SetVisible(true);
    grid->SetLeft(left);
    grid->SetTop(top);
    grid->SetWidth(width);
    grid->SetHeight(height);
    kit::TcxGridTableView *view = grid->CreateView();
    if (grid->Levels.empty()) grid->AddLevel();
    grid->Levels[0]->GridView = view;
    AktifGrid = grid;
    view->OptionsView.GroupSummaryLayout = kit::gslAlignWithColumns;
    if (!GridOlaylari) GridOlaylari = new TGridEvents();
    OlaylariBagla(grid, view, GridOlaylari, false);

    kit::TcxStyle *group = grid->CreateStyle();
    group->Color = 0x502000;
    group->TextColor = 0xFFFFFF;
    group->FontSize = 10;
    group->Bold = true;
    kit::TcxStyle *header = grid->CreateStyle();
    header->FontSize = 9;
    header->Bold = true;
    kit::TcxStyle *footer = grid->CreateStyle();
    footer->FontSize = 9;
    footer->Bold = true;
    view->Styles.Group = group;
    view->Styles.Header = header;
    view->Styles.Footer = footer;

    OlaylariBagla(grid, view, GridOlaylari, true);
    view->OptionsSelection.CellSelect = false;
    view->OptionsData.Editing = false;
    view->OptionsSelection.HideSelection = false;
    view->OptionsSelection.UnselectFocusedRecordOnExit = false;
    view->OptionsSelection.InvertSelect = false;
    view->OptionsSelection.MultiSelect = false;

    GridiListele(grid);
    int index = static_cast<int>(GridListesi->size()) - 1;
    GridAyarlariniYukle(name);
    if (KayitliMenu.Olustur) KayitliMenu.Olustur(parent, grid, GridOlaylari);
    FareKancasiKur(root);
    return index;
  } catch (...) {
    kit::ReportDropped();
    OlusturulamayanGridiKaldir(grid, oncekiAktif);
    return -99;
  }
}

void GridKonumlandirW(int index, int top, int left, int width, int height) {
  TcxGrid *grid = GridAl(index);
  if (!grid) return;
  try {
    grid->SetTop(top);
    grid->SetLeft(left);
    grid->SetWidth(width);
    grid->SetHeight(height);
  } catch (const core::Exception &e) {
    HataRaporla(e.Message());
  }
}

void GridUstAltBilgiAyarlaW(int index, const std::wstring &header, const std::wstring &footer) {
  UstAltBilgi &entry = UstAltBilgiler[index];
  entry.UstBilgi = header;
  entry.AltBilgi = footer;
}

void GridSil(int index) {
  try {
    TcxGrid *grid = GridAl(index);
    if (grid) {
      if (kit::TcxGridTableView *view = grid->ActiveView()) {
        view->OnCustomDrawCell = nullptr;
        view->OnCustomDrawFooterCell = nullptr;
        view->OnCustomDrawGroupSummaryCell = nullptr;
        view->OnCellDblClick = nullptr;
        view->OnFocusedRecordChanged = nullptr;
        view->OnColumnHeaderClick = nullptr;
      }
      grid->SetParentWindow(nullptr);
      MenusunuSil(grid);
      if (AktifGrid == grid) AktifGrid = SilinmisGrid;
      ListedenCikar(static_cast<std::size_t>(index));
      delete grid;
    }
  } catch (...) {
    kit::ReportDropped();
  }
  // The hook serves every grid of the thread (a grid window never takes the focus on its own, so
  // without the hook a click would not focus it): it goes with the last grid.
  if (!GridListesi || GridListesi->empty()) FareKancasiKaldir();
}

void GridYokEtW(HWND parent) {
  if (!parent || !GridListesi || GridListesi->empty()) return;
  try {
    int count = static_cast<int>(GridListesi->size());
    for (int i = count - 1; i >= 0; --i) {
      TcxGrid *grid = GridAl(i);
      if (grid && grid->ParentWindow() == parent) GridSil(i);
    }
  } catch (...) {
    kit::ReportDropped();
  }
}

void SonGridGittiyseGdiplusDurdur() {
  if (!GridListesi || GridListesi->empty()) kit::StopGdiplus();
}

void TumGirileriYokEtW() {
  try {
    if (GridListesi) {
      for (size_t i = 0; i < GridListesi->size(); ++i) {
        TcxGrid *grid = (*GridListesi)[i];
        MenusunuSil(grid);
        if (AktifGrid == grid) AktifGrid = SilinmisGrid;
        GridNumaralari.erase(grid);
        delete grid;
        (*GridListesi)[i] = nullptr;
      }
      delete GridListesi;
      GridListesi = nullptr;
      DilDosyasiniKapat();
      LogYaz(L"Tum gridler ve liste temizlendi.");
    }
    FareKancasiKaldir();
    delete GridOlaylari;
    GridOlaylari = nullptr;
  } catch (const core::Exception &) {
    kit::ReportDropped();
  }
}
