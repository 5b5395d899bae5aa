// The chart form end to end: opened by the "Grafik" menu command on a grid, driven by clicks on its
// buttons and its chooser while it is shown modally, closed with its close box.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "commands/GrafikFormu.h"
#include "commands/PopupMenu.h"
#include "grid/GridOlaylari.h"
#include "grid/GridSutunlari.h"
#include "grid/GridTanimlar.h"
#include "kit/Screen.h"
#include "kit/chart/ChartLayout.h"
#include "kit/menu/BarItems.h"
#include "support/Sandbox.h"
#include "support/ScriptedDialogs.h"
#include "win/chart/BuilderFixture.h"
#include "win/chart/ChartPictures.h"
#include "win/events/RealInput.h"
#include "win/forms/FormKitFixture.h"
#include "win/lifecycle/SameAddress.h"

namespace {

using core::Variant;
using V = std::vector<std::wstring>;

// Modal forms take the activation and the focus of the one shared display: these tests run beside the
// real-input ones, one at a time (see tests/win/CMakeLists.txt).
class GrafikFormuTest : public charttest::BuilderTest {
 protected:
  realinput::InputLock inputLock_;
  void SetUp() override {
    BuilderTest::SetUp();
    CreateGrid(L"Satislar");
    SalesColumns();
    Load({
        {Variant::Str(L"Ankara"), Variant::Str(L"Ocak"), Variant::Dbl(10), Variant::Int(1)},
        {Variant::Str(L"Ankara"), Variant::Str(L"Şubat"), Variant::Dbl(5), Variant::Int(2)},
        {Variant::Str(L"İzmir"), Variant::Str(L"Ocak"), Variant::Dbl(7), Variant::Int(3)},
    });
  }

  // Clicks the menu button of that caption; while the form is shown, drive runs on it, then the
  // form is closed with its close box. Returns how often a form was shown.
  int Open(const std::wstring &caption, const std::function<void(TForm3 &)> &drive) {
    kit::TdxBarButton button;
    button.Caption = caption;
    return Open(button, drive);
  }
  int Open(kit::TdxBarItem &item, const std::function<void(TForm3 &)> &drive) {
    return Shown([&] {
      TGridEvents events;
      events.GrafikClick(&item);
    }, drive);
  }
  // Runs click; while a form is shown, drive runs on it, then the form is closed.
  int Shown(const std::function<void()> &click, const std::function<void(TForm3 &)> &drive) {
    int shown = 0;
    kit::ScopedModalHook hook([&](kit::TForm &form) {
      ++shown;
      auto *form3 = dynamic_cast<TForm3 *>(&form);
      EXPECT_NE(form3, nullptr);
      if (form3 && drive) drive(*form3);
      PostMessageW(form.Handle(), WM_CLOSE, 0, 0);
    });
    click();
    EXPECT_EQ(kit::Screen().CustomFormCount(), 0) << "the form is freed when it closes";
    return shown;
  }

