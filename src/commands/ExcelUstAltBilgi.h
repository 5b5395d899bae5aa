// Header and footer lines for an exported workbook, written through Excel's automation members:
// Workbooks.Open, ActiveSheet, Range("1:1").Insert, Cells(r, c).Value, Cells(r, c).Font.Bold,
// UsedRange.Rows.Count, Save, Close and Quit. Microsoft Excel does it when it is installed; otherwise
// the library's own workbook editor does the same steps on the workbook.
#pragma once
#include <functional>
#include <memory>
#include <string>

// The worksheet members the header and footer step uses. Rows and columns count from 1.
class ExcelSayfasi {
 public:
  virtual ~ExcelSayfasi() = default;
  // Range(range).Insert: inserts rows above the range ("1:1": one row at the top).
  virtual void RangeInsert(const std::wstring &range) = 0;
  // Cells(row, column).Value := text.
  virtual void CellsValue(int row, int column, const std::wstring &text) = 0;
  // Cells(row, column).Font.Bold := bold.
  virtual void CellsFontBold(int row, int column, bool bold) = 0;
  // UsedRange.Rows.Count.
  virtual int UsedRangeRowsCount() = 0;
};

class ExcelCalismaKitabi {
 public:
  virtual ~ExcelCalismaKitabi() = default;
  virtual ExcelSayfasi &ActiveSheet() = 0;
  virtual void Save() = 0;
  virtual void Close() = 0;
};

class ExcelUygulamasi {
 public:
  virtual ~ExcelUygulamasi() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetDisplayAlerts(bool displayAlerts) = 0;
  // Workbooks.Open(fileName).
  virtual std::unique_ptr<ExcelCalismaKitabi> WorkbooksOpen(const std::wstring &fileName) = 0;
  virtual void Quit() = 0;
};

// Excel through automation ("Excel.Application"); throws core::Exception when it cannot be started.
std::unique_ptr<ExcelUygulamasi> OleExcelOlustur();
// The library's own editor, on the workbooks the export writes.
std::unique_ptr<ExcelUygulamasi> YerlesikExcelOlustur();
// Whether "Excel.Application" is registered.
bool ExcelKayitliMi();

// What ExceleUstAltBilgiEkle starts: by default Excel when it is registered, else the own editor.
// Tests replace it; an empty function restores the default.
using ExcelFabrikasi = std::function<std::unique_ptr<ExcelUygulamasi>()>;
void ExcelFabrikasiAyarla(ExcelFabrikasi fabrika);

// Opens the workbook, inserts the header lines (bold) above the table with one empty row after
// them, writes the footer lines (bold) after one empty row below the used rows, saves and closes.
// Nothing happens when both texts are empty. Lines are separated by CR LF, LF or CR, cells by TAB.
// An error of any class is shown as "Excel üst/alt bilgi eklenirken hata oluştu: " + its message; the
// workbook is then closed without saving (it keeps what was saved last) and Excel is ended.
void ExceleUstAltBilgiEkle(const std::wstring &dosyaAdi, const std::wstring &ustBilgi, const std::wstring &altBilgi);
