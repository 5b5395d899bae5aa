// A grid made by the library's grid creation, with a chart control and a form holding the two lists
// the chart builder refills ("ListBox2" summed, "ListBox3" counted).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/chart/ChartControl.h"
#include "kit/forms/ListBox.h"
#include "win/events/EventsFixture.h"

namespace charttest {

class BuilderTest : public eventstest::EventsTest {
 protected:
  void SetUp() override;

  // Columns "Col_Sehir" (text), "Col_Ay" (text), "Col_Tutar" (float) and "Col_Adet" (integer).
  void SalesColumns();
  // A default group summary item (with its footer item, as the forms add them).
  kit::TcxDataSummaryItem *GroupSummary(int itemIndex, kit::TcxSummaryKind kind);
  void NoGroupSummaries();  // deletes every default group summary item
  void GroupBy(std::initializer_list<kit::TcxGridColumn *> columns);

  static std::vector<std::wstring> Entries(const kit::TListBox &list);
  std::vector<std::wstring> Arguments(int series = 0) const;
  std::vector<double> Values(int series = 0) const;

  std::unique_ptr<kit::TComponent> form;
  kit::TListBox *summed = nullptr, *counted = nullptr;
  kit::TdxChartControl chart;
  kit::TcxGridColumn *sehir = nullptr, *ay = nullptr, *tutar = nullptr, *adet = nullptr;
};

}  // namespace charttest