  static void Select(kit::TListBox *list, const std::wstring &entry) {
    for (int i = 0; i < list->Count(); ++i)
      if (list->Items(i) == entry) return formstest::UserSelectsInList(list->Handle(), i);
    ADD_FAILURE() << "no entry " << std::string(entry.begin(), entry.end());
  }
  // The (kind, format) of the footer and default group summaries linked to a column.
  std::vector<std::pair<kit::TcxSummaryKind, std::wstring>> Summaries(const kit::TcxGridColumn *column) const {
    std::vector<std::pair<kit::TcxSummaryKind, std::wstring>> out;
    const core::DataSummary &s = view->DataController.Summary;
    for (const core::TcxDataSummaryItems *items : {&s.FooterSummaryItems, &s.DefaultGroupSummaryItems})
      for (int i = 0; i < items->Count(); ++i)
        if (items->Items(i)->ItemIndex == column->ItemIndex()) out.emplace_back(items->Items(i)->Kind, items->Items(i)->Format);
    return out;
  }
  static std::vector<std::wstring> Captions(const kit::TdxChartControl &c) {
    std::vector<std::wstring> out;
    const kit::TdxChartCustomDiagram *d = c.Diagrams(0);
    for (int i = 0; d && i < d->SeriesCount(); ++i) out.push_back(d->Series(i)->Caption());
    return out;
  }
};

TEST_F(GrafikFormuTest, EachChartButtonOpensTheFormOnItsTypeWithItsChart) {
  GroupBy({sehir});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  struct Case {
    const wchar_t *caption;
    int item;
    kit::TdxChartDiagramKind kind;
    kit::TdxChartSeriesViewClass view;
  };
  const Case cases[] = {
      {L"Bar Grafik", 0, kit::TdxChartDiagramKind::XY, kit::TdxChartXYSeriesBarView},
      {L"Çizgi Grafik", 1, kit::TdxChartDiagramKind::XY, kit::TdxChartXYSeriesLineView},
      {L"Simit Grafik", 2, kit::TdxChartDiagramKind::Simple, kit::TdxChartSimpleSeriesDoughnutView},
      {L"Pasta Grafik", 3, kit::TdxChartDiagramKind::Simple, kit::TdxChartSimpleSeriesPieView},
      {L"pasta grafik", -1, kit::TdxChartDiagramKind::XY, kit::TdxChartXYSeriesBarView},
  };
  for (const Case &c : cases) {
    const int shown = Open(c.caption, [&](TForm3 &form) {
      EXPECT_EQ(form.dxImageComboBox1->ItemIndex(), c.item) << c.caption;
      EXPECT_EQ(form.Position, kit::poOwnerFormCenter);
      const kit::TdxChartControl &chart = *form.dxChartControl1;
      ASSERT_EQ(chart.DiagramCount(), 1);
      EXPECT_EQ(chart.Diagrams(0)->Kind(), c.kind) << c.caption;
      ASSERT_EQ(chart.Diagrams(0)->SeriesCount(), 1);
      EXPECT_EQ(chart.Diagrams(0)->Series(0)->ViewClass(), c.view) << c.caption;
      EXPECT_EQ(chart.Diagrams(0)->Series(0)->Points.Count(), 2);
      EXPECT_EQ(Entries(*form.ListBox2), (V{L"Tutar"}));
      EXPECT_EQ(Entries(*form.ListBox1), (V{L"Sehir", L"Ay", L"Tutar", L"Adet"})) << "filled from the settings file";
      // The form as the user sees it: caption, size, the chart filling the right side.
      wchar_t title[64] = {};
      GetWindowTextW(form.Handle(), title, 64);
      EXPECT_STREQ(title, L"Grafik Gösterim");
      EXPECT_EQ(form.ClientWidth(), 1111);
      EXPECT_EQ(chart.Left(), 227);
      EXPECT_EQ(chart.Width(), 884);
      EXPECT_EQ(chart.Height(), 574);
      if (c.item >= 0 && !charttest::ShotFolder().empty()) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        charttest::ShootWindow(form.Handle(), (L"chart-form-" + std::to_wstring(c.item)).c_str());
      }
    });
    EXPECT_EQ(shown, 1) << c.caption;
  }
}

// The grid's own popup menu: its four chart buttons open the form, the "Grafik" item itself does not.
// From a host window in the lower right corner, the form (centred on it, wider and taller than it)
// is moved up and left until it lies wholly on the screen.
TEST_F(GrafikFormuTest, OpenedFromAHostAtTheLowerRightTheFormLiesOnTheWorkArea) {
  formstest::MoveToLowerRight(host);
  RECT form{};
  EXPECT_EQ(Open(L"Bar Grafik", [&](TForm3 &f) { GetWindowRect(f.Handle(), &form); }), 1);
  EXPECT_TRUE(formstest::LiesInside(form, formstest::MonitorWorkArea(host)));
}

TEST_F(GrafikFormuTest, TheMenusChartButtonsOpenTheForm) {
  GroupBy({sehir});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  ASSERT_NE(RadyalMenu, nullptr);
  kit::TdxBarItem *grafik = nullptr;
  for (kit::TdxBarItem *top : RadyalMenu->ItemLinks)
    if (top->Caption == L"Grafik") grafik = top;
  ASSERT_NE(grafik, nullptr);
  auto item = [grafik](const std::wstring &caption) {
    for (kit::TdxBarItem *button : static_cast<kit::TdxBarSubItem *>(grafik)->ItemLinks)
      if (button->Caption == caption) return button;
    return static_cast<kit::TdxBarItem *>(nullptr);
  };
  for (const wchar_t *caption : {L"Bar Grafik", L"Çizgi Grafik", L"Pasta Grafik", L"Simit Grafik"}) {
    kit::TdxBarItem *button = item(caption);
    ASSERT_NE(button, nullptr) << "a chart button is missing from the menu";
    EXPECT_EQ(Shown([&] { button->Click(); },
                    [&](TForm3 &form) { EXPECT_EQ(form.dxImageComboBox1->Text(), caption); }),
              1);
  }
  EXPECT_EQ(Shown([&] { grafik->Click(); }, nullptr), 0);
}

