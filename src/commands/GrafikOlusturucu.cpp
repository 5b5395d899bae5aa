/*
 * Turns a grid view's grouped rows into chart series. It walks the group tree to collect each
 * deepest group with its path label. Then each group summary item becomes one series, whose points
 * are that item's value for each group, computed from the group's records. The form's summed and
 * counted lists are refilled from the columns the summary items are linked to. Pie and doughnut
 * charts use a simple diagram and bar and line charts an XY diagram. Date group values follow the
 * date grouping in the settings file. Errors of class core::Exception are reported and dropped.
 */
#include "commands/GrafikOlusturucu.h"

#include <windows.h>

#include <cmath>

#include "core/Exception.h"
#include "core/data/CellNumber.h"
#include "core/text/DateTime.h"
#include "core/text/Split.h"
#include "grid/Duzen.h"
#include "grid/HucreMetni.h"
#include "kit/Dropped.h"
#include "kit/Gdi.h"
#include "kit/forms/ListBox.h"

namespace {

// These are compared with the chooser's text, so they must match its items exactly.
constexpr const wchar_t *kPasta = L"Pasta Grafik";
constexpr const wchar_t *kSimit = L"Simit Grafik";
constexpr const wchar_t *kCizgi = L"Çizgi Grafik";

// "Ay" gives month and year, "Yıl" the year alone; "Gün" and any other text give day, month and
// year.
std::wstring TarihFormatiniSec(const std::wstring &tur) {
  if (tur == L"Ay") return L"mmmm yyyy";
  if (tur == L"Yıl") return L"yyyy";
  return L"dd mmmm yyyy";
}

// The user's name of a month (1 to 12).
std::wstring AyAdi(int ay) {
  wchar_t buf[64];
  // GetLocaleInfoW counts the terminator, so a result above 1 means a non-empty name. The month
  // constants follow one another, so month 3 reads the third name. On failure the number is used.
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, static_cast<LCTYPE>(LOCALE_SMONTHNAME1 + ay - 1), buf, 64) > 1) return buf;
  return std::to_wstring(ay);
}

// Pads with zeros to the width, e.g. (7, 2) gives "07". A longer number, e.g. (2024, 2), stays as
// it is.
std::wstring Basamakli(int sayi, size_t basamak) {
  std::wstring t = std::to_wstring(sayi);
  return t.size() < basamak ? std::wstring(basamak - t.size(), L'0') + t : t;
}

// A date-time in a date format of the library: "dd" the day in two digits, "mmmm" the
// month's name in the user's language, "yyyy" the year in four digits; other characters as they are.
// Works for every year of the calendar, also those the system's date formatting refuses.
std::wstring TarihMetni(double tarih, const std::wstring &format) {
  const core::text::DateTimeParts p = core::text::DecodeDateTime(tarih);
  std::wstring out;
  // Matches from the left, longest pattern first. For 5 March 2024, "dd mmmm yyyy" gives "05 March
  // 2024" for an English user.
  for (size_t i = 0; i < format.size();) {
    if (format.compare(i, 4, L"yyyy") == 0) {
      out += Basamakli(p.year, 4);
      i += 4;
    } else if (format.compare(i, 4, L"mmmm") == 0) {
      out += AyAdi(p.month);
      i += 4;
    } else if (format.compare(i, 2, L"dd") == 0) {
      out += Basamakli(p.day, 2);
      i += 2;
    } else {
      // Spaces, separators and a lone "d" or "m" are copied as they are.
      out += format[i++];
    }
  }
  return out;
}

std::wstring GrupDegeriEtiketi(const core::DataController &veri, int grup, const std::wstring &tarihFormati) {
  const core::Variant deger = veri.Groups.GroupValue(grup);
  // Date-time values use the date format; other values are trimmed text. An empty label becomes
  // "(Boş)".
  std::wstring etiket = deger.Type() == core::VarType::DateTime
                            ? TarihMetni(deger.AsDouble(), tarihFormati)
                            : core::text::Trim(DegerMetni(deger, veri.Locale()));
  return etiket.empty() ? std::wstring(L"(Boş)") : etiket;
}

// The grid column a summary item is linked to, or null.
kit::TcxGridColumn *BagliSutun(kit::TcxGridTableView &view, const kit::TcxDataSummaryItem &ozet) {
  // A negative ItemIndex means the item is linked to no column.
  return ozet.ItemIndex >= 0 ? view.ColumnOfItem(ozet.ItemIndex) : nullptr;
}

kit::TListBox *Liste(kit::TComponent *form, const wchar_t *ad) {
  return form ? dynamic_cast<kit::TListBox *>(form->FindComponent(ad)) : nullptr;
}

