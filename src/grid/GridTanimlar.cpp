#include "grid/GridTanimlar.h"

#include <algorithm>

#include "commands/PopupMenu.h"
#include "core/Exception.h"
#include "frame/Hata.h"
#include "frame/Log.h"
#include "frame/Sinir.h"
#include "frame/Yukleme.h"
#include "grid/FareKancasi.h"
#include "grid/GridAyarlari.h"
#include "grid/GridOlaylari.h"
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

TcxGrid *GridAl(int index) {
  if (!GridListesi || index < 0 || index >= static_cast<int>(GridListesi->size())) return nullptr;
  return (*GridListesi)[static_cast<size_t>(index)];
}

bool GridListedeMi(const TcxGrid *grid) {
  return grid && GridListesi && std::find(GridListesi->begin(), GridListesi->end(), grid) != GridListesi->end();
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

}  // namespace

int GridOlusturW(HWND parent, const std::wstring &name, int top, int left, int width, int height) {
  if (!parent || !IsWindow(parent)) return -1;
  try {
    HWND root = GetAncestor(parent, GA_ROOT);
    if (!root) root = parent;
    auto *grid = new TcxGrid();
    grid->SetName(name);  // an invalid name leaves the unparented control behind, as documented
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

    GridListesiOlustur();
    GridListesi->push_back(grid);
    int index = static_cast<int>(GridListesi->size()) - 1;
    GridAyarlariniYukle(name);
    PopupMenuOlustur(parent, grid, GridOlaylari);
    FareKancasiKur(root);
    return index;
  } catch (...) {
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
    FareKancasiKaldir();
    TcxGrid *grid = GridAl(index);
    if (!grid) return;
    if (kit::TcxGridTableView *view = grid->ActiveView()) {
      view->OnCustomDrawCell = nullptr;
      view->OnCustomDrawFooterCell = nullptr;
      view->OnCustomDrawGroupSummaryCell = nullptr;
      view->OnCellDblClick = nullptr;
      view->OnFocusedRecordChanged = nullptr;
      view->OnColumnHeaderClick = nullptr;
    }
    grid->SetParentWindow(nullptr);
    PopupMenuGridSilindi(grid);
    if (AktifGrid == grid) AktifGrid = SilinmisGrid;
    GridListesi->erase(GridListesi->begin() + index);
    delete grid;
  } catch (...) {
  }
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
        PopupMenuGridSilindi(grid);
        if (AktifGrid == grid) AktifGrid = SilinmisGrid;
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
  }
}
