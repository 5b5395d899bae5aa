// The table view's layout store: StoreToIniFile writes the view and its columns in the layout
// sections, RestoreFromIniFile brings them back onto the columns that exist.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "support/Sandbox.h"

namespace gridtest {
namespace {

class LayoutStore : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    AddColumns();
    Fill(20);
    file = sandbox::Path(L"layout.ini");
  }
  std::wstring file;
};

struct ColumnState {
  int index, width, groupIndex, sortIndex;
  bool visible;
  kit::TcxDataSortOrder sortOrder;
  kit::TAlignment alignment;
  bool operator==(const ColumnState &) const = default;
};

ColumnState StateOf(const kit::TcxGridColumn *c) {
  return {c->Index(), c->Width(), c->GroupIndex(), c->SortIndex(), c->Visible(), c->SortOrder(),
          c->Properties.Alignment.Horz};
}

TEST_F(LayoutStore, StoredLayoutRestoresOntoAFreshGridOfTheSameColumns) {
  sandbox::WriteFileBytes(file, "\xEF\xBB\xBF[GenelAyarlar]\r\nTarihGruplamaTuru=Ay\r\n");
  view->OptionsView.Footer = true;
  view->OptionsView.GroupFooters = kit::gfAlwaysVisible;
  view->OptionsView.GroupByBox = false;
  day->SetIndex(0);
  name->SetWidth(210);
  city->SetGroupIndex(0);
  city->SetSortOrder(kit::soDescending);
  amount->SetSortOrder(kit::soDescending);
  name->SetSortOrder(kit::soAscending);
  day->SetVisible(false);
  name->Properties.Alignment.Horz = kit::taCenter;
  view->StoreToIniFile(file, L"Cari");

  std::string text = sandbox::ReadFileBytes(file);
  for (const char *line : {"[GenelAyarlar]\r\nTarihGruplamaTuru=Ay", "[Main]\r\nVersion=2", "[Cari: TcxGridTableView]\r\n=\r\n",
                           "Footer=\"True\"", "GroupByBox=\"False\"", "GroupFooters=\"gfAlwaysVisible\"",
                           "[Cari/0: TcxGridColumn]", "Width=210", "AlignmentHorz=\"taCenter\"",
                           "[Cari/3: TcxGridColumn]", "Visible=\"False\"", "SortOrder=\"soDescending\""})
    EXPECT_NE(text.find(line), std::string::npos) << line;

  std::vector<ColumnState> expected;
  for (auto *c : {name, city, amount, day}) expected.push_back(StateOf(c));

  // A second grid with the same columns, as a new load builds it.
  TearDown();
  SetUp();
  view->RestoreFromIniFile(file, L"Cari");
  EXPECT_TRUE(view->OptionsView.Footer);
  EXPECT_FALSE(view->OptionsView.GroupByBox);
  EXPECT_EQ(view->OptionsView.GroupFooters, kit::gfAlwaysVisible);
  std::vector<ColumnState> restored;
  for (auto *c : {name, city, amount, day}) restored.push_back(StateOf(c));
  EXPECT_EQ(restored, expected);
  EXPECT_EQ(view->DataController.Row(0).Kind, core::RowKind::Group);
}

TEST_F(LayoutStore, AHandWrittenLayoutChangesOnlyTheColumnsThatExist) {
  // No byte-order mark: read in the ANSI code page. Column 7 does not exist; column 2 is stored
  // at 192 dots per inch.
  sandbox::WriteFileBytes(file,
                          "[Main]\r\nVersion=2\r\n\r\n"
                          "[Q: TcxGridTableView]\r\n=\r\nSourceDPI=96\r\nFooter=\"True\"\r\n\r\n"
                          "[Q/1: TcxGridColumn]\r\n=\r\nWidth=80\r\nIndex=2\r\nGroupIndex=0\r\nVisible=\"False\"\r\n\r\n"
                          "[Q/2: TcxGridColumn]\r\nSourceDPI=192\r\nWidth=300\r\nIndex=0\r\nSortOrder=\"soDescending\"\r\n"
                          "SortIndex=0\r\nAlignmentHorz=\"taLeftJustify\"\r\n\r\n"
                          "[Q/7: TcxGridColumn]\r\nWidth=999\r\nIndex=0\r\n");
  view->RestoreFromIniFile(file, L"Q");
  EXPECT_EQ(view->ColumnCount(), 4);
  EXPECT_TRUE(view->OptionsView.Footer);
  EXPECT_EQ(amount->Index(), 0);
  EXPECT_EQ(amount->Width(), 150);
  EXPECT_EQ(amount->SortOrder(), kit::soDescending);
  EXPECT_EQ(amount->Properties.Alignment.Horz, kit::taLeftJustify);
  EXPECT_EQ(city->Width(), 80);
  EXPECT_EQ(city->GroupIndex(), 0);
  EXPECT_FALSE(city->Visible());
  EXPECT_EQ(name->Width(), 140);  // not in the file: as it was
  EXPECT_TRUE(day->Visible());
  std::vector<int> positions;
  for (auto *c : {name, city, amount, day}) positions.push_back(c->Index());
  std::sort(positions.begin(), positions.end());
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(LayoutStore, RestoringFromAMissingFileOrAnotherViewChangesNothing) {
  view->RestoreFromIniFile(sandbox::Path(L"none.ini"), L"Q");
  EXPECT_FALSE(sandbox::FileExists(sandbox::Path(L"none.ini")));
  view->StoreToIniFile(file, L"Other");
  name->SetWidth(50);
  view->RestoreFromIniFile(file, L"Q");
  EXPECT_EQ(name->Width(), 50);
  view->RestoreFromIniFile(file, L"");  // the default view name: nothing stored under it either
  EXPECT_EQ(name->Width(), 50);
  view->RestoreFromIniFile(file, L"Other");
  EXPECT_EQ(name->Width(), 140);
}

}  // namespace
}  // namespace gridtest
