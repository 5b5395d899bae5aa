#include "core/layout/LayoutIni.h"

#include <gtest/gtest.h>

#include <string>

using core::IniDocument;
using namespace core::layout;

namespace {

std::string Utf8(const IniDocument &doc) { return doc.ToUtf8(); }

IniDocument Parse(const std::string &text) { return IniDocument::FromUtf8(text); }

ColumnLayout FullColumn(const std::wstring &name, int index) {
  ColumnLayout c;
  c.Name = name;
  c.SourceDPI = 96;
  c.FilterRowOperator = L"foEqual";
  c.GroupIndex = -1;
  c.IsChildInMergedGroup = false;
  c.Width = 120;
  c.AlignmentHorz = TAlignment::taRightJustify;
  c.Index = index;
  c.Visible = true;
  c.SortOrder = TcxDataSortOrder::soAscending;
  c.SortIndex = 0;
  c.WasVisibleBeforeGrouping = true;
  c.Expression = L"";
  return c;
}

ViewLayout FullView() {
  ViewLayout v;
  v.SourceDPI = 96;
  v.Footer = true;
  v.GroupByBox = true;
  v.GroupFooters = TcxGridGroupFootersMode::gfAlwaysVisible;
  v.NewItemRow = false;
  v.EditFormUseDefaultLayout = true;
  v.RowUseDefaultLayout = true;
  v.ColumnsQuickCustomizationSorted = false;
  v.Version = kTableViewVersion;
  v.ConditionalFormattingCount = 0;
  return v;
}

}  // namespace

TEST(LayoutIni, WritesSectionsKeysAndValueFormsOfTheStoredLayout) {
  ViewLayout view = FullView();
  view.Columns = {FullColumn(L"1", 1), FullColumn(L"0", 0)};
  view.Columns[0].Visible = false;
  view.Columns[0].SortOrder = TcxDataSortOrder::soNone;
  view.Columns[0].SortIndex = -1;
  view.Columns[0].AlignmentHorz = TAlignment::taLeftJustify;

  IniDocument doc;
  WriteViewLayout(doc, L"CariHr_Q", view);

  const std::string expected =
      "\xEF\xBB\xBF"
      "[Main]\r\nVersion=2\r\n\r\n"
      "[CariHr_Q: TcxGridTableView]\r\n=\r\nSourceDPI=96\r\nFooter=\"True\"\r\nGroupByBox=\"True\"\r\n"
      "GroupFooters=\"gfAlwaysVisible\"\r\nNewItemRow=\"False\"\r\nEditFormUseDefaultLayout=\"True\"\r\n"
      "RowUseDefaultLayout=\"True\"\r\nColumnsQuickCustomizationSorted=\"False\"\r\nVersion=1\r\n\r\n"
      // Column sections in the order of their Index, not of their names.
      "[CariHr_Q/0: TcxGridColumn]\r\n=\r\nSourceDPI=96\r\nFilterRowOperator=\"foEqual\"\r\nGroupIndex=-1\r\n"
      "IsChildInMergedGroup=\"False\"\r\nWidth=120\r\nAlignmentHorz=\"taRightJustify\"\r\nIndex=0\r\n"
      "Visible=\"True\"\r\nSortOrder=\"soAscending\"\r\nSortIndex=0\r\nWasVisibleBeforeGrouping=\"True\"\r\n"
      "Expression=\"\"\r\n\r\n"
      "[CariHr_Q/1: TcxGridColumn]\r\n=\r\nSourceDPI=96\r\nFilterRowOperator=\"foEqual\"\r\nGroupIndex=-1\r\n"
      "IsChildInMergedGroup=\"False\"\r\nWidth=120\r\nAlignmentHorz=\"taLeftJustify\"\r\nIndex=1\r\n"
      "Visible=\"False\"\r\nSortOrder=\"soNone\"\r\nSortIndex=-1\r\nWasVisibleBeforeGrouping=\"True\"\r\n"
      "Expression=\"\"\r\n\r\n"
      "[CariHr_Q/ConditionalFormattingProvider: TcxGridConditionalFormattingProvider]\r\n=\r\nCount=0\r\n\r\n";
  EXPECT_EQ(Utf8(doc), expected);
}

TEST(LayoutIni, WrittenLayoutReadsBackEqual) {
  ViewLayout view = FullView();
  view.GroupFooters = TcxGridGroupFootersMode::gfVisibleWhenExpanded;
  view.Columns = {FullColumn(L"0", 2), FullColumn(L"1", 0), FullColumn(L"2", 1)};
  view.Columns[1].GroupIndex = 0;
  view.Columns[1].SortOrder = TcxDataSortOrder::soDescending;
  view.Columns[2].AlignmentHorz = TAlignment::taCenter;
  view.Columns[2].Expression = L"say \"hi\"";
  view.Columns[2].Width = 7;

  IniDocument doc;
  WriteViewLayout(doc, L"V", view);
  const IniDocument reread = Parse(doc.ToUtf8());
  const ViewLayout back = ReadViewLayout(reread, L"V", {L"0", L"1", L"2"});

  EXPECT_EQ(reread.Read(kMainSection, L"Version", L""), L"2");
  EXPECT_EQ(back, view);
}

