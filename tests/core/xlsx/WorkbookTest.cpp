#include "core/xlsx/Workbook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Exception.h"
#include "core/xlsx/Xml.h"
#include "core/xlsx/Zip.h"

using namespace core::xlsx;

namespace {

Sheet SampleSheet() {
  Sheet s;
  s.Name = L"Rapor";
  s.FrozenRows = 1;
  s.ColumnWidths = {12.5, 0, 30};
  s.SetText(0, 0, L"Cari", true);
  s.SetText(0, 1, L"Tutar", true);
  s.SetText(0, 2, L"Tarih", true);
  Row &group = s.RowAt(1);
  group.Collapsed = true;
  s.SetText(1, 0, L"Şehir : İzmir <&> \"x\"", false);
  s.SetNumber(1, 1, 1234.5, L"#,##0.00", true);
  for (int r = 2; r <= 3; ++r) {
    s.RowAt(r).OutlineLevel = 1;
    s.RowAt(r).Hidden = true;
  }
  s.SetText(2, 0, L"  blanks kept\r\nsecond line  ");
  s.SetNumber(2, 1, -0.1, L"#,##0.00");
  s.SetDate(2, 2, 45292.5, L"dd.mm.yyyy hh:mm:ss");
  s.SetText(3, 0, L"");  // an empty text is still a text cell
  s.SetNumber(3, 1, 42, L"0");
  s.SetDate(3, 2, 45292, L"dd.mm.yyyy");
  s.SetBold(5, 3, true);  // a formatted blank cell
  return s;
}

void ExpectSameCells(const Sheet &a, const Sheet &b) {
  ASSERT_EQ(a.RowCount(), b.RowCount());
  for (int r = 0; r < a.RowCount(); ++r) {
    const Row &ra = *a.FindRow(r), &rb = *b.FindRow(r);
    EXPECT_EQ(ra.OutlineLevel, rb.OutlineLevel) << "row " << r;
    EXPECT_EQ(ra.Hidden, rb.Hidden) << "row " << r;
    EXPECT_EQ(ra.Collapsed, rb.Collapsed) << "row " << r;
    const std::size_t n = std::max(ra.Cells.size(), rb.Cells.size());
    for (std::size_t c = 0; c < n; ++c) {
      const Cell *ca = a.FindCell(r, static_cast<int>(c)), *cb = b.FindCell(r, static_cast<int>(c));
      const Cell blank;
      if (!ca) ca = &blank;
      if (!cb) cb = &blank;
      SCOPED_TRACE(CellReference(r, static_cast<int>(c)));
      EXPECT_EQ(ca->Kind, cb->Kind);
      EXPECT_EQ(ca->Bold, cb->Bold);
      EXPECT_EQ(a.Format(ca->Format), b.Format(cb->Format));
      if (ca->Kind == CellKind::Text) EXPECT_EQ(a.String(ca->Text), b.String(cb->Text));
      if (ca->Kind == CellKind::Number || ca->Kind == CellKind::Date) EXPECT_EQ(ca->Number, cb->Number);
    }
  }
}

}  // namespace

TEST(Workbook, SheetRoundTripsThroughTheWorkbook) {
  const Sheet original = SampleSheet();
  const Sheet read = ReadWorkbook(WriteWorkbook(original));
  EXPECT_EQ(read.Name, L"Rapor");
  EXPECT_EQ(read.FrozenRows, 1);
  EXPECT_TRUE(read.SummaryRowsAbove);
  ASSERT_GE(read.ColumnWidths.size(), 3u);
  EXPECT_EQ(read.ColumnWidths[0], 12.5);
  EXPECT_EQ(read.ColumnWidths[2], 30);
  ExpectSameCells(original, read);
  EXPECT_EQ(read.TextOf(2, 0), L"  blanks kept\r\nsecond line  ");
}

TEST(Workbook, ReadSheetWritesTheSameWorkbookAgain) {
  const std::string first = WriteWorkbook(SampleSheet());
  EXPECT_EQ(WriteWorkbook(ReadWorkbook(first)), first);
}

