#include "grid/GridSutunlari.h"

#include "core/text/CaseMap.h"
#include "grid/GridTanimlar.h"

int GridSutunEkleW(int gridIndex, const std::wstring &, const std::wstring &, unsigned) {
  if (!GridAl(gridIndex)) return -1;
  return -1;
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
