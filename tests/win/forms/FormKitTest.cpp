// The form kit's components and controls: ownership and lookup by name, list boxes with and without
// their window, the modal loop, docking and the splitter, the image combo box, and errors raised by
// event handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Screen.h"
#include "kit/forms/BitBtn.h"
#include "kit/forms/ImageComboBox.h"
#include "kit/forms/ListBox.h"
#include "kit/forms/Panel.h"
#include "kit/forms/Splitter.h"
#include "support/ScriptedDialogs.h"
#include "win/events/RealInput.h"
#include "win/forms/FormKitFixture.h"
#include "win/kit/DebugOutput.h"

namespace formstest {
namespace {

TEST(Component, OwnerFindsItsComponentsByExactNameAndFreesThem) {
  // Static, so the local struct's destructor can reach it without a capture; it is cleared below
  // so a repeated run starts empty.
  static std::vector<std::wstring> freed;
  struct TProbe : kit::TComponent {
    using kit::TComponent::TComponent;
    // Records the name as each probe is freed, so the order in which the owner frees its
    // components can be checked.
    ~TProbe() override { freed.push_back(Name()); }
  };
  freed.clear();
  {
    TTestForm form;
    auto *list = new kit::TListBox(&form);
    list->SetName(L"ListBox1");
    auto *label = new kit::TLabel(&form);
    label->SetName(L"Label1");
    (new TProbe(&form))->SetName(L"P1");
    (new TProbe(&form))->SetName(L"P2");

    EXPECT_EQ(form.FindComponent(L"ListBox1"), list);
    EXPECT_EQ(form.FindComponent(L"listbox1"), nullptr);  // letter case counts
    EXPECT_EQ(form.FindComponent(L""), nullptr);
    EXPECT_EQ(form.Find<kit::TListBox>(L"ListBox1"), list);
    // Find<T> returns null when the component of that name is of another type.
    EXPECT_EQ(form.Find<kit::TListBox>(L"Label1"), nullptr);  // there, but no list box
    // A duplicate name and a name starting with a digit are both rejected, and the label keeps its
    // old name.
    EXPECT_THROW(label->SetName(L"ListBox1"), core::Exception);
    EXPECT_THROW(label->SetName(L"1abc"), core::Exception);
    EXPECT_EQ(label->Name(), L"Label1");

    // The count of 3 afterwards is the label and the two probes: the freed list box is no longer
    // owned.
    delete list;  // a component freed early leaves its owner
    EXPECT_EQ(form.FindComponent(L"ListBox1"), nullptr);
    EXPECT_EQ(form.ComponentCount(), 3);
  }
  // The owner frees in reverse order of creation: P2 was created last and goes first.
  EXPECT_EQ(freed, (std::vector<std::wstring>{L"P2", L"P1"}));  // the last created first
}

// One list box script, run on a list without window and on one with its window.
void ListScript(kit::TListBox &list) {
  list.Add(L"a");
  list.Add(L"b");
  list.Add(L"c");
  list.Add(L"d");
  EXPECT_EQ(list.ItemIndex(), -1);
  list.SetItemIndex(2);
  EXPECT_EQ(list.ItemIndex(), 2);
  // The selected index moves from 2 to 1 so that it still points at "c".
  list.Delete(0);  // before the selection: it stays on "c"
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(list.Items(1), L"c");
  list.Delete(1);  // the selected one: no selection
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items(0), L"b");
  EXPECT_EQ(list.Items(1), L"d");
  // Reading or deleting outside the list throws, but setting the selection outside it only clears
  // the selection.
  EXPECT_THROW(list.Items(2), core::EArgumentError);
  EXPECT_THROW(list.Delete(-1), core::EArgumentError);
  list.SetItemIndex(7);
  EXPECT_EQ(list.ItemIndex(), -1);
  list.SetItemIndex(1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(ListBox, WorksWithoutWindow) {
  TTestForm form;
  kit::TListBox list(&form);
  list.SetParent(&form);
  ListScript(list);
  // The whole script runs on the stored entries alone; no window is created for the list.
  EXPECT_FALSE(list.HandleAllocated());
}

TEST(ListBox, WorksWithWindowAndKeepsItsStateAcrossWindows) {
  TTestForm form;
  kit::TListBox list(&form);
  list.SetParent(&form);
  list.Add(L"before");
  list.SetItemIndex(0);
  // Creating the form's window creates the list's too, carrying over the entry and the selection
  // set before.
  form.HandleNeeded();
  ASSERT_TRUE(list.HandleAllocated());
  EXPECT_EQ(SendMessageW(list.Handle(), LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessageW(list.Handle(), LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageW(list.Handle(), LB_GETITEMHEIGHT, 0, 0), 15);
  list.Clear();
  ListScript(list);
  EXPECT_EQ(SendMessageW(list.Handle(), LB_GETCOUNT, 0, 0), 0);

  int clicks = 0;
  list.OnClick = [&](kit::TComponent *) { ++clicks; };
  list.Add(L"x");
  list.Add(L"y");
  // The selection notification reaches OnClick exactly once.
  UserSelectsInList(list.Handle(), 1);
  EXPECT_EQ(clicks, 1);
  // Entries and selection survive the window's destruction, because the list keeps them itself.
  form.DestroyHandle();  // what the user chose stays when the window goes
  EXPECT_FALSE(list.HandleAllocated());
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(list.Items(1), L"y");
}

TEST(Form, IsListedOnTheScreenWhileItExists) {
  int before = kit::Screen().CustomFormCount();
  {
    TTestForm form;
    ASSERT_EQ(kit::Screen().CustomFormCount(), before + 1);
    // A new form is appended to the screen's list, at the index equal to the count before it.
    EXPECT_EQ(kit::Screen().CustomForms(before), &form);
    form.HandleNeeded();
    wchar_t name[64] = {};
    GetClassNameW(form.Handle(), name, 64);
    // The window class is registered under the name ClassName() returns.
    EXPECT_STREQ(name, L"TTestForm");
  }
  EXPECT_EQ(kit::Screen().CustomFormCount(), before);
}

// The modal tests take the activation of the shared display (see tests/win/CMakeLists.txt).
TEST(Form, ModalLoopDisablesTheHostUntilTheFormCloses) {
  // Holds the shared display for the whole test, since the modal loop takes activation and focus.
  realinput::InputLock inputLock;
  HostWindow host;
  // A second top-level window shows that the modal loop disables every window of the thread, not
  // only the owner.
  HostWindow other;
  SetActiveWindow(host.Handle());
  int clicks = 0;
  TTestForm form;
  form.Read(R"(object F: TTestForm
  ClientWidth = 200
  ClientHeight = 100
  Position = poOwnerFormCenter
  object BitBtn1: TBitBtn
    Caption = 'Ekle'
    OnClick = Ekle
  end
end
)",
            {{L"Ekle", [&](kit::TComponent *) { ++clicks; }}});
  auto *button = form.Find<kit::TBitBtn>(L"BitBtn1");
  int hookRuns = 0;
  kit::ScopedModalHook hook([&](kit::TForm &shown) {
    ++hookRuns;
    EXPECT_EQ(&shown, &form);
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
    EXPECT_FALSE(IsWindowEnabled(host.Handle()));
    EXPECT_FALSE(IsWindowEnabled(other.Handle()));
    // The window active when ShowModal starts becomes the form's owner.
    EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), host.Handle());
    RECT h, f;
    GetWindowRect(host.Handle(), &h);
    GetWindowRect(form.Handle(), &f);
    // poOwnerFormCenter puts the centres together; the tolerance of 1 covers halving an odd width
    // or height.
    EXPECT_NEAR((f.left + f.right) / 2, (h.left + h.right) / 2, 1);
    EXPECT_NEAR((f.top + f.bottom) / 2, (h.top + h.bottom) / 2, 1);
    RECT client;
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 100);
    SendMessageW(button->Handle(), BM_CLICK, 0, 0);  // as a click of the user
    // Posted, not sent, so the close is handled by the modal loop after the hook returns; closing
    // this way ends the loop with mrCancel.
    PostMessageW(form.Handle(), WM_CLOSE, 0, 0);     // the title bar's close box
  });
  EXPECT_EQ(form.ShowModal(), kit::mrCancel);
  EXPECT_EQ(hookRuns, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
  EXPECT_TRUE(IsWindowEnabled(host.Handle()));
  EXPECT_TRUE(IsWindowEnabled(other.Handle()));
  // When the loop ends, activation goes back to the owner.
  EXPECT_EQ(GetActiveWindow(), host.Handle());

  // A button with a modal result ends the loop with it; the form can be shown again.
  button->ModalResult = kit::mrOk;
  // Clicking a button whose ModalResult is set copies it to the form and ends the loop; the same
  // form can be shown modally again.
  kit::ScopedModalHook again([&](kit::TForm &) { button->Click(); });
  EXPECT_EQ(form.ShowModal(), kit::mrOk);
  EXPECT_EQ(clicks, 2);
}

// A form centred on its host is then moved as little as needed to lie wholly on the work area of
// the host's monitor; a form larger than that area keeps its top left corner on it.
TEST(Form, ACentredFormIsKeptOnTheWorkAreaOfItsHostsMonitor) {
  realinput::InputLock inputLock;
  HostWindow host;
  const RECT area = MonitorWorkArea(host.Handle());
  const int areaWidth = area.right - area.left, areaHeight = area.bottom - area.top;
  enum Where { Centred, AtRightAndBottom, AtLeftAndTop, AtLeftTopCorner };
  struct Case {
    const char *name;
    // Host positions are given from the work area's corner so that the cases hold on any monitor
    // size.
    RECT host;  // relative to the work area's top left corner
    int clientWidth, clientHeight;
    Where where;
  };
  const Case cases[] = {
      {"host in the middle", {areaWidth / 2 - 300, areaHeight / 2 - 200, areaWidth / 2 + 300, areaHeight / 2 + 200},
       400, 300, Centred},
      {"host at the lower right", {areaWidth - 400, areaHeight - 300, areaWidth, areaHeight}, 533, 580,
       AtRightAndBottom},
      {"host partly beyond the lower right", {areaWidth - 200, areaHeight - 100, areaWidth + 200, areaHeight + 200},
       300, 200, AtRightAndBottom},
      {"host partly above and left of the area", {-200, -150, 200, 150}, 300, 200, AtLeftAndTop},
      {"form larger than the area", {areaWidth - 400, areaHeight - 300, areaWidth, areaHeight}, areaWidth + 100,
       areaHeight + 100, AtLeftTopCorner},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Negative or overflowing offsets put the host partly off the work area, as two of the cases
    // need.
    SetWindowPos(host.Handle(), nullptr, area.left + c.host.left, area.top + c.host.top, c.host.right - c.host.left,
                 c.host.bottom - c.host.top, SWP_NOZORDER);
    // Activated again before each form, so each form takes this host as owner.
    SetActiveWindow(host.Handle());
    TTestForm form;
    form.Read("object F: TTestForm\n  ClientWidth = " + std::to_string(c.clientWidth) +
              "\n  ClientHeight = " + std::to_string(c.clientHeight) + "\n  Position = poOwnerFormCenter\nend\n");
    RECT f{}, h{};
    kit::ScopedModalHook hook([&](kit::TForm &shown) {
      GetWindowRect(shown.Handle(), &f);
      shown.Close();
    });
    form.ShowModal();
    GetWindowRect(host.Handle(), &h);
    switch (c.where) {
      case Centred:
        EXPECT_NEAR((f.left + f.right) / 2, (h.left + h.right) / 2, 1);
        EXPECT_NEAR((f.top + f.bottom) / 2, (h.top + h.bottom) / 2, 1);
        EXPECT_TRUE(LiesInside(f, area));
        break;
      case AtRightAndBottom:
        EXPECT_EQ(f.right, area.right);
        EXPECT_EQ(f.bottom, area.bottom);
        EXPECT_TRUE(LiesInside(f, area));
        break;
      case AtLeftAndTop:
        EXPECT_EQ(f.left, area.left);
        EXPECT_EQ(f.top, area.top);
        EXPECT_TRUE(LiesInside(f, area));
        break;
      // A form larger than the area cannot fit, so only its top left corner is pinned to the area
      // and its right edge lies beyond.
      case AtLeftTopCorner:
        EXPECT_EQ(f.left, area.left);
        EXPECT_EQ(f.top, area.top);
        EXPECT_GT(f.right, area.right);
        break;
    }
  }
}

TEST(Form, ModalLoopEndsWhenTheHostTakesTheFormAway) {
  realinput::InputLock inputLock;
  auto *host = new HostWindow;
  TTestForm form;
  form.Read("object F: TTestForm\n  object List: TListBox\n  end\nend\n");
  form.Find<kit::TListBox>(L"List")->Add(L"kept");
  // Destroying the owner destroys the form's window with it, which ends the loop with mrCancel;
  // the list keeps its entry without a window.
  kit::ScopedModalHook hook([&](kit::TForm &) { delete host; });  // owned windows go with their owner
  EXPECT_EQ(form.ShowModal(), kit::mrCancel);
  EXPECT_FALSE(form.HandleAllocated());
  EXPECT_EQ(form.Find<kit::TListBox>(L"List")->Items(0), L"kept");
}

TEST(Form, ErrorOfAnEventHandlerIsShownAndTheFormStaysOpen) {
  realinput::InputLock inputLock;
  sandbox::ScriptedDialogs dialogs;
  kit::ScopedDialogs scoped(dialogs);
  TTestForm form;
  form.Read("object F: TTestForm\n  object B: TBitBtn\n    OnClick = Fails\n  end\nend\n",
            {{L"Fails", [](kit::TComponent *) { throw core::Exception(L"Liste dizini sınır dışında"); }}});
  auto *button = form.Find<kit::TBitBtn>(L"B");
  bool openAfterClick = false;
  kit::ScopedModalHook hook([&](kit::TForm &) {
    SendMessageW(button->Handle(), BM_CLICK, 0, 0);
    // Read straight after the click and before Close, to see that the failing handler left the
    // loop running.
    openAfterClick = form.Modal() && form.ModalResult == kit::mrNone;
    form.Close();
  });
  form.ShowModal();
  EXPECT_TRUE(openAfterClick);
  EXPECT_EQ(dialogs.messages, (std::vector<std::wstring>{L"Liste dizini sınır dışında"}));
}

// A modal hook that fails closes the form, and the debugger output says why.
TEST(Form, AFailingModalHookClosesTheFormAndIsReported) {
  realinput::InputLock inputLock;
  TTestForm form;
  form.Read("object F: TTestForm\nend\n");
  // An exception from the hook itself ends the loop with mrCancel and hides the form.
  kit::ScopedModalHook hook([](kit::TForm &) { throw core::Exception(L"the test's hook failed"); });
  kittest::DebugOutput output;
  EXPECT_EQ(form.ShowModal(), kit::mrCancel);
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
  const std::wstring &text = kittest::DebugOutput::Text();
  // The debugger output names the source file that reported the failure as well as the exception's
  // text.
  EXPECT_NE(text.find(L"Form.cpp"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"the test's hook failed"), std::wstring::npos) << text;
}

// Panel1 takes 200 pixels on the left, the splitter the next 5, and Panel2 the rest: 600 - 205 =
// 395 wide, starting at 205.
const char *const kDocked = R"(object F: TTestForm
  ClientWidth = 600
  ClientHeight = 300
  object Panel1: TPanel
    Width = 200
    Align = alLeft
  end
  object Splitter1: TSplitter
    Left = 200
    Width = 5
  end
  object Panel2: TPanel
    Align = alClient
  end
end
)";

TEST(Splitter, DockedControlsFillTheFormAndTheSplitterResizesTheLeftOne) {
  TTestForm form;
  form.Read(kDocked);
  auto *left = form.Find<kit::TPanel>(L"Panel1");
  auto *splitter = form.Find<kit::TSplitter>(L"Splitter1");
  auto *client = form.Find<kit::TPanel>(L"Panel2");
  // A splitter with no Align given is aligned left and resizes the control just before it.
  EXPECT_EQ(splitter->Align(), kit::alLeft);  // the splitter's default
  EXPECT_EQ(splitter->Target(), left);
  EXPECT_EQ(client->Left(), 205);
  EXPECT_EQ(client->Width(), 395);
  EXPECT_EQ(client->Height(), 300);

  form.HandleNeeded();
  // A drag by the mouse: pressed at x 2 of the splitter, moved 50 pixels right, released.
  SendMessageW(splitter->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 10));
  SendMessageW(splitter->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(52, 10));
  SendMessageW(splitter->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(52, 10));
  EXPECT_EQ(left->Width(), 250);
  EXPECT_EQ(splitter->Left(), 250);
  EXPECT_EQ(client->Left(), 255);
  EXPECT_EQ(client->Width(), 345);
  RECT r;
  GetWindowRect(client->Handle(), &r);
  // Mapped from screen to the form's client area, to check that the window moved too, not only the
  // stored Left.
  MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT *>(&r), 2);
  EXPECT_EQ(r.left, 255);

  struct Move {
    int dx, width;
  };
  // MoveBy keeps both sides at least 30 wide: -1000 stops Panel1 at 30, +1000 stops it at 600 - 5
  // - 30 = 565, and -100 from there gives 465.
  for (Move m : {Move{-1000, 30}, Move{+1000, 600 - 5 - 30}, Move{-100, 465}}) {
    splitter->MoveBy(m.dx);
    EXPECT_EQ(left->Width(), m.width) << m.dx;
    EXPECT_EQ(client->Width(), 600 - 5 - m.width) << m.dx;
  }
}

