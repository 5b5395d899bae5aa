#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Exception.h"
#include "core/xlsx/Workbook.h"
#include "core/xlsx/Xml.h"
#include "core/xlsx/Zip.h"

namespace core::xlsx {

namespace {

constexpr const char *kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char *kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char *kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char *kPackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr int kFirstCustomFormat = 164;

std::string ContentTypes() {
  return std::string(kXmlHead) +
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
         "<Override PartName=\"/xl/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
         "<Override PartName=\"/xl/sharedStrings.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
         "<Override PartName=\"/docProps/core.xml\" "
         "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
         "<Override PartName=\"/docProps/app.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
         "</Types>";
}

std::string PackageRels() {
  return std::string(kXmlHead) + "<Relationships xmlns=\"" + kPackageRelNs + "\">" +
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "officeDocument\" Target=\"xl/workbook.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
         "core-properties\" Target=\"docProps/core.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "extended-properties\" Target=\"docProps/app.xml\"/>"
         "</Relationships>";
}

std::string CoreProperties() {
  return std::string(kXmlHead) +
         "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:creator>Velmora</dc:creator>"
         "</cp:coreProperties>";
}

std::string AppProperties() {
  return std::string(kXmlHead) +
         "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
         "<Application>Velmora</Application></Properties>";
}

std::string WorkbookPart(const Sheet &sheet) {
  std::string out = std::string(kXmlHead) + "<workbook xmlns=\"" + kMainNs + "\" xmlns:r=\"" + kRelNs +
                    "\"><sheets><sheet name=\"";
  // A sheet name has at most 31 characters and none of : \ / ? * [ ].
  std::wstring name;
  for (wchar_t c : sheet.Name)
    if (std::wstring_view(L":\\/?*[]").find(c) == std::wstring_view::npos && name.size() < 31) name.push_back(c);
  if (name.empty()) name = L"Sheet1";
  AppendXmlAttribute(out, name);
  out += "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
  return out;
}

std::string WorkbookRels() {
  const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  return std::string(kXmlHead) + "<Relationships xmlns=\"" + kPackageRelNs + "\">" +
         "<Relationship Id=\"rId1\" Type=\"" + type + "worksheet\" Target=\"worksheets/sheet1.xml\"/>" +
         "<Relationship Id=\"rId2\" Type=\"" + type + "styles\" Target=\"styles.xml\"/>" +
         "<Relationship Id=\"rId3\" Type=\"" + type + "sharedStrings\" Target=\"sharedStrings.xml\"/>" +
         "</Relationships>";
}

// Cell formats: two per number format (normal, bold), so a cell's format is 2 * Format + Bold.
int StyleIndex(const Cell &c) { return 2 * c.Format + (c.Bold ? 1 : 0); }

std::string StylesPart(const Sheet &sheet) {
  std::string out = std::string(kXmlHead) + "<styleSheet xmlns=\"" + kMainNs + "\">";
  if (sheet.FormatCount() > 1) {
    out += "<numFmts count=\"" + std::to_string(sheet.FormatCount() - 1) + "\">";
    for (std::size_t i = 1; i < sheet.FormatCount(); ++i) {
      out += "<numFmt numFmtId=\"" + std::to_string(kFirstCustomFormat - 1 + i) + "\" formatCode=\"";
      AppendXmlAttribute(out, sheet.Format(static_cast<std::uint16_t>(i)));
      out += "\"/>";
    }
    out += "</numFmts>";
  }
  out +=
      "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
      "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
      "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
      "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
      "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
      "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
  out += "<cellXfs count=\"" + std::to_string(2 * sheet.FormatCount()) + "\">";
  for (std::size_t i = 0; i < sheet.FormatCount(); ++i) {
    const std::string id = i == 0 ? "0" : std::to_string(kFirstCustomFormat - 1 + i);
    const std::string applyFormat = i == 0 ? "" : " applyNumberFormat=\"1\"";
    out += "<xf numFmtId=\"" + id + "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"" + applyFormat + "/>";
    out += "<xf numFmtId=\"" + id + "\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"" +
           applyFormat + "/>";
  }
  out +=
      "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
      "</styleSheet>";
  return out;
}

void AppendNumber(std::string &out, double v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, result.ptr);
}

// A number cell's value rounded to 15 significant digits, as a spreadsheet keeps a number and as the
// grid shows it: a sum of 4445912.280000003 is written "4445912.28", so the figure copied from the
// workbook is the grid's. (Dates keep every digit: their fraction is the time of day.)
void AppendCellNumber(std::string &out, double v) { out += NumberCellText(v); }

void AppendInt(std::string &out, long long v) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, result.ptr);
}

// "A1" for row 0, column 0.
void AppendCellReference(std::string &out, int row, int column) {
  char letters[4];
  int n = 0;
  for (int c = column + 1; c > 0; c = (c - 1) / 26) letters[n++] = static_cast<char>('A' + (c - 1) % 26);
  while (n > 0) out.push_back(letters[--n]);
  AppendInt(out, row + 1);
}

void WriteSharedStrings(ZipWriter &zip, const Sheet &sheet) {
  zip.BeginEntry("xl/sharedStrings.xml");
  std::string out = std::string(kXmlHead) + "<sst xmlns=\"" + kMainNs + "\" uniqueCount=\"" +
                    std::to_string(sheet.StringCount()) + "\">";
  for (const std::wstring &s : sheet.Strings()) {
    const bool keepBlanks = !s.empty() && (s.front() == L' ' || s.back() == L' ' || s.front() == L'\t' ||
                                           s.back() == L'\t' || s.find(L'\n') != std::wstring::npos ||
                                           s.find(L'\r') != std::wstring::npos);
    out += keepBlanks ? "<si><t xml:space=\"preserve\">" : "<si><t>";
    AppendXmlText(out, s);
    out += "</t></si>";
    if (out.size() > (1u << 20)) {
      zip.Write(out);
      out.clear();
    }
  }
  out += "</sst>";
  zip.Write(out);
  zip.EndEntry();
}