void SeriyiKur(kit::TdxChartSeries &seri, const std::wstring &baslik, bool basit, const std::wstring &grafikTuru) {
  seri.SetCaption(baslik);
  if (basit)
    seri.SetViewClass(grafikTuru == kSimit ? kit::TdxChartSimpleSeriesDoughnutView : kit::TdxChartSimpleSeriesPieView);
  else
    seri.SetViewClass(grafikTuru == kCizgi ? kit::TdxChartXYSeriesLineView : kit::TdxChartXYSeriesBarView);
  seri.SetDataBindingClass(basit ? kit::TdxChartSimpleSeriesUnboundDataBinding : kit::TdxChartXYSeriesUnboundDataBinding);
  seri.DataBinding.ArgumentField.ValueType = kit::TdxChartStringValueType;
  // Points are cleared so a rebuild does not add to the last one's points; the binding is unbound,
  // so the points are added by hand.
  seri.Points.Clear();
  kit::TdxChartValueLabels &etiketler = seri.View.ValueLabels;
  etiketler.Visible = true;
  // Simple charts have no axis, so each label shows the argument and the value.
  etiketler.TextFormat = basit ? L"{A}: {V:#,##0}" : L"{V:#,##0}";
  etiketler.Font.Size = 9;
  etiketler.Font.Bold = true;
}

void GrafigiKur(kit::TComponent *form, kit::TcxGridTableView &view, kit::TdxChartControl &chart,
                const std::wstring &grafikTuru, const core::TcxDataSummaryItems &ozetler,
                const std::vector<GrupGirdisi> &girdiler) {
  // Both lists are cleared and refilled from the summary items, so they mirror the grid after
  // every rebuild.
  kit::TListBox *toplanan = Liste(form, L"ListBox2");
  kit::TListBox *sayilan = Liste(form, L"ListBox3");
  if (toplanan) toplanan->Clear();
  if (sayilan) sayilan->Clear();

  const bool basit = grafikTuru == kPasta || grafikTuru == kSimit;
  const kit::TdxChartDiagramKind gereken = basit ? kit::TdxChartDiagramKind::Simple : kit::TdxChartDiagramKind::XY;
  // Changing to a chart type of the other kind, e.g. bar to pie, frees the XY diagram and adds a
  // simple one.
  if (chart.DiagramCount() > 0 && chart.Diagrams(0)->Kind() != gereken) chart.Diagrams(0)->Free();
  if (chart.DiagramCount() == 0) chart.AddDiagram(gereken, L"");
  kit::TdxChartCustomDiagram &diyagram = *chart.Diagrams(0);
  // If the first diagram still has the wrong kind, nothing is drawn.
  if (diyagram.Kind() != gereken) return;

  // Series are matched one to one with summary items; extra series are freed from the end.
  const int n = ozetler.Count();
  diyagram.Legend.Visible = true;
  while (diyagram.SeriesCount() < n) diyagram.AddSeries(L"");
  while (diyagram.SeriesCount() > n) diyagram.Series(diyagram.SeriesCount() - 1)->Free();

  for (int i = 0; i < n; ++i) {
    const kit::TcxDataSummaryItem &ozet = *ozetler.Items(i);
    // A series for an unlinked item or a column without caption is named "Özet 1", "Özet 2", and
    // so on.
    std::wstring baslik = L"Özet " + std::to_wstring(i + 1);
    if (kit::TcxGridColumn *sutun = BagliSutun(view, ozet)) {
      if (!sutun->Caption().empty()) baslik = sutun->Caption();
      const std::wstring &ad = sutun->Name();
      // The list entry is the column name without its first four characters, e.g. "colTutar" gives
      // "Tutar". Names shorter than 5 stay whole.
      const std::wstring girdi = ad.size() >= 5 ? ad.substr(4) : ad;
      if (ozet.Kind == kit::skCount && sayilan) sayilan->Add(girdi);
      if (ozet.Kind == kit::skSum && toplanan) toplanan->Add(girdi);
    }
    kit::TdxChartSeries &seri = *diyagram.Series(i);
    SeriyiKur(seri, baslik, basit, grafikTuru);
    for (const GrupGirdisi &g : girdiler) {
      const double deger = GrupOzetiHesapla(&view, g.VeriGrupIndeksi, &ozet);
      // XY series get a point for every group. Simple series get only values above 0, labelled
      // "group | series", so several series can share one pie.
      if (!basit)
        seri.Points.Add(g.Etiket, deger);
      else if (deger > 0)
        seri.Points.Add(g.Etiket + L" | " + baslik, deger);
    }
  }
}

}  // namespace

