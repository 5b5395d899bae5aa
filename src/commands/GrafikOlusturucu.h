// The chart builder: turns the grouped rows of a grid's table view into the series and points of a
// chart. Every group summary item of the view is one series; every group of the deepest grouping
// level is one point of each series, labelled with the path of group values above it. Point values
// are computed here from the records of each group, not taken from the grid's summaries.
#pragma once
#include <string>
#include <vector>

#include "core/data/DataController.h"
#include "kit/chart/ChartControl.h"
#include "kit/grid/TableView.h"

namespace kit {
class TComponent;
}

// One group of the deepest grouping level: its data-group index and its path label (the labels of
// the groups from the first level down to it, joined with " - ").
struct GrupGirdisi {
  int VeriGrupIndeksi = -1;
  std::wstring Etiket;
};

// Builds the chart of the view's groups into chart, of the type the text names ("Pasta Grafik",
// "Simit Grafik", "Çizgi Grafik"; any other text gives bars), and refills the form's lists "ListBox2"
// (summed columns) and "ListBox3" (counted columns) from the view's group summaries. Without groups,
// group summary items or groups of the deepest level nothing changes. Errors of the library's
// Exception class are dropped.
void GrafikOlustur(kit::TComponent *form, kit::TcxGridTableView *view, kit::TdxChartControl *chart,
                   const std::wstring &grafikTuru);

// Appends the deepest-level groups under the parent group (-1: the root) to girdiler, depth first,
// with their path labels. Date group values are labelled in the date format ("dd mmmm yyyy",
// "mmmm yyyy" or "yyyy", month names of the user's language); an empty label is "(Boş)".
void GrupEtiketleriniTopla(const core::DataController *veri, int ustGrup, const std::wstring &ustEtiket,
                           const std::wstring &tarihFormati, std::vector<GrupGirdisi> &girdiler);

// Appends the record indices of the data group to kayitlar, in display order.
void GrupKayitlariniTopla(const core::DataController *veri, int grup, std::vector<int> &kayitlar);

// The value of the summary item over the records of the data group: sum, minimum, maximum, count or
// average of the linked column's values read by MetniSayiyaCevir (an empty or non-numeric cell is
// 0 and counts). 0 for skNone, for a group without records, for an item without a column (except
// skCount) and when an error is raised.
double GrupOzetiHesapla(kit::TcxGridTableView *view, int grup, const kit::TcxDataSummaryItem *ozet);