TEST(Label, AutoSizeFitsTheTextOnceTheWindowExists) {
  TTestForm form;
  form.Read(R"(object F: TTestForm
  object Fits: TLabel
    Width = 10
    Caption = 'Sütün Listesi'
  end
  object Fixed: TLabel
    Width = 10
    Height = 15
    AutoSize = False
    Caption = 'Sütün Listesi'
  end
end
)");
  auto *fits = form.Find<kit::TLabel>(L"Fits");
  auto *fixed = form.Find<kit::TLabel>(L"Fixed");
  // Without a window there is no font to measure with, so the stored width stays.
  EXPECT_EQ(fits->Width(), 10);  // no window, no font: the stored size
  form.HandleNeeded();
  HDC dc = GetDC(fits->Handle());
  // Measures the caption with the font the label's own window uses, which is the font AutoSize
  // fits to.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(fits->Handle(), WM_GETFONT, 0, 0)));
  SIZE text{};
  GetTextExtentPoint32W(dc, L"Sütün Listesi", 13, &text);
  SelectObject(dc, old);
  ReleaseDC(fits->Handle(), dc);
  // Guards against an empty measurement, which would make the equality below trivial.
  EXPECT_GT(text.cx, 40);
  EXPECT_EQ(fits->Width(), text.cx);
  fits->SetCaption(L"S");
  // Changing the caption refits the width at once when AutoSize is on.
  EXPECT_LT(fits->Width(), text.cx);
  // With AutoSize off the stored size stays even after the window exists.
  EXPECT_EQ(fixed->Width(), 10);
  EXPECT_EQ(fixed->Height(), 15);
}

