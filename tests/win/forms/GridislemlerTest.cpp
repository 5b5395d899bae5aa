// The summary-column operations on a library grid and the three list boxes of a form.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "grid/Gridislemler.h"
#include "win/forms/SummaryListsFixture.h"

namespace formstest {
namespace {

using Names = std::vector<std::wstring>;

TEST_F(SummaryListsTest, SutunBulComparesTheWholeNameExactly) {
  struct Case {
    const wchar_t *name;
    int column;  // -1: none
  };
  for (Case c : {Case{L"A", 0}, Case{L"C", 2}, Case{L"Idx_3", 3}, Case{L"a", -1}, Case{L"", -1}, Case{L"Col_A", -1},
                 Case{L"A ", -1}}) {
    EXPECT_EQ(SutunBul(view, c.name), c.column < 0 ? nullptr : view->Columns(c.column)) << c.name;
  }
  EXPECT_EQ(SutunBul(nullptr, L"A"), nullptr);
}

TEST_F(SummaryListsTest, OzetleriKaldirRemovesEveryItemLinkedToTheColumn) {
  core::DataSummary &s = view->DataController.Summary;
  s.FooterSummaryItems.Add(0, core::skSum, L",0.00");
  s.FooterSummaryItems.Add(1, core::skSum, L",0.00");
  s.FooterSummaryItems.Add(0, core::skCount, L",0");
  s.FooterSummaryItems.Add(0, core::skSum, L",0");
  s.DefaultGroupSummaryItems.Add(0, core::skSum, L",0.00");
  s.DefaultGroupSummaryItems.Add(2, core::skCount, L",0");
  OzetleriKaldir(view, view->Columns(0));
  EXPECT_EQ(Summaries(), (Names{L"F B sum ,0.00", L"G C count ,0"}));
  OzetleriKaldir(view, nullptr);
  OzetleriKaldir(nullptr, view->Columns(1));
  EXPECT_EQ(Summaries().size(), 2u);
}

TEST_F(SummaryListsTest, OzetEkleLeavesOnePairOfTheNewKind) {
  core::DataSummary &s = view->DataController.Summary;
  s.FooterSummaryItems.Add(0, core::skCount, L",0");
  s.DefaultGroupSummaryItems.Add(0, core::skCount, L",0");
  s.DefaultGroupSummaryItems.Add(0, core::skCount, L",0");
  s.FooterSummaryItems.Add(2, core::skSum, L",0.00");
  OzetEkle(view, view->Columns(0), core::skSum, L",0.000");
  EXPECT_EQ(Summaries(), (Names{L"F C sum ,0.00", L"F A sum ,0.000", L"G A sum ,0.000"}));
  EXPECT_EQ(s.FooterSummaryTexts(1), L"6,000");  // the grid's footer shows the new sum at once
}

// One move on lists filled as given; the lists and the grid's summaries afterwards.
struct MoveCase {
  const char *name;
  Names columns, summed, counted;
  int listWithSelection;  // 1, 2 or 3
  int selected;
  std::function<void(kit::TcxGrid *, kit::TListBox *, kit::TListBox *, kit::TListBox *)> move;
  Names columnsAfter, summedAfter, countedAfter;
  Names summaries;  // after the move
  bool noGrid = false;
};
void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }

void ToSummed(kit::TcxGrid *g, kit::TListBox *l1, kit::TListBox *l2, kit::TListBox *) {
  OzeteTasi(g, l1, l2, core::skSum, L",0.00");
}
void ToCounted(kit::TcxGrid *g, kit::TListBox *l1, kit::TListBox *, kit::TListBox *l3) {
  OzeteTasi(g, l1, l3, core::skCount, L",0");
}
void BackFromSummed(kit::TcxGrid *g, kit::TListBox *l1, kit::TListBox *l2, kit::TListBox *) { OzettenCikar(g, l1, l2); }
void SummedToCounted(kit::TcxGrid *g, kit::TListBox *, kit::TListBox *l2, kit::TListBox *l3) {
  OzetTuruDegistir(g, l2, l3, core::skCount, L",0");
}
void CountedToSummed(kit::TcxGrid *g, kit::TListBox *, kit::TListBox *l2, kit::TListBox *l3) {
  OzetTuruDegistir(g, l3, l2, core::skSum, L",0");
}

class Moves : public SummaryListsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, ChangeListsAndSummariesTogether) {
  const MoveCase &c = GetParam();
  Fill(list1, c.columns, c.listWithSelection == 1 ? c.selected : -1);
  Fill(list2, c.summed, c.listWithSelection == 2 ? c.selected : -1);
  Fill(list3, c.counted, c.listWithSelection == 3 ? c.selected : -1);
  // Column B is counted and C summed before every move.
  OzetEkle(view, view->Columns(1), core::skCount, L",0");
  OzetEkle(view, view->Columns(2), core::skSum, L",0.00");
  c.move(c.noGrid ? nullptr : grid, list1, list2, list3);
  EXPECT_EQ(Entries(list1), c.columnsAfter);
  EXPECT_EQ(Entries(list2), c.summedAfter);
  EXPECT_EQ(Entries(list3), c.countedAfter);
  EXPECT_EQ(Summaries(), c.summaries);
  EXPECT_FALSE(view->DataController.IsUpdating());
}