void GrupEtiketleriniTopla(const core::DataController *veri, int ustGrup, const std::wstring &ustEtiket,
                           const std::wstring &tarihFormati, std::vector<GrupGirdisi> &girdiler) {
  if (!veri) return;
  const int n = veri->Groups.ChildCount(ustGrup);
  // The deepest level is the grouping count minus 1. E.g. with 2 grouping columns, the level 1
  // groups are the leaves.
  const int enDerin = veri->Groups.GroupingItemCount() - 1;
  for (int k = 0; k < n; ++k) {
    const int g = veri->Groups.ChildDataGroupIndex(ustGrup, k);
    const std::wstring etiket = GrupDegeriEtiketi(*veri, g, tarihFormati);
    // Labels are joined along the path, e.g. "2024" and "Mart" give "2024 - Mart".
    const std::wstring yol = ustEtiket.empty() ? etiket : ustEtiket + L" - " + etiket;
    if (veri->Groups.Level(g) < enDerin)
      GrupEtiketleriniTopla(veri, g, yol, tarihFormati, girdiler);
    else
      girdiler.push_back({g, yol});
  }
}

void GrupKayitlariniTopla(const core::DataController *veri, int grup, std::vector<int> &kayitlar) {
  if (!veri) return;
  const int n = veri->Groups.ChildCount(grup);
  // Groups above the deepest level recurse into their children; a leaf group adds its record
  // indices.
  if (veri->Groups.Level(grup) < veri->Groups.GroupingItemCount() - 1) {
    for (int k = 0; k < n; ++k) GrupKayitlariniTopla(veri, veri->Groups.ChildDataGroupIndex(grup, k), kayitlar);
    return;
  }
  for (int k = 0; k < n; ++k) kayitlar.push_back(veri->Groups.ChildRecordIndex(grup, k));
}

double GrupOzetiHesapla(kit::TcxGridTableView *view, int grup, const kit::TcxDataSummaryItem *ozet) {
  if (!view || !ozet) return 0;
  try {
    const core::DataController &veri = view->DataController;
    std::vector<int> kayitlar;
    GrupKayitlariniTopla(&veri, grup, kayitlar);
    if (kayitlar.empty()) return 0;
    // A count needs no column: it is the number of records, e.g. 4 records give 4.
    if (ozet->Kind == kit::skCount) return static_cast<double>(kayitlar.size());
    if (!BagliSutun(*view, *ozet)) return 0;
    double toplam = 0;
    bool ilk = true;
    for (int kayit : kayitlar) {
      // Each cell value is converted to a number by MetniSayiyaCevir.
      const double x = core::MetniSayiyaCevir(veri.GetValue(kayit, ozet->ItemIndex));
      switch (ozet->Kind) {
        case kit::skSum:
        case kit::skAverage:
          toplam += x;
          break;
        case kit::skMin:
          // ilk seeds the minimum or maximum with the first record, so a start value of 0 cannot
          // win.
          if (ilk || x < toplam) toplam = x;
          break;
        case kit::skMax:
          if (ilk || x > toplam) toplam = x;
          break;
        // Any other kind leaves 0.
        default:
          break;
      }
      ilk = false;
    }
    // The average divides the sum by the record count, e.g. 10, 20 and 30 give 20.
    if (ozet->Kind == kit::skAverage) return toplam / static_cast<double>(kayitlar.size());
    return toplam;
  } catch (const core::Exception &) {
    kit::ReportDropped();
    return 0;
  }
}

void GrafikOlustur(kit::TComponent *form, kit::TcxGridTableView *view, kit::TdxChartControl *chart,
                   const std::wstring &grafikTuru) {
  if (!view || !chart) return;
  try {
    core::DataController &veri = view->DataController;
    // An ungrouped or empty view has no top-level groups, so the chart is left unchanged.
    if (veri.Groups.ChildCount(-1) == 0) return;
    // The series come from the group summary items of group level 0 only.
    const core::TcxDataSummaryItems &ozetler = veri.Summary.GroupSummaryItems(0);
    if (ozetler.Count() == 0) return;
    const std::wstring tarihFormati =
        TarihFormatiniSec(IniAyarIslem(kAyarDosyasi, L"AL", L"GenelAyarlar", L"TarihGruplamaTuru", L"Gün"));
    std::vector<GrupGirdisi> girdiler;
    GrupEtiketleriniTopla(&veri, -1, L"", tarihFormati, girdiler);
    if (girdiler.empty()) return;
    chart->BeginUpdate();
    // The scope guard ends the update even when GrafigiKur throws.
    auto son = kit::MakeScopeExit([&] { chart->EndUpdate(); });
    GrafigiKur(form, *view, *chart, grafikTuru, ozetler, girdiler);
  } catch (const core::Exception &) {
    kit::ReportDropped();
  }
}