void WriteWorksheet(ZipWriter &zip, const Sheet &sheet) {
  zip.BeginEntry("xl/worksheets/sheet1.xml");
  std::string out = std::string(kXmlHead) + "<worksheet xmlns=\"" + kMainNs + "\" xmlns:r=\"" + kRelNs + "\">";
  int maxOutline = 0, maxColumn = 0;
  for (int r = 0; r < sheet.RowCount(); ++r) {
    const Row &row = *sheet.FindRow(r);
    maxOutline = std::max<int>(maxOutline, row.OutlineLevel);
    maxColumn = std::max<int>(maxColumn, static_cast<int>(row.Cells.size()));
  }
  if (maxOutline > 7) throw core::Exception(L"Too many outline levels");
  out += "<sheetPr><outlinePr summaryBelow=\"";
  out += sheet.SummaryRowsAbove ? "0" : "1";
  out += "\"/></sheetPr>";
  out += "<dimension ref=\"A1";
  if (sheet.RowCount() > 0 && maxColumn > 0) out += ":" + CellReference(sheet.RowCount() - 1, maxColumn - 1);
  out += "\"/>";
  out += "<sheetViews><sheetView workbookViewId=\"0\">";
  if (sheet.FrozenRows > 0) {
    out += "<pane ySplit=\"" + std::to_string(sheet.FrozenRows) + "\" topLeftCell=\"" +
           CellReference(sheet.FrozenRows, 0) + "\" activePane=\"bottomLeft\" state=\"frozen\"/>";
    out += "<selection pane=\"bottomLeft\"/>";
  }
  out += "</sheetView></sheetViews>";
  out += "<sheetFormatPr defaultRowHeight=\"15\"";
  if (maxOutline > 0) out += " outlineLevelRow=\"" + std::to_string(maxOutline) + "\"";
  out += "/>";
  bool anyWidth = false;
  for (std::size_t c = 0; c < sheet.ColumnWidths.size(); ++c) {
    const double w = sheet.ColumnWidths[c];
    if (!(w > 0) || !std::isfinite(w)) continue;
    if (!anyWidth) out += "<cols>";
    anyWidth = true;
    out += "<col min=\"" + std::to_string(c + 1) + "\" max=\"" + std::to_string(c + 1) + "\" width=\"";
    AppendNumber(out, std::min(w, 255.0));
    out += "\" customWidth=\"1\"/>";
  }
  if (anyWidth) out += "</cols>";

  out += "<sheetData>";
  for (int r = 0; r < sheet.RowCount(); ++r) {
    const Row &row = *sheet.FindRow(r);
    bool blank = row.OutlineLevel == 0 && !row.Hidden && !row.Collapsed;
    for (const Cell &c : row.Cells) blank = blank && c.IsBlank();
    if (blank) continue;
    out += "<row r=\"";
    AppendInt(out, r + 1);
    out += "\"";
    if (row.OutlineLevel > 0) {
      out += " outlineLevel=\"";
      AppendInt(out, row.OutlineLevel);
      out += "\"";
    }
    if (row.Hidden) out += " hidden=\"1\"";
    if (row.Collapsed) out += " collapsed=\"1\"";
    out += ">";
    for (std::size_t ci = 0; ci < row.Cells.size(); ++ci) {
      const Cell &c = row.Cells[ci];
      if (c.IsBlank()) continue;
      out += "<c r=\"";
      AppendCellReference(out, r, static_cast<int>(ci));
      out += "\"";
      if (const int s = StyleIndex(c)) {
        out += " s=\"";
        AppendInt(out, s);
        out += "\"";
      }
      switch (c.Kind) {
        case CellKind::Empty:
          out += "/>";
          break;
        case CellKind::Number:
        case CellKind::Date:
          if (std::isfinite(c.Number)) {
            out += "><v>";
            if (c.Kind == CellKind::Number) AppendCellNumber(out, c.Number);
            else AppendNumber(out, c.Number);
            out += "</v></c>";
          } else {
            out += "/>";
          }
          break;
        case CellKind::Text:
          out += " t=\"s\"><v>";
          AppendInt(out, c.Text);
          out += "</v></c>";
          break;
      }
    }
    out += "</row>";
    if (out.size() > (1u << 20)) {
      zip.Write(out);
      out.clear();
    }
  }
  out += "</sheetData>";
  out += "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>";
  out += "</worksheet>";
  zip.Write(out);
  zip.EndEntry();
}

}  // namespace

std::string NumberCellText(double v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15);
  double back = 0;
  const auto read = std::from_chars(buffer, result.ptr, back);
  if (read.ec == std::errc() && std::isfinite(back) && (back != 0 || v == 0)) return std::string(buffer, result.ptr);
  std::string exact;
  AppendNumber(exact, v);
  return exact;
}

std::string WriteWorkbook(const Sheet &sheet) {
  ZipWriter zip;
  zip.AddEntry("[Content_Types].xml", ContentTypes());
  zip.AddEntry("_rels/.rels", PackageRels());
  zip.AddEntry("docProps/core.xml", CoreProperties());
  zip.AddEntry("docProps/app.xml", AppProperties());
  zip.AddEntry("xl/workbook.xml", WorkbookPart(sheet));
  zip.AddEntry("xl/_rels/workbook.xml.rels", WorkbookRels());
  zip.AddEntry("xl/styles.xml", StylesPart(sheet));
  WriteSharedStrings(zip, sheet);
  WriteWorksheet(zip, sheet);
  return zip.Finish();
}

}  // namespace core::xlsx
