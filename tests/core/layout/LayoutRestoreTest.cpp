#include "core/layout/LayoutRestore.h"

#include <gtest/gtest.h>

#include <climits>

using namespace core::layout;

namespace {

// A view as the grid describes it: columns "0".."n-1" at their creation positions, 100 pixels wide,
// left-aligned, visible, neither grouped nor sorted.
ViewLayout Present(int n) {
  ViewLayout v;
  v.SourceDPI = 96;
  v.Footer = false;
  v.GroupByBox = true;
  v.GroupFooters = TcxGridGroupFootersMode::gfInvisible;
  v.Version = kTableViewVersion;
  v.ConditionalFormattingCount = 0;
  for (int i = 0; i < n; ++i) {
    ColumnLayout c;
    c.Name = std::to_wstring(i);
    c.SourceDPI = 96;
    c.Width = 100;
    c.AlignmentHorz = TAlignment::taLeftJustify;
    c.Index = i;
    c.Visible = true;
    c.GroupIndex = -1;
    c.SortOrder = TcxDataSortOrder::soNone;
    c.SortIndex = -1;
    v.Columns.push_back(c);
  }
  return v;
}

ColumnLayout Stored(const std::wstring &name) {
  ColumnLayout c;
  c.Name = name;
  return c;
}

std::vector<int> Values(const ViewLayout &v, std::optional<int> ColumnLayout::*member) {
  std::vector<int> out;
  for (const ColumnLayout &c : v.Columns) out.push_back((c.*member).value_or(INT_MIN));
  return out;
}

}  // namespace

