// What cells and group rows show for values, and the order of texts in the user's language.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "core/data/NumberFormat.h"
#include "core/data/ValueText.h"
#include "kit/grid/CellText.h"

namespace gridtest {
namespace {

using core::Variant;

class CellTexts : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    AddColumns();
  }
  std::wstring Num(const wchar_t *format, double v) {
    const core::DataLocale &l = view->DataController.Locale();
    return core::FormatNumber(v, format, {l.DecimalSeparator, l.ThousandSeparator});
  }
};

TEST_F(CellTexts, ValuesShowByTheirColumnsEditorAndFormat) {
  const wchar_t dec = view->DataController.Locale().DecimalSeparator;
  const double serial = core::EncodeDate(2024, 3, 5);
  struct Case {
    kit::TcxGridColumn *column;
    Variant value;
    std::wstring expected;
  };
  const Case cases[] = {
      {name, Variant(), L""},
      {name, Variant::Str(L"  abc "), L"  abc "},
      {name, Variant::Int(-42), L"-42"},
      {name, Variant::Dbl(2.25), std::wstring(L"2") + dec + L"25"},
      {amount, Variant::Dbl(1234.5), Num(L",0.00", 1234.5)},
      {amount, Variant::Int(7), Num(L",0.00", 7)},
      {day, Variant::Date(serial), L"05.03.2024"},
      {day, Variant::Date(serial + 0.5), L"05.03.2024 12:00:00"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(view->DisplayText(*c.column, c.value), c.expected) << c.expected;
  amount->Properties.DisplayFormat = L"0.0";
  EXPECT_EQ(view->DisplayText(*amount, Variant::Dbl(2.26)), std::wstring(L"2") + dec + L"3");
}

TEST_F(CellTexts, GroupValuesFollowTheColumnsDateGrouping) {
  const double at = core::EncodeDate(2024, 1, 31) + 0.25;
  struct Case {
    kit::TcxDataDateTimeGrouping grouping;
    std::wstring expected;
  };
  SYSTEMTIME st{};
  st.wYear = 2024;
  st.wMonth = 1;
  st.wDay = 1;
  wchar_t month[64];
  GetDateFormatW(LOCALE_USER_DEFAULT, 0, &st, L"MMMM yyyy", month, 64);
  const Case cases[] = {
      {kit::dtgByDate, L"31.01.2024"},
      {kit::dtgByMonth, month},
      {kit::dtgByYear, L"2024"},
      {kit::dtgDefault, L"31.01.2024 06:00:00"},
  };
  const core::DataLocale &locale = view->DataController.Locale();
  for (const Case &c : cases) {
    day->SetDateTimeGrouping(c.grouping);
    EXPECT_EQ(kit::GroupValueText(*day, Variant::Date(at), locale), c.expected) << c.grouping;
  }
  EXPECT_EQ(kit::GroupValueText(*city, Variant::Str(L"Bursa"), locale), L"Bursa");
}

TEST_F(CellTexts, TextsSortInTheUsersLanguageAndOnlyCaseSharesAGroup) {
  const wchar_t *texts[] = {L"Zonguldak", L"\u00c7orum", L"co-op", L"Ankara", L"coop", L"ANKARA", L"\u00e7orum"};
  auto &dc = view->DataController;
  dc.BeginUpdate();
  dc.SetRecordCount(static_cast<int>(std::size(texts)));
  for (int i = 0; i < dc.RecordCount(); ++i) dc.SetValue(i, 1, Variant::Str(texts[i]));
  dc.EndUpdate();
  city->SetGroupIndex(0);
  struct Group {
    std::wstring value;
    int records;
  };
  std::vector<Group> groups;
  for (int r = 0; r < dc.RowCount(); ++r) {
    int g = dc.Row(r).DataGroupIndex;
    groups.push_back({dc.Groups.GroupValue(g).AsText(), dc.Groups.RecordCount(g)});
  }
  // Ç sorts with C (or right after it), not after Z; a hyphen keeps "co-op" apart from "coop";
  // texts differing in letter case only share a group.
  ASSERT_EQ(groups.size(), 5u);
  EXPECT_EQ(groups[0].records, 2);  // Ankara, ANKARA
  EXPECT_EQ(groups[1].value, L"co-op");
  EXPECT_EQ(groups[2].value, L"coop");
  EXPECT_EQ(groups[3].records, 2);  // Çorum, çorum
  EXPECT_EQ(groups[4].value, L"Zonguldak");
}

}  // namespace
}  // namespace gridtest