TEST(Workbook, PackageHoldsEveryPartAsWellFormedXml) {
  const std::string bytes = WriteWorkbook(SampleSheet());
  ZipReader zip(bytes);
  const char *parts[] = {"[Content_Types].xml", "_rels/.rels", "docProps/core.xml", "docProps/app.xml",
                         "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml",
                         "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"};
  ASSERT_EQ(zip.Entries().size(), std::size(parts));
  for (const char *part : parts) {
    const std::string xml = zip.Read(part);
    XmlReader r(xml);
    EXPECT_NO_THROW(while (r.Next() != XmlReader::Node::End) {}) << part;
  }
  const std::string sheet = zip.Read("xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"),
            std::string::npos);
  EXPECT_NE(sheet.find("<row r=\"3\" outlineLevel=\"1\" hidden=\"1\">"), std::string::npos);
  EXPECT_NE(sheet.find("<dimension ref=\"A1:D6\"/>"), std::string::npos);
  const std::string styles = zip.Read("xl/styles.xml");
  EXPECT_NE(styles.find("formatCode=\"dd.mm.yyyy\""), std::string::npos);
  EXPECT_NE(styles.find("<font><b/>"), std::string::npos);
}

TEST(Workbook, NonFiniteNumbersAreWrittenAsEmptyCells) {
  Sheet s;
  s.SetNumber(0, 0, std::nan(""));
  s.SetNumber(0, 1, INFINITY, L"0.00");
  const Sheet read = ReadWorkbook(WriteWorkbook(s));
  ASSERT_NE(read.FindCell(0, 0), nullptr);
  EXPECT_TRUE(read.FindCell(0, 0)->IsBlank());
  ASSERT_NE(read.FindCell(0, 1), nullptr);
  EXPECT_EQ(read.FindCell(0, 1)->Kind, CellKind::Empty);
}

TEST(Workbook, NumberCellsHoldFifteenSignificantDigitsAndDatesEveryDigit) {
  struct Case {
    double value;
    const char *written;
  } cases[] = {{0.1 + 0.2, "0.3"}, {4445912.280000003, "4445912.28"}, {-1234.5, "-1234.5"}, {42, "42"},
               {123456789012345.6, "123456789012346"}, {123456789012345678.0, "1.23456789012346e+17"},
               {1e-7 / 3, "3.33333333333333e-08"},
               // fifteen digits of the largest doubles would pass them: these keep every digit
               {1.7976931348623157e308, "1.7976931348623157e+308"}, {-1.7976931348623157e308, "-1.7976931348623157e+308"}};
  Sheet s;
  int row = 0;
  for (const Case &c : cases) s.SetNumber(row++, 0, c.value, L"#,##0.00");
  const double dateTime = 45292.0 + 1.0 / 3 + 1e-9;  // 8:00 and a tenth of a millisecond
  s.SetDate(row, 0, dateTime, L"dd.mm.yyyy hh:mm:ss");
  const std::string bytes = WriteWorkbook(s);
  const std::string xml = ZipReader(bytes).Read("xl/worksheets/sheet1.xml");
  const Sheet read = ReadWorkbook(bytes);
  row = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_NE(xml.find("<v>" + std::string(c.written) + "</v>"), std::string::npos);
    ASSERT_NE(read.FindCell(row, 0), nullptr);
    EXPECT_EQ(read.FindCell(row++, 0)->Number, std::stod(c.written));
  }
  ASSERT_NE(read.FindCell(row, 0), nullptr);
  EXPECT_EQ(read.FindCell(row, 0)->Number, dateTime);
}

TEST(Workbook, WhatIsNoWorkbookIsRejected) {
  ZipWriter noWorkbook;
  noWorkbook.AddEntry("hello.txt", "hi");
  ZipWriter badXml;
  badXml.AddEntry("xl/workbook.xml", "<workbook><sheets>");
  const std::string cases[] = {"", "plain text", noWorkbook.Finish(), badXml.Finish()};
  for (const std::string &bytes : cases) EXPECT_THROW(ReadWorkbook(bytes), core::Exception);
}

// A workbook whose worksheet holds `content`.
std::string WorkbookOfSheet(const std::string &content) {
  ZipWriter zip;
  zip.AddEntry("xl/workbook.xml", "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>");
  zip.AddEntry("xl/_rels/workbook.xml.rels",
               "<Relationships><Relationship Id=\"rId1\" Type=\"t/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
               "</Relationships>");
  zip.AddEntry("xl/worksheets/sheet1.xml", "<worksheet>" + content + "</worksheet>");
  return zip.Finish();
}

std::string FrozenPane(const std::string &ySplit) {
  return "<sheetViews><sheetView><pane ySplit=\"" + ySplit + "\" state=\"frozen\"/></sheetView></sheetViews>";
}

