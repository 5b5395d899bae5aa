// Writing workbooks: any sheet (texts, numbers, dates, formats, bold cells, outline rows, widths, a
// frozen pane) written to a workbook reads back as that sheet, less what a workbook cannot hold
// (WorkbookModel.h).
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "WorkbookModel.h"
#include "core/Exception.h"
#include "core/xlsx/Workbook.h"

using namespace core::xlsx;

namespace {

// Rows near the sheet's end would cost a million empty rows per run; the last column is cheap.
int RowOf(FuzzedDataProvider &in) { return in.ConsumeIntegralInRange(0, 40); }
int ColumnOf(FuzzedDataProvider &in) {
  return in.ConsumeIntegralInRange(0, 63) == 0 ? kMaxColumns - 1 : in.ConsumeIntegralInRange(0, 20);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Sheet sheet;
  sheet.Name = fuzz::Text(in, 40);
  sheet.FrozenRows = in.ConsumeIntegralInRange(0, kMaxRows - 1);
  sheet.SummaryRowsAbove = in.ConsumeBool();
  for (int c = in.ConsumeIntegralInRange(0, 6); c > 0; --c) sheet.ColumnWidths.push_back(in.ConsumeFloatingPoint<double>());
  std::vector<std::wstring> formats{L"", L",0.00", L"dd.mm.yyyy", L"#,##0"};
  formats.push_back(fuzz::Text(in, 24));
  while (in.remaining_bytes() > 0) {
    const int row = RowOf(in), column = ColumnOf(in);
    const bool bold = in.ConsumeBool();
    const std::wstring &format = formats[in.ConsumeIntegralInRange<std::size_t>(0, formats.size() - 1)];
    switch (in.ConsumeIntegralInRange(0, 5)) {
      case 0: sheet.SetText(row, column, fuzz::Text(in, 32), bold); break;
      case 1: sheet.SetNumber(row, column, in.ConsumeFloatingPoint<double>(), format, bold); break;
      case 2: sheet.SetDate(row, column, in.ConsumeFloatingPoint<double>(), format, bold); break;
      case 3: sheet.SetBold(row, column, bold); break;
      case 4: {
        Row &r = sheet.RowAt(row);
        r.OutlineLevel = in.ConsumeIntegralInRange<std::uint8_t>(0, 7);
        r.Hidden = in.ConsumeBool();
        r.Collapsed = in.ConsumeBool();
        break;
      }
      case 5:
        try {
          sheet.InsertRows(in.ConsumeIntegralInRange(0, 40), in.ConsumeIntegralInRange(0, 3));
        } catch (const core::Exception &) {  // no room below
        }
        break;
    }
  }
  fuzz::CheckSameSheet(sheet, ReadWorkbook(WriteWorkbook(sheet)));
  return 0;
}