const Names kBefore{L"F B count ,0", L"F C sum ,0.00", L"G B count ,0", L"G C sum ,0.00"};

INSTANTIATE_TEST_SUITE_P(
    Cases, Moves,
    ::testing::Values(
        MoveCase{"AddToSummed", {L"A", L"Idx_3"}, {L"C"}, {L"B"}, 1, 0, ToSummed,
                 {L"Idx_3"}, {L"C", L"A"}, {L"B"},
                 {L"F B count ,0", L"F C sum ,0.00", L"F A sum ,0.00", L"G B count ,0", L"G C sum ,0.00", L"G A sum ,0.00"}},
        MoveCase{"AddToCounted", {L"A", L"Idx_3"}, {L"C"}, {L"B"}, 1, 1, ToCounted,
                 {L"A"}, {L"C"}, {L"B", L"Idx_3"},
                 {L"F B count ,0", L"F C sum ,0.00", L"F Idx_3 count ,0", L"G B count ,0", L"G C sum ,0.00", L"G Idx_3 count ,0"}},
        MoveCase{"AddWithoutSelection", {L"A"}, {L"C"}, {L"B"}, 1, -1, ToSummed, {L"A"}, {L"C"}, {L"B"}, kBefore},
        MoveCase{"AddWithoutGrid", {L"A"}, {L"C"}, {L"B"}, 1, 0, ToSummed, {L"A"}, {L"C"}, {L"B"}, kBefore, true},
        MoveCase{"AddNameWithoutColumn", {L"X", L"A"}, {L"C"}, {L"B"}, 1, 0, ToSummed,
                 {L"A"}, {L"C", L"X"}, {L"B"}, kBefore},
        MoveCase{"AddNameInOtherLetterCase", {L"a"}, {L"C"}, {L"B"}, 1, 0, ToSummed, {}, {L"C", L"a"}, {L"B"}, kBefore},
        MoveCase{"AddCountedColumnToSummed", {L"B"}, {L"C"}, {L"B"}, 1, 0, ToSummed,
                 {}, {L"C", L"B"}, {L"B"},
                 {L"F C sum ,0.00", L"F B sum ,0.00", L"G C sum ,0.00", L"G B sum ,0.00"}},
        MoveCase{"RemoveFromSummedToTheEnd", {L"Idx_3", L"A"}, {L"C"}, {L"B"}, 2, 0, BackFromSummed,
                 {L"Idx_3", L"A", L"C"}, {}, {L"B"}, {L"F B count ,0", L"G B count ,0"}},
        MoveCase{"RemoveWithoutSelection", {L"A"}, {L"C"}, {L"B"}, 2, -1, BackFromSummed, {L"A"}, {L"C"}, {L"B"}, kBefore},
        MoveCase{"SummedBecomesCounted", {L"A"}, {L"C"}, {L"B"}, 2, 0, SummedToCounted,
                 {L"A"}, {}, {L"B", L"C"},
                 {L"F B count ,0", L"F C count ,0", L"G B count ,0", L"G C count ,0"}},
        MoveCase{"CountedBecomesSummed", {L"A"}, {L"C"}, {L"B"}, 3, 0, CountedToSummed,
                 {L"A"}, {L"C", L"B"}, {},
                 {L"F C sum ,0.00", L"F B sum ,0", L"G C sum ,0.00", L"G B sum ,0"}},
        MoveCase{"SwitchWithoutSelection", {L"A"}, {L"C"}, {L"B"}, 3, -1, CountedToSummed, {L"A"}, {L"C"}, {L"B"},
                 kBefore}),
    [](const ::testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });

