#include "grid/Gridislemler.h"

#include <functional>
#include <vector>

#include "core/Exception.h"
#include "core/text/CaseMap.h"
#include "core/text/CommaList.h"
#include "grid/Duzen.h"
#include "kit/Dropped.h"

namespace {

using OzetDegisikligi = std::function<void(kit::TcxGridTableView *, kit::TcxGridColumn *)>;

// Deletes the items of a collection linked to an item index, walking from the last to the first.
void BaglilariSil(core::TcxDataSummaryItems &items, int itemIndex) {
  for (int i = items.Count() - 1; i >= 0; --i)
    if (items.Items(i)->ItemIndex == itemIndex) items.Delete(i);
}

// The selected name moves from source to target; the named column's summaries change on the way.
void SeciliAdiTasi(kit::TcxGrid *grid, kit::TListBox *source, kit::TListBox *target,
                   const OzetDegisikligi &degisiklik) {
  if (!source || !target) return;
  int secili = source->ItemIndex();
  if (secili < 0) return;
  std::wstring ad = source->Items(secili);
  kit::TcxGridTableView *view = grid ? grid->ActiveView() : nullptr;
  if (!view) return;
  if (kit::TcxGridColumn *column = SutunBul(view, ad)) {
    core::DataController &data = view->DataController;
    data.BeginUpdate();
    try {
      degisiklik(view, column);
      data.Summary.Calculate();
    } catch (...) {
      data.EndUpdate();
      throw;
    }
    data.EndUpdate();
  }
  target->Add(ad);
  source->Delete(secili);
}

}  // namespace

kit::TcxGridColumn *SutunBul(kit::TcxGridTableView *view, const std::wstring &name) {
  if (!view) return nullptr;
  const std::wstring anahtar = L"Col_" + name;
  for (int i = 0; i < view->ColumnCount(); ++i)
    if (view->Columns(i)->Name() == anahtar) return view->Columns(i);
  return nullptr;
}

void OzetleriKaldir(kit::TcxGridTableView *view, kit::TcxGridColumn *column) {
  if (!view || !column) return;
  core::DataSummary &summary = view->DataController.Summary;
  BaglilariSil(summary.FooterSummaryItems, column->ItemIndex());
  BaglilariSil(summary.DefaultGroupSummaryItems, column->ItemIndex());
}

void OzetEkle(kit::TcxGridTableView *view, kit::TcxGridColumn *column, core::TcxSummaryKind kind,
              const std::wstring &format) {
  if (!view || !column) return;
  OzetleriKaldir(view, column);
  core::DataSummary &summary = view->DataController.Summary;
  summary.FooterSummaryItems.Add(column->ItemIndex(), kind, format);
  summary.DefaultGroupSummaryItems.Add(column->ItemIndex(), kind, format)->Position = core::spGroup;
}

void OzeteTasi(kit::TcxGrid *grid, kit::TListBox *source, kit::TListBox *target, core::TcxSummaryKind kind,
               const std::wstring &format) {
  SeciliAdiTasi(grid, source, target,
                [&](kit::TcxGridTableView *view, kit::TcxGridColumn *column) { OzetEkle(view, column, kind, format); });
}

void OzettenCikar(kit::TcxGrid *grid, kit::TListBox *columnList, kit::TListBox *summaryList) {
  SeciliAdiTasi(grid, summaryList, columnList, OzetleriKaldir);
}

void OzetTuruDegistir(kit::TcxGrid *grid, kit::TListBox *source, kit::TListBox *target, core::TcxSummaryKind kind,
                      const std::wstring &format) {
  SeciliAdiTasi(grid, source, target, [&](kit::TcxGridTableView *view, kit::TcxGridColumn *column) {
    OzetleriKaldir(view, column);
    OzetEkle(view, column, kind, format);
  });
}

void SutunListeleriniDoldur(const std::wstring &gridName, kit::TcxGridTableView *view, kit::TComponent *form) {
  if (!form) return;
  auto *sutunlar = form->Find<kit::TListBox>(L"ListBox1");
  auto *toplananlar = form->Find<kit::TListBox>(L"ListBox2");
  auto *sayilanlar = form->Find<kit::TListBox>(L"ListBox3");
  if (!sutunlar || !toplananlar || !sayilanlar) return;
  try {
    sutunlar->Clear();
    for (int i = 0; view && i < view->ColumnCount(); ++i) {
      const std::wstring &ad = view->Columns(i)->Name();
      sutunlar->Add(ad.size() > 4 ? ad.substr(4) : std::wstring());
    }
    const std::wstring bolum = gridName + L"_Ayarlar";
    std::wstring toplanan = IniAyarIslem(kAyarDosyasi, L"AL", bolum, L"ToplanacakSutunlar", L"");
    std::wstring sayilan = IniAyarIslem(kAyarDosyasi, L"AL", bolum, L"SayilacakSutunlar", L"");
    ListeyeAktar(sutunlar, toplananlar, toplanan);
    ListeyeAktar(sutunlar, sayilanlar, sayilan);
  } catch (const core::Exception &) {
    kit::ReportDropped();
  }
}

void ListeyeAktar(kit::TListBox *columnList, kit::TListBox *target, const std::wstring &text) {
  if (!columnList || !target) return;
  try {
    const std::vector<std::wstring> adlar = core::text::SplitCommaList(text);
    target->Clear();
    for (const std::wstring &ad : adlar) target->Add(ad);
    for (const std::wstring &ad : adlar) {
      for (int i = 0; i < columnList->Count(); ++i) {
        if (core::text::EqualsIgnoreCase(columnList->Items(i), ad)) {
          columnList->Delete(i);
          break;
        }
      }
    }
  } catch (const core::Exception &) {
    kit::ReportDropped();
  }
}
