// The settings form driven as a user drives it: the menu command opens it for the target grid, its
// lists come from the settings file, its buttons change the grid's summaries, "Kaydet" stores the
// lists, "Vazgeç" closes it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commands/AyarlarFormu.h"
#include "core/text/CommaList.h"
#include "grid/Duzen.h"
#include "grid/GridAyarlari.h"
#include "grid/GridOlaylari.h"
#include "grid/GridTanimlar.h"
#include "grid/GridSutunlari.h"
#include "grid/Gridislemler.h"
#include "kit/Screen.h"
#include "support/Sandbox.h"
#include "support/ScriptedDialogs.h"
#include "win/events/EventsFixture.h"
#include "win/events/RealInput.h"
#include "win/forms/FormKitFixture.h"
#include "win/lifecycle/SameAddress.h"

namespace formstest {
namespace {

using Names = std::vector<std::wstring>;

// Modal forms take the activation and the focus of the one shared display: these tests run beside the
// real-input ones, one at a time (see tests/win/CMakeLists.txt).
class SettingsFormTest : public eventstest::EventsTest {
 protected:
  realinput::InputLock inputLock_;
  void SetUp() override {
    EventsTest::SetUp();
    previousDialogs_ = kit::SetDialogs(&dialogs);
  }
  void TearDown() override {
    kit::SetDialogs(previousDialogs_);
    EventsTest::TearDown();
    GridAyarHaritasi.clear();
  }

  // The grid "Satis" with the columns A, B, C and one without field name (Idx_3).
  void CreateSalesGrid() {
    CreateGrid(L"Satis");
    AddColumn(L"A", L"A", kit::TcxIntegerValueType);
    AddColumn(L"B", L"B");
    AddColumn(L"C", L"C", kit::TcxIntegerValueType);
    AddColumn(L"Idx_3", L"");
  }

  // Runs the menu command; script runs once the form is shown (null when no form was shown).
  void OpenSettings(const std::function<void(TForm4 &)> &script) {
    shown = 0;
    kit::ScopedModalHook hook([&](kit::TForm &form) {
      ++shown;
      auto *form4 = dynamic_cast<TForm4 *>(&form);
      ASSERT_NE(form4, nullptr);
      script(*form4);
      if (form.Modal() && form.ModalResult == kit::mrNone) form.Close();  // a failed script still ends the loop
    });
    TGridEvents events;
    events.AyarlarClick(nullptr);
  }

  static void Select(kit::TListBox *list, int index) { UserSelectsInList(list->Handle(), index); }
  static void Press(kit::TBitBtn *button) { SendMessageW(button->Handle(), BM_CLICK, 0, 0); }
  static std::wstring Stored(const wchar_t *key) {
    return IniAyarIslem(kAyarDosyasi, L"AL", L"Satis_Ayarlar", key, L"<none>");
  }
  // The column's footer and group summaries as "sum ,0.000" each; empty when it has none.
  Names SummariesOf(int column) const {
    Names v;
    const core::DataSummary &s = view->DataController.Summary;
    auto add = [&](const core::TcxDataSummaryItems &items) {
      for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i)->ItemIndex == view->Columns(column)->ItemIndex())
          v.push_back((items.Items(i)->Kind == core::skSum ? L"sum " : L"count ") + items.Items(i)->Format);
    };
    add(s.FooterSummaryItems);
    add(s.DefaultGroupSummaryItems);
    return v;
  }

  sandbox::ScriptedDialogs dialogs;
  int shown = 0;

 private:
  kit::IDialogs *previousDialogs_ = nullptr;
};