TEST(LayoutIni, ReadsAHandWrittenFileLeniently) {
  // Section names in another letter case, truth values and names in any case, quotes optional,
  // unknown keys and unreadable values ignored.
  const IniDocument doc = Parse(
      "[main]\r\nversion=2\r\n"
      "[cariHR_q: tcxgridtableview]\r\nfooter=false\r\nGroupByBox=\"TRUE\"\r\nGroupFooters=gfalwaysvisible\r\n"
      "NewItemRow=\"yes\"\r\nSomethingElse=1\r\n"
      "[CariHr_Q/3: TcxGridColumn]\r\nWidth=\"150\"\r\nVisible=\"false\"\r\nIndex= 2 \r\nSortOrder=\"soUpward\"\r\n"
      "GroupIndex=12abc\r\nSortIndex=99999999999\r\nAlignmentHorz=\"TARIGHTJUSTIFY\"\r\n");

  const ViewLayout view = ReadViewLayout(doc, L"CariHr_Q", {L"3"});
  EXPECT_EQ(view.Footer, false);
  EXPECT_EQ(view.GroupByBox, true);
  EXPECT_EQ(view.GroupFooters, TcxGridGroupFootersMode::gfAlwaysVisible);
  EXPECT_EQ(view.NewItemRow, std::nullopt);
  EXPECT_EQ(view.SourceDPI, std::nullopt);
  ASSERT_EQ(view.Columns.size(), 1u);
  const ColumnLayout &c = view.Columns[0];
  EXPECT_EQ(c.Width, 150);
  EXPECT_EQ(c.Visible, false);
  EXPECT_EQ(c.Index, 2);
  EXPECT_EQ(c.SortOrder, std::nullopt);
  EXPECT_EQ(c.GroupIndex, std::nullopt);
  EXPECT_EQ(c.SortIndex, std::nullopt);
  EXPECT_EQ(c.AlignmentHorz, TAlignment::taRightJustify);
  EXPECT_EQ(c.Expression, std::nullopt);
}

TEST(LayoutIni, ReadsOnlyTheNamedColumnsThatHaveASection) {
  const IniDocument doc = Parse(
      "[G/0: TcxGridColumn]\r\nWidth=10\r\n"
      "[G/1: TcxGridColumn]\r\nWidth=11\r\n"
      "[G/2: TcxGridColumn]\r\nWidth=12\r\n"
      "[H/5: TcxGridColumn]\r\nWidth=13\r\n");
  const ViewLayout view = ReadViewLayout(doc, L"G", {L"2", L"0", L"5", L"7"});
  ASSERT_EQ(view.Columns.size(), 2u);
  EXPECT_EQ(view.Columns[0].Name, L"2");
  EXPECT_EQ(view.Columns[0].Width, 12);
  EXPECT_EQ(view.Columns[1].Name, L"0");
  EXPECT_EQ(view.Columns[1].Width, 10);
  EXPECT_EQ(view.FindColumn(L"1"), nullptr);
  EXPECT_EQ(view.FindColumn(L"5"), nullptr);
}

TEST(LayoutIni, WritingKeepsOtherSectionsAndUpdatesExistingOnesInPlace) {
  IniDocument doc = Parse(
      "[GenelAyarlar]\r\nOndalikBasamak=2\r\n"
      "[G_Captions]\r\nCol_A=A\r\n"
      "[g/0: tcxgridcolumn]\r\nCustom=\"x\"\r\nWidth=50\r\n"
      "[G/9: TcxGridColumn]\r\nWidth=90\r\n");
  ViewLayout view;
  ColumnLayout column;
  column.Name = L"0";
  column.Width = 70;
  view.Columns = {column};
  WriteViewLayout(doc, L"G", view);

  EXPECT_EQ(doc.Read(L"GenelAyarlar", L"OndalikBasamak", L""), L"2");
  EXPECT_EQ(doc.Read(L"G_Captions", L"Col_A", L""), L"A");
  EXPECT_EQ(doc.Read(L"G/0: TcxGridColumn", L"Width", L""), L"70");
  EXPECT_EQ(doc.Read(L"G/0: TcxGridColumn", L"Custom", L""), L"\"x\"");
  // A column section that the view no longer has stays in the file.
  EXPECT_EQ(doc.Read(L"G/9: TcxGridColumn", L"Width", L""), L"90");
  const auto sections = doc.Sections();
  ASSERT_EQ(sections.size(), 7u);
  EXPECT_EQ(sections[0], L"GenelAyarlar");
  EXPECT_EQ(sections[4], L"Main");
}

TEST(LayoutIni, QuotedValues) {
  const struct {
    std::wstring text;
    std::wstring quoted;
  } cases[] = {
      {L"", L"\"\""},
      {L"soNone", L"\"soNone\""},
      {L"a\"b", L"\"a\"\"b\""},
      {L"two\r\nlines", L"\"two\r\nlines\""},
      {L"İşlem Türü", L"\"İşlem Türü\""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(QuoteValue(c.text), c.quoted);
    EXPECT_EQ(UnquoteValue(c.quoted), c.text);
  }
  EXPECT_EQ(UnquoteValue(L"bare"), L"bare");
  EXPECT_EQ(UnquoteValue(L"\"open"), L"open");
  EXPECT_EQ(UnquoteValue(L"\"a\" tail"), L"a");
}

TEST(LayoutIni, SectionNamesOfAView) {
  EXPECT_EQ(LayoutViewName(L""), L"DefaultGridSettings");
  EXPECT_EQ(LayoutViewName(L"StokHr_Q"), L"StokHr_Q");
  EXPECT_EQ(ViewSection(L"DefaultGridSettings"), L"DefaultGridSettings: TcxGridTableView");
  EXPECT_EQ(ColumnSection(L"CariHr_Q", L"10"), L"CariHr_Q/10: TcxGridColumn");
  EXPECT_EQ(ConditionalFormattingSection(L"T"),
            L"T/ConditionalFormattingProvider: TcxGridConditionalFormattingProvider");
}
