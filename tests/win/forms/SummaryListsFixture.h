// A library grid with the columns A, B, C and one without field name ("Col_Idx_3"), a few records, and
// a form holding the three list boxes of the summary lists (no windows needed).
#pragma once
#include <string>
#include <vector>

#include "kit/forms/ListBox.h"
#include "win/events/EventsFixture.h"
#include "win/forms/FormKitFixture.h"

namespace formstest {

class SummaryListsTest : public eventstest::EventsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Fills a list box; selected is the index to select (-1: none).
  static void Fill(kit::TListBox *list, const std::vector<std::wstring> &entries, int selected = -1);
  // The view's summaries as "F A sum ,0.00" (footer) and "G A count ,0" (default group item, position
  // spGroup; any other position is written out), in collection order, footer items first.
  std::vector<std::wstring> Summaries() const;

  TTestForm *form = nullptr;
  kit::TListBox *list1 = nullptr, *list2 = nullptr, *list3 = nullptr;
};

}  // namespace formstest