TEST_F(SettingsFormTest, ButtonsChangeTheGridAndKaydetStoresTheLists) {
  eventstest::WriteSettingsFile({"[GenelAyarlar]", "OndalikBasamak=3", "[Satis_Ayarlar]", "ToplanacakSutunlar=A",
                                 "SayilacakSutunlar=B"});
  CreateSalesGrid();
  int formsBefore = kit::Screen().CustomFormCount();
  OpenSettings([&](TForm4 &form) {
    wchar_t windowClass[32] = {};
    GetClassNameW(form.Handle(), windowClass, 32);
    EXPECT_STREQ(windowClass, L"TForm4");
    EXPECT_EQ(form.Caption(), L"Ayarlar");
    RECT client;
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, 525);
    EXPECT_EQ(client.bottom, 553);
    EXPECT_FALSE(IsWindowEnabled(host));
    EXPECT_EQ(form.BitBtn10->Caption(), L"Vazgeç");
    EXPECT_EQ(form.BitBtn9->ImageIndex, 3);
    EXPECT_EQ(Entries(form.ListBox1), (Names{L"C", L"Idx_3"}));
    EXPECT_EQ(Entries(form.ListBox2), (Names{L"A"}));
    EXPECT_EQ(Entries(form.ListBox3), (Names{L"B"}));

    Select(form.ListBox1, 0);  // C: "Ekle" at the summed list
    Press(form.BitBtn2);
    EXPECT_EQ(SummariesOf(2), (Names{L"sum ,0.000", L"sum ,0.000"}));
    Select(form.ListBox1, 0);  // Idx_3: "Ekle" at the counted list
    Press(form.BitBtn7);
    EXPECT_EQ(SummariesOf(3), (Names{L"count ,0", L"count ,0"}));
    Select(form.ListBox2, 1);  // C: down into the counted list
    Press(form.BitBtn9);
    EXPECT_EQ(SummariesOf(2), (Names{L"count ,0", L"count ,0"}));
    Select(form.ListBox3, 0);  // B: up into the summed list
    Press(form.BitBtn8);
    EXPECT_EQ(SummariesOf(1), (Names{L"sum ,0.000", L"sum ,0.000"}));
    Select(form.ListBox2, 0);  // A: back to the column list
    Press(form.BitBtn3);
    EXPECT_EQ(Entries(form.ListBox1), (Names{L"A"}));
    EXPECT_EQ(Entries(form.ListBox2), (Names{L"B"}));
    EXPECT_EQ(Entries(form.ListBox3), (Names{L"Idx_3", L"C"}));

    Press(form.BitBtn1);  // "Kaydet", twice: the form stays open
    Press(form.BitBtn1);
    EXPECT_EQ(form.ModalResult, kit::mrNone);
    EXPECT_EQ(Stored(L"ToplanacakSutunlar"), L"B");
    EXPECT_EQ(Stored(L"SayilacakSutunlar"), L"Idx_3,C");
    Press(form.BitBtn10);  // "Vazgeç" ends the modal loop
    EXPECT_EQ(form.ModalResult, kit::mrCancel);
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(dialogs.messages, (Names{L"Ayarlar Kayıt Edildi", L"Ayarlar Kayıt Edildi"}));
  EXPECT_EQ(kit::Screen().CustomFormCount(), formsBefore);  // the form is freed
  EXPECT_TRUE(IsWindowEnabled(host));
  EXPECT_EQ(SummariesOf(0), Names{});
  EXPECT_EQ(SummariesOf(1), (Names{L"sum ,0.000", L"sum ,0.000"}));
}

TEST_F(SettingsFormTest, KaydetKeepsNamesWithACommaOrALeadingQuote) {
  eventstest::WriteSettingsFile({"[Satis_Ayarlar]", "ToplanacakSutunlar=\"A,B\",C", "SayilacakSutunlar=\"\"\"Q\""});
  CreateSalesGrid();
  OpenSettings([&](TForm4 &form) {
    EXPECT_EQ(Entries(form.ListBox2), (Names{L"A,B", L"C"}));
    EXPECT_EQ(Entries(form.ListBox3), (Names{L"\"Q"}));
    Press(form.BitBtn1);
  });
  EXPECT_EQ(Stored(L"ToplanacakSutunlar"), L"\"A,B\",C");
  EXPECT_EQ(Stored(L"SayilacakSutunlar"), L"\"\"\"Q\"");
  GridAyarlariniYukle(L"Satis");  // a grid created later under this name
  ASSERT_NE(GridAyarlariniBul(L"Satis"), nullptr);
  EXPECT_EQ(GridAyarlariniBul(L"Satis")->ToplanacakSutunlar, (std::set<std::wstring>{L"A,B", L"C"}));
  EXPECT_EQ(GridAyarlariniBul(L"Satis")->SayilacakSutunlar, (std::set<std::wstring>{L"\"Q"}));
}

TEST_F(SettingsFormTest, SilEmptiesAListAndOnlyTheCountedOneShowsEachName) {
  eventstest::WriteSettingsFile({"[Satis_Ayarlar]", "ToplanacakSutunlar=A,C", "SayilacakSutunlar=B,Idx_3,X"});
  CreateSalesGrid();
  OzetEkle(view, view->Columns(0), core::skSum, L",0.00");
  OzetEkle(view, view->Columns(1), core::skCount, L",0");
  OpenSettings([&](TForm4 &form) {
    EXPECT_EQ(Entries(form.ListBox1), Names{});
    Press(form.BitBtn5);  // "Sil" at the counted list
    EXPECT_EQ(dialogs.messages, (Names{L"B", L"Idx_3", L"X"}));
    EXPECT_EQ(Entries(form.ListBox3), Names{});
    Press(form.BitBtn4);  // "Sil" at the summed list
    EXPECT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(Entries(form.ListBox2), Names{});
    EXPECT_EQ(Entries(form.ListBox1), (Names{L"B", L"Idx_3", L"X", L"A", L"C"}));
    Press(form.BitBtn1);  // empty lists are stored empty
    form.Close();  // the title bar's close box
  });
  EXPECT_EQ(SummariesOf(0), Names{});
  EXPECT_EQ(SummariesOf(1), Names{});
  EXPECT_EQ(Stored(L"ToplanacakSutunlar"), L"");
  EXPECT_EQ(Stored(L"SayilacakSutunlar"), L"");
}

TEST_F(SettingsFormTest, VazgecKeepsTheGridsChangesAndTheFilesLists) {
  eventstest::WriteSettingsFile({"[Satis_Ayarlar]", "ToplanacakSutunlar=A"});
  CreateSalesGrid();
  OpenSettings([&](TForm4 &form) {
    Select(form.ListBox2, 0);
    Press(form.BitBtn3);
    Press(form.BitBtn10);
  });
  EXPECT_EQ(Stored(L"ToplanacakSutunlar"), L"A");
  EXPECT_EQ(Stored(L"SayilacakSutunlar"), L"<none>");
  OpenSettings([&](TForm4 &form) { EXPECT_EQ(Entries(form.ListBox2), (Names{L"A"})); });  // the file's list again
  EXPECT_EQ(shown, 1);
}

// From a host window in the lower right corner, the form (centred on it, taller than it) is moved up
// and left until "Kaydet" and "Vazgeç" are on the screen.
TEST_F(SettingsFormTest, OpenedFromAHostAtTheLowerRightTheFormLiesOnTheWorkArea) {
  CreateSalesGrid();
  MoveToLowerRight(host);
  RECT form{}, kaydet{}, vazgec{};
  OpenSettings([&](TForm4 &f) {
    GetWindowRect(f.Handle(), &form);
    GetWindowRect(f.BitBtn1->Handle(), &kaydet);
    GetWindowRect(f.BitBtn10->Handle(), &vazgec);
  });
  ASSERT_EQ(shown, 1);
  const RECT area = MonitorWorkArea(host);
  EXPECT_TRUE(LiesInside(form, area));
  EXPECT_TRUE(LiesInside(kaydet, area));
  EXPECT_TRUE(LiesInside(vazgec, area));
}

TEST_F(SettingsFormTest, FormDoesNothingOnceItsGridIsDestroyed) {
  eventstest::WriteSettingsFile({"[Satis_Ayarlar]", "ToplanacakSutunlar=A", "SayilacakSutunlar=B,C"});
  CreateSalesGrid();
  OpenSettings([&](TForm4 &form) {
    GridSil(0);  // the host destroys the grid while the form is open
    Select(form.ListBox1, 0);
    Press(form.BitBtn2);
    Press(form.BitBtn5);  // the "Sil" loop ends although nothing can be removed
    Press(form.BitBtn4);
    EXPECT_EQ(Entries(form.ListBox1), (Names{L"Idx_3"}));
    EXPECT_EQ(Entries(form.ListBox2), (Names{L"A"}));
    EXPECT_EQ(Entries(form.ListBox3), (Names{L"B", L"C"}));
    EXPECT_TRUE(dialogs.messages.empty());
  });
  EXPECT_EQ(shown, 1);
}

TEST_F(SettingsFormTest, FormAndKaydetDoNothingOnceAnotherGridTookTheAddressOfItsGrid) {
  eventstest::WriteSettingsFile({"[Satis_Ayarlar]", "ToplanacakSutunlar=A", "SayilacakSutunlar=B"});
  const std::string fileBefore = sandbox::ReadFileBytes(sandbox::Path(kAyarDosyasi));
  CreateSalesGrid();
  OpenSettings([&](TForm4 &form) {
    kit::TcxGrid *const old = grid;
    lifecycletest::NextGridAtAddressOf(old);
    GridSil(0);
    // The host's next grid, with columns of the same names, at the old grid's address.
    const int g = lifecycletest::GridAtAddress(host, old, L"Stok", [](int index) {
      for (const wchar_t *field : {L"A", L"B", L"C"}) GridSutunEkleW(index, field, field, 3);
    });
    ASSERT_NE(g, -1) << "no new grid took the destroyed grid's address";
    kit::TcxGridTableView &replacement = *GridAl(g)->ActiveView();
    Select(form.ListBox1, 0);  // C
    Press(form.BitBtn2);
    Select(form.ListBox2, 0);  // A
    Press(form.BitBtn9);
    Press(form.BitBtn1);  // "Kaydet"
    EXPECT_EQ(replacement.DataController.Summary.FooterSummaryItems.Count(), 0);
    EXPECT_EQ(Entries(form.ListBox2), (Names{L"A"}));
    EXPECT_TRUE(dialogs.messages.empty());
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(sandbox::ReadFileBytes(sandbox::Path(kAyarDosyasi)), fileBefore);
}

TEST_F(SettingsFormTest, SilStopsWhenTheGridIsDestroyedWhileANameIsShown) {
  // A message box lets the host's windows run; this host destroys the grid meanwhile.
  struct HostDestroysGrid : sandbox::ScriptedDialogs {
    void ShowMessage(const std::wstring &text) override {
      ScriptedDialogs::ShowMessage(text);
      GridSil(0);
    }
  } destroying;
  eventstest::WriteSettingsFile({"[Satis_Ayarlar]", "SayilacakSutunlar=B,C"});
  CreateSalesGrid();
  OzetEkle(view, view->Columns(1), core::skCount, L",0");
  OpenSettings([&](TForm4 &form) {
    kit::ScopedDialogs scoped(destroying);
    Press(form.BitBtn5);
    EXPECT_EQ(destroying.messages, (Names{L"B"}));
    EXPECT_EQ(Entries(form.ListBox3), (Names{L"B", L"C"}));
    EXPECT_EQ(Entries(form.ListBox1), (Names{L"A", L"Idx_3"}));
  });
  EXPECT_EQ(shown, 1);
}

TEST_F(SettingsFormTest, NoFormWithoutTargetGrid) {
  OpenSettings([](TForm4 &) {});
  EXPECT_EQ(shown, 0);
}

TEST(SettingsFormHelpers, ToplamFormatiAlFollowsTheGridsDecimalPlaces) {
  GridAyarHaritasi[L"Sifir"].OndalikBasamak = 0;
  GridAyarHaritasi[L"Eksi"].OndalikBasamak = -1;
  GridAyarHaritasi[L"Uc"].OndalikBasamak = 3;
  struct Case {
    const wchar_t *grid, *format;
  };
  for (Case c : {Case{L"Sifir", L",0"}, Case{L"Eksi", L",0"}, Case{L"Uc", L",0.000"}, Case{L"Yok", L",0.00"},
                 Case{L"uc", L",0.00"}})
    EXPECT_EQ(ToplamFormatiAl(c.grid), c.format) << c.grid;
  GridAyarHaritasi.clear();
}

TEST(SettingsFormHelpers, ListeyiBirlestirJoinsWithPlainCommasAndQuotesOnlyWhereNeeded) {
  TTestForm form;
  kit::TListBox list(&form);
  struct Case {
    Names entries;
    const wchar_t *text;
  };
  for (const Case &c : {Case{{}, L""}, Case{{L"A"}, L"A"}, Case{{L"A", L"", L"B c"}, L"A,,B c"},
                        Case{{L"A,B", L"\"Q", L"C\"D"}, L"\"A,B\",\"\"\"Q\",C\"D"}}) {
    list.Clear();
    for (const std::wstring &e : c.entries) list.Add(e);
    EXPECT_EQ(ListeyiBirlestir(&list), c.text);
    // What "Kaydet" writes reads back as the same names (the settings reader and the form's lists
    // split it as a comma list).
    if (!c.entries.empty()) EXPECT_EQ(core::text::SplitCommaList(ListeyiBirlestir(&list)), c.entries) << c.text;
  }
}

// Dispatches the messages waiting for this thread, the paints among them.
void DispatchWaiting() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// What the grid's window shows now: the pixels of its site as last painted.
std::unique_ptr<gridtest::Picture> Shown(HWND site) {
  RECT rc;
  GetClientRect(site, &rc);
  auto picture = std::make_unique<gridtest::Picture>(rc.right, rc.bottom);
  HDC dc = GetDC(site);
  BitBlt(picture->dc(), 0, 0, rc.right, rc.bottom, dc, 0, 0, SRCCOPY);
  ReleaseDC(site, dc);
  return picture;
}

// The grid shows what the form leaves in force at once: after "Ekle" and "Kaydet" its window has
// painted the new sum, and after "Çıkar" and "Vazgeç" it no longer shows it, with no message to the
// grid but those the buttons cause.
TEST_F(SettingsFormTest, TheGridShowsTheSumsTheFormLeavesAtOnce) {
  CreateSalesGrid();
  Load({{core::Variant::Int(1200), core::Variant::Str(L"x"), core::Variant::Int(1), core::Variant()},
        {core::Variant::Int(34), core::Variant::Str(L"y"), core::Variant::Int(2), core::Variant()}});
  view->OptionsView.Footer = true;
  view->Changed();
  HWND site = grid->SiteHandle();
  DispatchWaiting();
  // The footer under column A: ink other than the footer's face.
  auto sumShown = [&] {
    const kit::LayoutColumn *c = Layout().FindColumn(view->Columns(0));
    EXPECT_TRUE(c && Layout().HasFooter);
    if (!c || !Layout().HasFooter) return false;
    const RECT f = Layout().Footer;
    const RECT cell{c->Left + 2, f.top + 4, c->Right - 2, f.top + 3 + Layout().FooterLineHeight - 2};
    auto picture = Shown(site);
    return picture->CountOther(cell, GetSysColor(COLOR_BTNFACE)) > 0;
  };
  ASSERT_FALSE(sumShown());
  OpenSettings([&](TForm4 &form) {
    // Beside the host window, so that nothing covers the grid.
    SetWindowPos(form.Handle(), nullptr, 700, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    DispatchWaiting();
    Select(form.ListBox1, 0);  // A
    Press(form.BitBtn2);       // "Ekle" at the summed list
    Press(form.BitBtn1);       // "Kaydet"
    DispatchWaiting();
    EXPECT_EQ(dialogs.messages, Names{L"Ayarlar Kayıt Edildi"});
    EXPECT_TRUE(sumShown()) << "the new sum is not painted";
    Select(form.ListBox2, 0);
    Press(form.BitBtn3);  // "Çıkar"
    Press(form.BitBtn10);  // "Vazgeç"
  });
  DispatchWaiting();
  EXPECT_FALSE(sumShown()) << "the removed sum is still shown";
}

}  // namespace
}  // namespace formstest