struct TransferCase {
  const char *name;
  const wchar_t *text;
  Names target, columnsLeft;
};
void PrintTo(const TransferCase &c, std::ostream *os) { *os << c.name; }

class Transfers : public SummaryListsTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(Transfers, SplitTheTextAndTakeTheNamesOutOfTheColumnList) {
  Fill(list1, {L"A", L"B", L"C", L"Idx_3", L"B,x"});
  Fill(list2, {L"old"});
  ListeyeAktar(list1, list2, GetParam().text);
  EXPECT_EQ(Entries(list2), GetParam().target);
  EXPECT_EQ(Entries(list1), GetParam().columnsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Transfers,
    ::testing::Values(TransferCase{"Empty", L"", {}, {L"A", L"B", L"C", L"Idx_3", L"B,x"}},
                      TransferCase{"TwoNames", L"C,A", {L"C", L"A"}, {L"B", L"Idx_3", L"B,x"}},
                      TransferCase{"AdjacentCommas", L"A,,C", {L"A", L"", L"C"}, {L"B", L"Idx_3", L"B,x"}},
                      TransferCase{"TrailingComma", L"A,", {L"A", L""}, {L"B", L"C", L"Idx_3", L"B,x"}},
                      TransferCase{"BlanksStay", L" A", {L" A"}, {L"A", L"B", L"C", L"Idx_3", L"B,x"}},
                      TransferCase{"OtherLetterCase", L"idx_3,a", {L"idx_3", L"a"}, {L"B", L"C", L"B,x"}},
                      TransferCase{"SameNameTwice", L"A,A", {L"A", L"A"}, {L"B", L"C", L"Idx_3", L"B,x"}},
                      TransferCase{"QuotedComma", L"\"B,x\",\"say \"\"C\"\"\"", {L"B,x", L"say \"C\""},
                                   {L"A", L"B", L"C", L"Idx_3"}},
                      TransferCase{"UnknownName", L"Z", {L"Z"}, {L"A", L"B", L"C", L"Idx_3", L"B,x"}}),
    [](const ::testing::TestParamInfo<TransferCase> &info) { return std::string(info.param.name); });

TEST_F(SummaryListsTest, ListsAreFilledFromTheColumnsAndTheSettingsFile) {
  eventstest::WriteSettingsFile({"[Ozet_Ayarlar]", "ToplanacakSutunlar=A,X,c", "SayilacakSutunlar=A,Idx_3",
                                 "[Baska_Ayarlar]", "ToplanacakSutunlar=B"});
  Fill(list2, {L"old"});
  SutunListeleriniDoldur(L"Ozet", view, form);
  // A is listed under both and leaves the column list once; X has no column; c matches C.
  EXPECT_EQ(Entries(list1), (Names{L"B"}));
  EXPECT_EQ(Entries(list2), (Names{L"A", L"X", L"c"}));
  EXPECT_EQ(Entries(list3), (Names{L"A", L"Idx_3"}));
  EXPECT_TRUE(Summaries().empty());  // the lists show the file, not the grid

  SutunListeleriniDoldur(L"Yok", view, form);  // no section: every column, empty summary lists
  EXPECT_EQ(Entries(list1), (Names{L"A", L"B", L"C", L"Idx_3"}));
  EXPECT_TRUE(Entries(list2).empty());
  EXPECT_TRUE(Entries(list3).empty());
}

TEST_F(SummaryListsTest, ListsStayAsTheyAreWhenTheFormLacksAListBox) {
  Fill(list1, {L"keep"});
  delete list3;
  SutunListeleriniDoldur(L"Ozet", view, form);
  EXPECT_EQ(Entries(list1), (Names{L"keep"}));
  SutunListeleriniDoldur(L"Ozet", view, nullptr);
}

}  // namespace
}  // namespace formstest
