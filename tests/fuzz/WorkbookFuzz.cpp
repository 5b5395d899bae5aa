// Workbooks read back for the header and footer step: any bytes read as a workbook or raise
// core::Exception. A workbook that reads goes through the step as the library's own editor runs it
// (rows inserted at the top, header lines written there, footer lines below the used rows), is written
// again and reads back as the edited sheet.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "WorkbookModel.h"
#include "core/Exception.h"
#include "core/xlsx/Workbook.h"

using namespace core::xlsx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 2) return 0;
  const int headerLines = data[0] % 4, footerLines = data[1] % 4;
  Sheet sheet;
  try {
    sheet = ReadWorkbook(fuzz::Bytes(data + 2, size - 2));
  } catch (const core::Exception &) {
    return 0;
  }
  try {
    if (headerLines > 0) {
      for (int i = 0; i < headerLines + 1; ++i) sheet.InsertRows(0, 1);
      for (int j = 0; j < headerLines; ++j) sheet.SetText(j, 0, L"Başlık " + std::to_wstring(j), true);
    }
    int first = 0, last = 0;
    const int used = sheet.UsedRows(first, last) ? last - first + 1 : 1;
    for (int j = 0; j < footerLines; ++j) sheet.SetText(used + 1 + j, 1, L"Dip", true);
  } catch (const core::Exception &) {  // no room left in the sheet: the step reports it
    return 0;
  }
  const std::string written = WriteWorkbook(sheet);
  fuzz::CheckSameSheet(sheet, ReadWorkbook(written));
  return 0;
}
