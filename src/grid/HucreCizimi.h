// How the grids' cells are drawn: the data cells' font, the selection colours and the colour rules of
// the grid's settings; the group summary cells, painted here whole; the footer cells' alignment.
// The settings entry of the grid is looked up again for every cell, so a changed entry shows at the
// next repaint.
#pragma once
#include <optional>

#include "core/settings/GridAyarlari.h"
#include "kit/grid/TableView.h"

// The colours a cell gets from a rule.
struct HucreRenkleri {
  core::Color Arkaplan = 0;
  core::Color YaziRengi = 0;
};

// A column whose lower-cased name contains one of the grid's special-column texts.
bool OzelSutunMu(const core::GridAyarlari &ayarlar, const kit::TcxGridColumn &sutun);
// The colours of a special column's cell holding value: the first cell rule whose name the trimmed,
// lower-cased text contains, else white with black text. No value: none (the grid's colours stay).
std::optional<HucreRenkleri> HucreKuraliRenkleri(const core::GridAyarlari &ayarlar, const core::Variant &deger,
                                                 const core::DataLocale &yerel);
// The colours of the first row rule that the record matches, or none.
std::optional<HucreRenkleri> SatirKuraliRenkleri(const core::GridAyarlari &ayarlar, kit::TcxGridTableView &view,
                                                 int kayit);

void HucreyiCiz(kit::TcxGridTableView *view, kit::TcxCanvas *canvas, kit::TcxGridTableDataCellViewInfo *hucre);
void GrupOzetHucresiniCiz(kit::TcxGridTableView *view, kit::TcxCanvas *canvas, kit::TcxGridGroupRow *satir,
                          kit::TcxGridColumn *sutun, kit::TcxGridGroupSummaryCellViewInfo *hucre, bool &bitti);
void AltBilgiHucresiniCiz(kit::TcxCanvas *canvas, kit::TcxGridFooterCellViewInfo *hucre, bool &bitti);
