#include "win/forms/SummaryListsFixture.h"

#include "grid/GridAyarlari.h"

namespace formstest {

void SummaryListsTest::SetUp() {
  EventsTest::SetUp();
  CreateGrid(L"Ozet");
  AddColumn(L"A", L"A", kit::TcxIntegerValueType);
  AddColumn(L"B", L"B");
  AddColumn(L"C", L"C", kit::TcxIntegerValueType);
  AddColumn(L"Idx_3", L"");
  using core::Variant;
  Load({{Variant::Int(1), Variant::Str(L"x"), Variant::Int(10), Variant()},
        {Variant::Int(2), Variant::Str(L"y"), Variant::Int(20), Variant()},
        {Variant::Int(3), Variant::Str(L"z"), Variant::Int(30), Variant()}});
  form = new TTestForm;
  for (const wchar_t *name : {L"ListBox1", L"ListBox2", L"ListBox3"}) {
    auto *list = new kit::TListBox(form);
    list->SetName(name);
    list->SetParent(form);
  }
  list1 = form->Find<kit::TListBox>(L"ListBox1");
  list2 = form->Find<kit::TListBox>(L"ListBox2");
  list3 = form->Find<kit::TListBox>(L"ListBox3");
}

void SummaryListsTest::TearDown() {
  delete form;
  EventsTest::TearDown();
  GridAyarHaritasi.clear();
}

void SummaryListsTest::Fill(kit::TListBox *list, const std::vector<std::wstring> &entries, int selected) {
  list->Clear();
  for (const std::wstring &e : entries) list->Add(e);
  list->SetItemIndex(selected);
}

std::vector<std::wstring> SummaryListsTest::Summaries() const {
  std::vector<std::wstring> v;
  auto kind = [](core::TcxSummaryKind k) -> std::wstring {
    switch (k) {
      case core::skSum: return L"sum";
      case core::skCount: return L"count";
      default: return L"kind" + std::to_wstring(static_cast<int>(k));
    }
  };
  auto column = [this](int item) -> std::wstring {
    kit::TcxGridColumn *c = view->ColumnOfItem(item);
    return c ? c->Name().substr(4) : L"?";
  };
  const core::DataSummary &s = view->DataController.Summary;
  for (int i = 0; i < s.FooterSummaryItems.Count(); ++i) {
    const core::TcxDataSummaryItem *it = s.FooterSummaryItems.Items(i);
    v.push_back(L"F " + column(it->ItemIndex) + L" " + kind(it->Kind) + L" " + it->Format);
  }
  for (int i = 0; i < s.DefaultGroupSummaryItems.Count(); ++i) {
    const core::TcxDataSummaryItem *it = s.DefaultGroupSummaryItems.Items(i);
    v.push_back(L"G " + column(it->ItemIndex) + L" " + kind(it->Kind) + L" " + it->Format +
                (it->Position == core::spGroup ? L"" : L" footer"));
  }
  return v;
}

}  // namespace formstest