TEST_F(GrafikFormuTest, EscClosesTheForm) {
  GroupBy({sehir});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  bool closed = false;
  EXPECT_EQ(Open(L"Bar Grafik",
                 [&](TForm3 &form) {
                   // The key as the keyboard gives it to the focused control, through the form's own loop.
                   HWND focus = GetFocus();
                   ASSERT_TRUE(focus && (focus == form.Handle() || IsChild(form.Handle(), focus)));
                   PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 1);
                   PostMessageW(focus, WM_KEYUP, VK_ESCAPE, 1 | (3u << 30));
                   MSG msg;
                   while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                     if (!IsDialogMessageW(form.Handle(), &msg)) {
                       TranslateMessage(&msg);
                       DispatchMessageW(&msg);
                     }
                   closed = form.ModalResult == kit::mrCancel;
                 }),
            1);
  EXPECT_TRUE(closed) << "Esc ends the form as its close box does";
}

TEST_F(GrafikFormuTest, NoFormWithoutAChartButtonOrATargetGrid) {
  kit::TdxBarSubItem subItem;
  subItem.Caption = L"Grafik";
  EXPECT_EQ(Open(subItem, nullptr), 0) << "the sub-item itself opens nothing";
  kit::TdxBarItem plain;
  plain.Caption = L"Bar Grafik";
  EXPECT_EQ(Open(plain, nullptr), 0);
  GridSil(0);  // the active grid left the list
  EXPECT_EQ(Open(L"Bar Grafik", nullptr), 0);
}

TEST_F(GrafikFormuTest, ChoosingAnotherTypeRebuildsTheChartAndReplacesTheDiagram) {
  GroupBy({sehir, ay});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  Open(L"Bar Grafik", [&](TForm3 &form) {
    kit::TdxChartControl &chart = *form.dxChartControl1;
    EXPECT_EQ(chart.Diagrams(0), form.dxChartControl1XYDiagram1()) << "the layout's diagram is kept for bars";
    formstest::UserSelectsInCombo(form.dxImageComboBox1->Handle(), 3);  // "Pasta Grafik"
    ASSERT_EQ(chart.DiagramCount(), 1);
    EXPECT_EQ(chart.Diagrams(0)->Kind(), kit::TdxChartDiagramKind::Simple);
    EXPECT_EQ(form.dxChartControl1XYDiagram1(), nullptr) << "the XY diagram was freed";
    EXPECT_EQ(chart.Diagrams(0)->Series(0)->Points.Arguments(0), L"Ankara - Ocak | Tutar");
    formstest::UserSelectsInCombo(form.dxImageComboBox1->Handle(), 1);  // "Çizgi Grafik"
    EXPECT_EQ(chart.Diagrams(0)->Kind(), kit::TdxChartDiagramKind::XY);
    EXPECT_EQ(chart.Diagrams(0)->Series(0)->ViewClass(), kit::TdxChartXYSeriesLineView);
    EXPECT_EQ(chart.Diagrams(0)->Series(0)->Points.Count(), 3);
  });
}

TEST_F(GrafikFormuTest, TheButtonsChangeTheGridsSummariesAndTheChart) {
  GroupBy({sehir});
  using Summary = std::pair<kit::TcxSummaryKind, std::wstring>;
  Open(L"Bar Grafik", [&](TForm3 &form) {
    Select(form.ListBox1, L"Tutar");
    form.BitBtn2->Click();  // "Ekle" at the summed list
    EXPECT_EQ(Summaries(tutar), (std::vector<Summary>{{kit::skSum, L",0.00"}, {kit::skSum, L",0.00"}}));
    EXPECT_EQ(Entries(*form.ListBox1), (V{L"Sehir", L"Ay", L"Adet"}));
    EXPECT_EQ(Captions(*form.dxChartControl1), (V{L"Tutar"}));

    Select(form.ListBox1, L"Adet");
    form.BitBtn7->Click();  // "Ekle" at the counted list
    EXPECT_EQ(Summaries(adet), (std::vector<Summary>{{kit::skCount, L",0"}, {kit::skCount, L",0"}}));
    EXPECT_EQ(Entries(*form.ListBox3), (V{L"Adet"}));
    EXPECT_EQ(Captions(*form.dxChartControl1), (V{L"Tutar", L"Adet"}));

    Select(form.ListBox2, L"Tutar");
    form.BitBtn9->Click();  // summed -> counted
    EXPECT_EQ(Summaries(tutar), (std::vector<Summary>{{kit::skCount, L",0"}, {kit::skCount, L",0"}}));
    EXPECT_TRUE(Entries(*form.ListBox2).empty());
    Select(form.ListBox3, L"Tutar");
    form.BitBtn8->Click();  // counted -> summed
    EXPECT_EQ(Summaries(tutar), (std::vector<Summary>{{kit::skSum, L",0.00"}, {kit::skSum, L",0.00"}}));

    form.ListBox2->SetItemIndex(-1);
    form.BitBtn9->Click();  // no entry selected: nothing changes
    EXPECT_EQ(Entries(*form.ListBox2), (V{L"Tutar"}));

    Select(form.ListBox3, L"Adet");
    form.BitBtn6->Click();  // "Çıkar" at the counted list
    EXPECT_TRUE(Summaries(adet).empty());
    EXPECT_EQ(Entries(*form.ListBox1), (V{L"Sehir", L"Ay", L"Adet"}));
    EXPECT_EQ(Captions(*form.dxChartControl1), (V{L"Tutar"}));
  });
  // The summaries stay in the grid after the form closed.
  EXPECT_EQ(Summaries(tutar).size(), 2u);
}

