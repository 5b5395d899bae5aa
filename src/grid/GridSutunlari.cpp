#include "grid/GridSutunlari.h"

#include "core/Exception.h"
#include "core/text/CaseMap.h"
#include "frame/Hata.h"
#include "grid/GridAyarlari.h"
#include "grid/GridTanimlar.h"
#include "grid/Gridislemler.h"

namespace {

using kit::TcxGridColumn;
using kit::TcxGridTableView;

void GorunumSecenekleriniAc(TcxGridTableView &view) {
  view.OptionsCustomize.ColumnHiding = true;
  view.OptionsCustomize.ColumnMoving = true;
  view.OptionsCustomize.ColumnsQuickCustomization = true;
  view.OptionsView.Footer = true;
  view.OptionsView.GroupFooters = kit::gfAlwaysVisible;
  view.OptionsView.GroupByBox = true;
  view.Changed();
}

void TuruneGoreKur(TcxGridColumn &column, SutunTuru tur, const std::wstring &sayiFormati,
                   const std::wstring &tarihGruplamaTuru) {
  switch (tur) {
    case SutunTuru::Ondalik:
      column.DataBinding.SetValueTypeClass(kit::TcxFloatValueType);
      column.HeaderAlignmentHorz = kit::taRightJustify;
      column.SetPropertiesClass(kit::TcxCurrencyEditProperties);
      column.Properties.Alignment.Horz = kit::taRightJustify;
      column.Properties.DisplayFormat = sayiFormati;
      break;
    case SutunTuru::TarihSaat: {
      column.DataBinding.SetValueTypeClass(kit::TcxDateTimeValueType);
      core::TcxDataDateTimeGrouping grouping;
      if (TarihGruplamasiBul(tarihGruplamaTuru, grouping)) column.SetDateTimeGrouping(grouping);
      break;
    }
    case SutunTuru::Tamsayi:
    case SutunTuru::Metin: {
      const bool tamsayi = tur == SutunTuru::Tamsayi;
      column.DataBinding.SetValueTypeClass(tamsayi ? kit::TcxIntegerValueType : kit::TcxStringValueType);
      column.HeaderAlignmentHorz = tamsayi ? kit::taRightJustify : kit::taLeftJustify;
      column.SetPropertiesClass(kit::TcxTextEditProperties);
      column.Properties.Alignment.Horz = tamsayi ? kit::taRightJustify : kit::taLeftJustify;
      break;
    }
  }
}

}  // namespace

int GridSutunEkleW(int gridIndex, const std::wstring &caption, const std::wstring &fieldName, unsigned typeCode) {
  kit::TcxGrid *grid = GridAl(gridIndex);
  if (!grid) return -1;
  TcxGridTableView *view = grid->ActiveView();
  if (!view) return -1;
  try {
    TcxGridColumn *column = view->CreateColumn();
    const int index = column->Index();
    column->SetCaption(caption);
    column->SetName(SutunAdi(fieldName, index));
    GorunumSecenekleriniAc(*view);

    const core::GridAyarlari *ayarlar = GridAyarlariniBul(grid->Name());
    const core::GridAyarlari varsayilan;
    const core::GridAyarlari &a = ayarlar ? *ayarlar : varsayilan;
    const std::wstring sayiFormati = SayiFormati(a.OndalikBasamak);
    TuruneGoreKur(*column, SutunTuruBul(typeCode), sayiFormati, a.TarihGruplamaTuru);

    if (ayarlar) {
      const core::TcxSummaryKind kind = OzetTuruBul(a.ToplanacakSutunlar, a.SayilacakSutunlar, fieldName);
      if (kind != core::skNone) OzetEkle(view, column, kind, kind == core::skSum ? sayiFormati : L"0");
    }
    return index;
  } catch (const core::Exception &e) {
    HataRaporla(e.Message());
    return -1;
  }
}

SutunTuru SutunTuruBul(unsigned typeCode) {
  switch (typeCode) {
    case 6: case 7: case 8: case 37:
      return SutunTuru::Ondalik;
    case 36:
      return SutunTuru::TarihSaat;
    case 2: case 3: case 4: case 14: case 25: case 26:
      return SutunTuru::Tamsayi;
    default:
      return SutunTuru::Metin;
  }
}

std::wstring SutunAdi(const std::wstring &fieldName, int columnIndex) {
  return fieldName.empty() ? L"Col_Idx_" + std::to_wstring(columnIndex) : L"Col_" + fieldName;
}

std::wstring SayiFormati(int ondalikBasamak) {
  std::wstring format = L",0";
  if (ondalikBasamak > 0) format += L"." + std::wstring(static_cast<size_t>(ondalikBasamak), L'0');
  return format;
}

bool TarihGruplamasiBul(const std::wstring &tarihGruplamaTuru, core::TcxDataDateTimeGrouping &grouping) {
  if (tarihGruplamaTuru == L"G\u00fcn") grouping = core::dtgByDate;
  else if (tarihGruplamaTuru == L"Ay") grouping = core::dtgByMonth;
  else if (tarihGruplamaTuru == L"Y\u0131l") grouping = core::dtgByYear;
  else return false;
  return true;
}

core::TcxSummaryKind OzetTuruBul(const std::set<std::wstring> &toplanacak, const std::set<std::wstring> &sayilacak,
                                 const std::wstring &fieldName) {
  const std::wstring upper = core::text::ToUpper(fieldName);
  if (toplanacak.count(upper)) return core::skSum;
  if (sayilacak.count(upper)) return core::skCount;
  return core::skNone;
}