TEST(Workbook, RowsAndFrozenPanesOutsideTheSheetAreRejected) {
  const std::string bad[] = {
      "<sheetData><row r=\"-2147483648\"/></sheetData>",
      "<sheetData><row r=\"0\"/></sheetData>",
      "<sheetData><row r=\"1048577\"/></sheetData>",
      "<sheetData><row r=\"2147483647\"/></sheetData>",
      "<sheetData><row r=\"1048576\"/><row/></sheetData>",
      FrozenPane("2147483647"),
      FrozenPane("-1"),
      FrozenPane("1048576"),
  };
  for (const std::string &content : bad) EXPECT_THROW(ReadWorkbook(WorkbookOfSheet(content)), core::Exception) << content;

  const Sheet last = ReadWorkbook(WorkbookOfSheet(FrozenPane("1048575") + "<sheetData><row r=\"1048576\"/></sheetData>"));
  EXPECT_EQ(last.FrozenRows, kMaxRows - 1);
  EXPECT_EQ(last.RowCount(), kMaxRows);
}

TEST(Sheet, FrozenPaneWidensUpToTheLastRow) {
  Sheet s;
  s.SetText(0, 0, L"Cari", true);
  s.FrozenRows = kMaxRows - 1;
  s.InsertRows(0, 3);  // the header step inserts its lines above a pane that covers the sheet
  EXPECT_EQ(s.FrozenRows, kMaxRows - 1);
  const Sheet back = ReadWorkbook(WriteWorkbook(s));
  EXPECT_EQ(back.FrozenRows, kMaxRows - 1);
  EXPECT_EQ(back.TextOf(3, 0), L"Cari");
}

TEST(Sheet, InsertRowsMovesRowsDown) {
  Sheet s = SampleSheet();
  s.InsertRows(0, 3);
  EXPECT_EQ(s.TextOf(3, 0), L"Cari");
  EXPECT_EQ(s.FrozenRows, 4);  // the frozen header row stays frozen
  s.InsertRows(6, 1);
  EXPECT_EQ(s.FrozenRows, 4);
  EXPECT_EQ(s.FindRow(6)->OutlineLevel, 0);
  EXPECT_TRUE(s.FindRow(4)->Collapsed);
  EXPECT_EQ(s.FindRow(5)->OutlineLevel, 1);
  EXPECT_EQ(s.FindRow(7)->OutlineLevel, 1);
  int first, last;
  ASSERT_TRUE(s.UsedRows(first, last));
  EXPECT_EQ(first, 3);
  EXPECT_EQ(last, 9);  // the bold blank cell counts as used
  EXPECT_THROW(s.InsertRows(0, kMaxRows), core::Exception);
}

TEST(Sheet, CellReferences) {
  struct Case { int row, column; const char *ref; };
  const Case cases[] = {{0, 0, "A1"}, {9, 25, "Z10"}, {0, 26, "AA1"}, {1, 701, "ZZ2"}, {0, 702, "AAA1"},
                        {kMaxRows - 1, kMaxColumns - 1, "XFD1048576"}};
  for (const Case &c : cases) {
    EXPECT_EQ(CellReference(c.row, c.column), c.ref);
    int r = -1, col = -1;
    EXPECT_TRUE(ParseCellReference(c.ref, r, col)) << c.ref;
    EXPECT_EQ(r, c.row);
    EXPECT_EQ(col, c.column);
  }
  int r, c;
  for (const char *bad : {"", "A", "1", "A0", "a1", "XFE1", "A1048577", "A1B"}) EXPECT_FALSE(ParseCellReference(bad, r, c)) << bad;
}

TEST(Sheet, DateSerials) {
  struct Case { double ole; bool ok; double serial; };
  const Case cases[] = {
      {45292, true, 45292},   // 1 January 2024: the same number
      {61, true, 61},         // 1 March 1900
      {60, true, 59},         // 28 February 1900: one less (the workbook counts a 29 February)
      {2, true, 1},           // 1 January 1900
      {1.5, false, 0},        // 31 December 1899
      {-1, false, 0},
      {2958465.9, true, 2958465.9},  // 31 December 9999
      {2958466, false, 0},
  };
  for (const Case &c : cases) {
    double serial = -7;
    EXPECT_EQ(ExcelSerial(c.ole, serial), c.ok) << c.ole;
    if (c.ok) EXPECT_EQ(serial, c.serial) << c.ole;
  }
}

TEST(Sheet, DateFormatsAreRecognised) {
  for (const wchar_t *f : {L"dd.mm.yyyy", L"dd.mm.yyyy hh:mm:ss", L"[h]:mm", L"mmm-yy", L"[Red]d/m"})
    EXPECT_TRUE(IsDateFormat(f)) << f;
  for (const wchar_t *f : {L"", L"#,##0.00", L"0", L"\"days\" 0", L"[Red]#,##0", L"0.00E+00", L"General"})
    EXPECT_FALSE(IsDateFormat(f)) << f;
}