TEST(LayoutRestore, ChangesOnlyExistingColumnsAndNeverAddsOrRemovesOne) {
  ViewLayout stored;
  stored.Footer = true;
  ColumnLayout one = Stored(L"1");
  one.Width = 250;
  one.Visible = false;
  one.AlignmentHorz = TAlignment::taRightJustify;
  ColumnLayout ghost = Stored(L"7");  // no such column
  ghost.Width = 10;
  ghost.Index = 0;
  stored.Columns = {ghost, one};

  const ViewLayout result = RestoreLayout(Present(3), stored, 96);

  EXPECT_EQ(result.Footer, true);
  EXPECT_EQ(result.GroupByBox, true);  // not stored: as it was
  ASSERT_EQ(result.Columns.size(), 3u);
  EXPECT_EQ(result.Columns[0].Name, L"0");
  EXPECT_EQ(result.Columns[1].Name, L"1");
  EXPECT_EQ(result.Columns[2].Name, L"2");
  EXPECT_EQ(Values(result, &ColumnLayout::Width), (std::vector<int>{100, 250, 100}));
  EXPECT_EQ(Values(result, &ColumnLayout::Index), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(result.Columns[1].Visible, false);
  EXPECT_EQ(result.Columns[1].AlignmentHorz, TAlignment::taRightJustify);
  EXPECT_EQ(result.Columns[0].Visible, true);
}

TEST(LayoutRestore, PositionsStayAPermutation) {
  const struct {
    const char *what;
    std::vector<std::pair<std::wstring, int>> storedIndex;
    std::vector<int> expected;  // Index of columns "0".."3"
  } cases[] = {
      {"full reorder", {{L"0", 3}, {L"1", 2}, {L"2", 1}, {L"3", 0}}, {3, 2, 1, 0}},
      {"first column moved to the end", {{L"0", 3}, {L"1", 0}, {L"2", 1}, {L"3", 2}}, {3, 0, 1, 2}},
      // Only column 3 stored at 0: it goes first, the others keep their order behind it.
      {"one column stored", {{L"3", 0}}, {1, 2, 3, 0}},
      {"repeated positions keep the present order", {{L"0", 1}, {L"1", 1}, {L"2", 0}, {L"3", 0}}, {2, 3, 0, 1}},
      {"positions beyond the count", {{L"0", 80}, {L"1", 40}, {L"2", 60}, {L"3", 20}}, {3, 1, 2, 0}},
      {"negative position is ignored", {{L"0", -5}, {L"3", 0}}, {1, 2, 3, 0}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ViewLayout stored;
    for (const auto &[name, index] : c.storedIndex) {
      ColumnLayout s = Stored(name);
      s.Index = index;
      stored.Columns.push_back(s);
    }
    EXPECT_EQ(Values(RestoreLayout(Present(4), stored, 96), &ColumnLayout::Index), c.expected);
  }
}

TEST(LayoutRestore, GroupingAndSortingAreRenumberedWithoutGaps) {
  ViewLayout stored;
  // Group levels 1 and 3 of a file whose level-0 and level-2 columns no longer exist.
  ColumnLayout a = Stored(L"0");
  a.GroupIndex = 3;
  ColumnLayout b = Stored(L"2");
  b.GroupIndex = 1;
  // Sorted columns with sort positions 5 and (none), and an unsorted column with a stale sort position.
  ColumnLayout c = Stored(L"1");
  c.SortOrder = TcxDataSortOrder::soDescending;
  c.SortIndex = 5;
  ColumnLayout d = Stored(L"3");
  d.SortOrder = TcxDataSortOrder::soAscending;
  stored.Columns = {a, b, c, d};
  stored.Columns[0].SortOrder = TcxDataSortOrder::soNone;
  stored.Columns[0].SortIndex = 2;

  const ViewLayout result = RestoreLayout(Present(4), stored, 96);
  EXPECT_EQ(Values(result, &ColumnLayout::GroupIndex), (std::vector<int>{1, -1, 0, -1}));
  EXPECT_EQ(Values(result, &ColumnLayout::SortIndex), (std::vector<int>{-1, 0, -1, 1}));
  EXPECT_EQ(result.Columns[1].SortOrder, TcxDataSortOrder::soDescending);
}

TEST(LayoutRestore, WidthsFollowTheScreenResolution) {
  ViewLayout stored;
  stored.SourceDPI = 120;
  ColumnLayout ownDpi = Stored(L"0");
  ownDpi.SourceDPI = 96;
  ownDpi.Width = 100;
  ColumnLayout viewDpi = Stored(L"1");
  viewDpi.Width = 100;
  ColumnLayout negative = Stored(L"2");
  negative.Width = -40;
  stored.Columns = {ownDpi, viewDpi, negative};

  const ViewLayout at144 = RestoreLayout(Present(3), stored, 144);
  EXPECT_EQ(Values(at144, &ColumnLayout::Width), (std::vector<int>{150, 120, 100}));
  EXPECT_EQ(Values(at144, &ColumnLayout::SourceDPI), (std::vector<int>{144, 144, 144}));
  EXPECT_EQ(at144.SourceDPI, 144);

  stored.SourceDPI.reset();
  const ViewLayout unknownDpi = RestoreLayout(Present(3), stored, 0);  // both count as 96
  EXPECT_EQ(Values(unknownDpi, &ColumnLayout::Width), (std::vector<int>{100, 100, 100}));
}

TEST(LayoutRestore, ScaleToDpi) {
  const struct {
    int value, from, to, expected;
  } cases[] = {
      {100, 96, 96, 100}, {100, 96, 144, 150}, {75, 96, 120, 94},  // 93.75 rounds up
      {150, 144, 96, 100}, {-10, 96, 144, -15}, {100, 0, 96, 100},
      {100, -3, 192, 200}, {INT_MAX, 96, 192, INT_MAX}, {INT_MIN, 96, 192, INT_MIN},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ScaleToDpi(c.value, c.from, c.to), c.expected) << c.value << " " << c.from << " " << c.to;
  }
}

TEST(LayoutRestore, NothingStoredChangesNothing) {
  const ViewLayout present = Present(3);
  const ViewLayout result = RestoreLayout(present, ViewLayout{}, 96);
  EXPECT_EQ(Values(result, &ColumnLayout::Index), Values(present, &ColumnLayout::Index));
  EXPECT_EQ(Values(result, &ColumnLayout::Width), Values(present, &ColumnLayout::Width));
  EXPECT_EQ(result.Footer, present.Footer);
  EXPECT_EQ(result.GroupFooters, present.GroupFooters);
}