TEST_F(GrafikFormuTest, SilEmptiesTheListIntoTheColumnList) {
  GroupBy({sehir});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  GroupSummary(adet->ItemIndex(), kit::skSum);
  GroupSummary(ay->ItemIndex(), kit::skCount);
  Open(L"Bar Grafik", [&](TForm3 &form) {
    ASSERT_EQ(Entries(*form.ListBox2), (V{L"Tutar", L"Adet"}));
    // The settings file lists nothing, so every column is in the column list as well.
    form.BitBtn4->Click();  // "Sil" at the summed list
    EXPECT_TRUE(Entries(*form.ListBox2).empty());
    EXPECT_EQ(Entries(*form.ListBox1), (V{L"Sehir", L"Ay", L"Tutar", L"Adet", L"Tutar", L"Adet"}));
    EXPECT_TRUE(Summaries(tutar).empty());
    EXPECT_TRUE(Summaries(adet).empty());
    EXPECT_EQ(Captions(*form.dxChartControl1), (V{L"Ay"}));
    form.BitBtn5->Click();  // "Sil" at the counted list: the last summary goes, the chart keeps it
    EXPECT_TRUE(Entries(*form.ListBox3).empty());
    EXPECT_TRUE(Summaries(ay).empty());
  });
}

TEST_F(GrafikFormuTest, AnUngroupedGridShowsTheStoredListsAndAnEmptyChart) {
  eventstest::WriteSettingsFile({"[Satislar_Ayarlar]", "ToplanacakSutunlar=Tutar", "SayilacakSutunlar=Adet,Yok"});
  Open(L"Pasta Grafik", [&](TForm3 &form) {
    EXPECT_EQ(Entries(*form.ListBox1), (V{L"Sehir", L"Ay"}));
    EXPECT_EQ(Entries(*form.ListBox2), (V{L"Tutar"}));
    EXPECT_EQ(Entries(*form.ListBox3), (V{L"Adet", L"Yok"}));
    const kit::TdxChartControl &chart = *form.dxChartControl1;
    ASSERT_EQ(chart.DiagramCount(), 1);
    EXPECT_EQ(chart.Diagrams(0), form.dxChartControl1XYDiagram1());
    EXPECT_EQ(chart.Diagrams(0)->SeriesCount(), 0);
    Select(form.ListBox1, L"Ay");
    form.BitBtn7->Click();
    EXPECT_EQ(Summaries(ay).size(), 2u) << "the grid changes";
    EXPECT_EQ(chart.Diagrams(0)->SeriesCount(), 0) << "the chart stays empty";
  });
}

