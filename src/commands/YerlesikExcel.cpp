// The library's own stand-in for Excel's automation members, for the header and footer step where
// Excel is not installed: it reads a workbook (one that the export wrote), edits the sheet model and
// writes the workbook back whole through a temporary file.
#include <algorithm>
#include <cwctype>

#include "commands/ExcelUstAltBilgi.h"
#include "core/Exception.h"
#include "core/xlsx/Workbook.h"
#include "kit/Files.h"

namespace {

using core::xlsx::Sheet;

class YerlesikSayfa : public ExcelSayfasi {
 public:
  Sheet Model;

  void RangeInsert(const std::wstring &range) override {
    // Whole rows "a:b" (from 1); the rows from a move down by b - a + 1.
    int first = 0, last = 0;
    if (!ParseRows(range, first, last)) throw core::Exception(L"Unsupported range \"" + range + L"\"");
    Model.InsertRows(first - 1, last - first + 1);
  }

  void CellsValue(int row, int column, const std::wstring &text) override {
    Check(row, column);
    // Like a value typed into a cell: the text is kept as text, an empty one clears the value; the
    // cell keeps its font.
    const bool bold = Bold(row, column);
    if (text.empty()) {
      core::xlsx::Cell &cell = Model.CellAt(row - 1, column - 1);
      cell.Kind = core::xlsx::CellKind::Empty;
      cell.Number = 0;
    } else {
      Model.SetText(row - 1, column - 1, text, bold);
    }
  }

  void CellsFontBold(int row, int column, bool bold) override {
    Check(row, column);
    Model.SetBold(row - 1, column - 1, bold);
  }

  int UsedRangeRowsCount() override {
    int first, last;
    // An empty sheet's used range is its first cell.
    return Model.UsedRows(first, last) ? last - first + 1 : 1;
  }

 private:
  static void Check(int row, int column) {
    if (row < 1 || row > core::xlsx::kMaxRows || column < 1 || column > core::xlsx::kMaxColumns)
      throw core::Exception(L"Cell outside the worksheet");
  }
  bool Bold(int row, int column) const {
    const core::xlsx::Cell *cell = Model.FindCell(row - 1, column - 1);
    return cell && cell->Bold;
  }
  static bool ParseRows(const std::wstring &range, int &first, int &last) {
    const std::size_t colon = range.find(L':');
    if (colon == std::wstring::npos) return false;
    auto number = [](const std::wstring &s, int &v) {
      if (s.empty() || s.size() > 7 || !std::all_of(s.begin(), s.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return false;
      v = std::stoi(s);
      return v >= 1;
    };
    return number(range.substr(0, colon), first) && number(range.substr(colon + 1), last) && first <= last;
  }
};

class YerlesikKitap : public ExcelCalismaKitabi {
 public:
  explicit YerlesikKitap(std::wstring dosyaAdi) : dosyaAdi_(std::move(dosyaAdi)) {
    sayfa_.Model = core::xlsx::ReadWorkbook(kit::ReadWholeFile(dosyaAdi_));
  }
  ExcelSayfasi &ActiveSheet() override { return sayfa_; }
  void Save() override { kit::WriteWholeFile(dosyaAdi_, core::xlsx::WriteWorkbook(sayfa_.Model)); }
  void Close() override {}

 private:
  std::wstring dosyaAdi_;
  YerlesikSayfa sayfa_;
};

class YerlesikUygulama : public ExcelUygulamasi {
 public:
  void SetVisible(bool) override {}
  void SetDisplayAlerts(bool) override {}
  std::unique_ptr<ExcelCalismaKitabi> WorkbooksOpen(const std::wstring &fileName) override {
    return std::make_unique<YerlesikKitap>(fileName);
  }
  void Quit() override {}
};

}  // namespace

std::unique_ptr<ExcelUygulamasi> YerlesikExcelOlustur() { return std::make_unique<YerlesikUygulama>(); }
