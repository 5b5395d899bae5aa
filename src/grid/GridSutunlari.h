// Column set-up: GridSutunEkle and the decisions it takes by type code, field name and grid settings.
#pragma once
#include <set>
#include <string>

#include "core/data/DataTypes.h"

// Adds a column to the grid at gridIndex; returns its index, or -1.
int GridSutunEkleW(int gridIndex, const std::wstring &caption, const std::wstring &fieldName, unsigned typeCode);

// The kind of column a type code makes: 6, 7, 8, 37 decimal; 36 date-time; 2, 3, 4, 14, 25, 26 integer;
// every other code text.
enum class SutunTuru { Metin, Tamsayi, Ondalik, TarihSaat };
SutunTuru SutunTuruBul(unsigned typeCode);

// "Col_" + field name, or "Col_Idx_" + the column index when the field name is empty.
std::wstring SutunAdi(const std::wstring &fieldName, int columnIndex);

// The number format of a grid: ",0", then "." and ondalikBasamak zeros when that is above 0.
std::wstring SayiFormati(int ondalikBasamak);

// The date grouping named by a grid's TarihGruplamaTuru ("Gün", "Ay", "Yıl", compared exactly); false
// for any other text (the column keeps its default grouping).
bool TarihGruplamasiBul(const std::wstring &tarihGruplamaTuru, core::TcxDataDateTimeGrouping &grouping);

// The summary a field gets from the grid's lists of upper-cased field names: skSum when it is summed
// (also when it is counted as well), else skCount when it is counted, else skNone.
core::TcxSummaryKind OzetTuruBul(const std::set<std::wstring> &toplanacak, const std::set<std::wstring> &sayilacak,
                                 const std::wstring &fieldName);