TEST(ImageComboBox, SettingTheIndexInCodeRaisesNoChangeButTheUsersChoiceDoes) {
  TTestForm form;
  int changes = 0;
  form.Read(R"(object F: TTestForm
  object C: TdxImageComboBox
    Items = (('Bar Grafik' 2) ('Çizgi Grafik' 3) ('Pasta Grafik' 0))
    OnChange = Changed
  end
end
)",
            {{L"Changed", [&](kit::TComponent *) { ++changes; }}});
  auto *combo = form.Find<kit::TdxImageComboBox>(L"C");
  // IndexOf compares captions exactly, so a different letter case is not found.
  EXPECT_EQ(combo->IndexOf(L"Pasta Grafik"), 2);
  EXPECT_EQ(combo->IndexOf(L"pasta grafik"), -1);
  // With no selection the text is empty.
  EXPECT_EQ(combo->Text(), L"");
  combo->SetItemIndex(2);
  EXPECT_EQ(combo->Text(), L"Pasta Grafik");
  form.HandleNeeded();
  // A selection made before the window exists is carried into the window.
  EXPECT_EQ(SendMessageW(combo->Handle(), CB_GETCURSEL, 0, 0), 2);
  combo->SetItemIndex(0);
  // Selection set in code raises no OnChange, whether or not the window exists.
  EXPECT_EQ(changes, 0);
  // Only the notification that a user's choice sends raises OnChange, and the index and text
  // follow it.
  UserSelectsInCombo(combo->Handle(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), L"Çizgi Grafik");
}

}  // namespace
}  // namespace formstest