TEST_F(GrafikFormuTest, ThePictureIsSavedAtTheChartsSize) {
  GroupBy({sehir});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  sandbox::ScriptedDialogs dialogs;
  kit::ScopedDialogs scoped(dialogs);
  const std::wstring path = sandbox::Path(L"grafik.bmp");
  Open(L"Bar Grafik", [&](TForm3 &form) {
    form.Splitter1->MoveBy(100);  // the user widened the panel: the chart is narrower
    dialogs.saveAnswers = {path, std::nullopt, sandbox::Path(L"yok\\grafik.bmp")};
    form.BitBtn1->Click();
    form.BitBtn1->Click();  // cancelled: nothing happens
    form.BitBtn1->Click();  // a folder that does not exist
    EXPECT_TRUE(IsWindowVisible(form.Handle())) << "the form stays open";
  });
  ASSERT_EQ(dialogs.saves.size(), 3u);
  EXPECT_EQ(dialogs.saves[0].title, L"Resim Olarak Kaydet");
  EXPECT_EQ(dialogs.saves[0].filter, L"Resim (*.bmp)|*.bmp|Tüm Dosyalar (*.*)|*.*");
  EXPECT_EQ(dialogs.saves[0].defaultExt, L"bmp");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].rfind(L"Dosya kaydedilirken hata oluştu: ", 0), 0u);

  const std::string bytes = sandbox::ReadFileBytes(path);
  ASSERT_GT(bytes.size(), 54u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  BITMAPINFOHEADER info;
  std::memcpy(&info, bytes.data() + sizeof(BITMAPFILEHEADER), sizeof info);
  EXPECT_EQ(info.biWidth, 784);
  EXPECT_EQ(info.biHeight, 574);
  // The bars are in the picture.
  const COLORREF bar = kit::ChartPaletteColor(0);
  const char blue[3] = {static_cast<char>(GetBValue(bar)), static_cast<char>(GetGValue(bar)),
                        static_cast<char>(GetRValue(bar))};
  EXPECT_NE(bytes.find(std::string(blue, 3), 54), std::string::npos);
}

TEST_F(GrafikFormuTest, AGridDestroyedWhileTheFormIsOpenIsLeftAlone) {
  GroupBy({sehir});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  Open(L"Bar Grafik", [&](TForm3 &form) {
    GridSil(0);
    EXPECT_EQ(NumaraliGrid(form.GridNo), nullptr);
    Select(form.ListBox1, L"Adet");
    form.BitBtn2->Click();
    form.BitBtn4->Click();
    formstest::UserSelectsInCombo(form.dxImageComboBox1->Handle(), 3);
    EXPECT_EQ(Entries(*form.ListBox2), (V{L"Tutar"}));
    EXPECT_EQ(form.dxChartControl1->Diagrams(0)->Kind(), kit::TdxChartDiagramKind::XY);
  });
}

TEST_F(GrafikFormuTest, AGridReplacedAtTheSameAddressWhileTheFormIsOpenIsLeftAlone) {
  GroupBy({sehir});
  GroupSummary(tutar->ItemIndex(), kit::skSum);
  Open(L"Bar Grafik", [&](TForm3 &form) {
    kit::TcxGrid *const old = grid;
    lifecycletest::NextGridAtAddressOf(old);
    GridSil(0);
    // The host's next grid, with columns of the same names, at the old grid's address.
    const int g = lifecycletest::GridAtAddress(host, old, L"Stok", [](int index) {
      for (const wchar_t *field : {L"Sehir", L"Ay", L"Tutar", L"Adet"}) GridSutunEkleW(index, field, field, 1);
    });
    ASSERT_NE(g, -1) << "no new grid took the destroyed grid's address";
    kit::TcxGridTableView &replacement = *GridAl(g)->ActiveView();
    Select(form.ListBox1, L"Adet");
    form.BitBtn2->Click();
    Select(form.ListBox2, L"Tutar");
    form.BitBtn9->Click();
    formstest::UserSelectsInCombo(form.dxImageComboBox1->Handle(), 3);
    EXPECT_EQ(replacement.DataController.Summary.FooterSummaryItems.Count(), 0);
    EXPECT_EQ(replacement.DataController.Summary.DefaultGroupSummaryItems.Count(), 0);
    EXPECT_EQ(Entries(*form.ListBox2), (V{L"Tutar"}));
    EXPECT_EQ(form.dxChartControl1->Diagrams(0)->Kind(), kit::TdxChartDiagramKind::XY);
  });
}

TEST_F(GrafikFormuTest, TheColumnListComesIntoViewWhenThePanelIsWidened) {
  Open(L"Bar Grafik", [&](TForm3 &form) {
    EXPECT_GT(form.ListBox1->Left() + form.ListBox1->Width(), form.Panel1->Width()) << "beyond the panel";
    form.Splitter1->MoveBy(200);
    EXPECT_EQ(form.Panel1->Width(), 422);
    EXPECT_LE(form.ListBox1->Left() + form.ListBox1->Width(), form.Panel1->Width());
    EXPECT_EQ(form.dxChartControl1->Left(), 427);
  });
}

}  // namespace
