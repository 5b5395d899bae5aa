// The thread mouse hook, driven by real input (SendInput on the display): the hook is called for
// input taken from the thread's queue, not for messages posted or sent to a window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "win/events/RealInput.h"
#include "grid/FareKancasi.h"
#include "grid/GridTanimlar.h"
#include "kit/Screen.h"
#include "kit/grid/Customization.h"

using realinput::Button;

namespace {

// A window that remembers which window had the keyboard focus when a button went down on it, and
// never takes the focus itself.
struct Probe {
  HWND focusAtLeftDown = nullptr;
  int leftDowns = 0;
  int rightDowns = 0;
  int ncRightDowns = 0;
};

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto *probe = reinterpret_cast<Probe *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (probe && msg == WM_LBUTTONDOWN) {
    probe->focusAtLeftDown = GetFocus();
    ++probe->leftDowns;
  }
  if (probe && msg == WM_RBUTTONDOWN) ++probe->rightDowns;
  if (probe && msg == WM_NCRBUTTONDOWN) ++probe->ncRightDowns;
  return DefWindowProcW(hwnd, msg, wp, lp);
}

HWND MakeWindow(DWORD style, HWND parent, RECT r, Probe *probe = nullptr, const wchar_t *title = L"") {
  static bool registered = false;
  if (!registered) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    wc.lpszClassName = L"VelmoraProbe";
    RegisterClassW(&wc);
    registered = true;
  }
  // Top-level windows stay above the windows of other tests running beside this one: real input goes
  // to whatever window lies under the cursor.
  DWORD exStyle = parent ? 0 : WS_EX_TOPMOST;
  HWND h = CreateWindowExW(exStyle, L"VelmoraProbe", title, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(probe));
  return h;
}

// A host's top-level window. It has no caption: Wine hands captioned windows to the X window manager
// and then waits for one, in vain on a bare display, whenever such a window is hidden or destroyed.
HWND MakeHost(RECT r, const wchar_t *title = L"host") {
  HWND h = MakeWindow(WS_POPUP | WS_BORDER | WS_CLIPCHILDREN, nullptr, r, nullptr, title);
  realinput::Show(h);
  return h;
}

// A form of the screen object: a top-level popup window with the class name it is given, shown
// without activation as drop-downs are.
class TestForm : public kit::TScreenForm {
 public:
  TestForm(const wchar_t *className, bool popupWindow, RECT r, bool shown = true)
      : className_(className), popupWindow_(popupWindow) {
    hwnd_ = MakeWindow(WS_POPUP | WS_BORDER, nullptr, r, &probe);
    inner_ = MakeWindow(WS_CHILD | WS_VISIBLE, hwnd_, {5, 5, 45, 45}, &probe);
    if (shown) ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    kit::Screen().AddForm(this);
  }
  ~TestForm() override {
    kit::Screen().RemoveForm(this);
    DestroyWindow(hwnd_);
  }
  HWND Handle() const override { return hwnd_; }
  const wchar_t *ClassName() const override { return className_.c_str(); }
  bool IsPopupWindow() const override { return popupWindow_; }
  void CloseUp() override {
    ++closeUps;
    ShowWindow(hwnd_, SW_HIDE);
  }
  HWND Inner() const { return inner_; }
  bool Visible() const { return IsWindowVisible(hwnd_) != 0; }
  int closeUps = 0;
  Probe probe;

 private:
  std::wstring className_;
  bool popupWindow_;
  HWND hwnd_ = nullptr;
  HWND inner_ = nullptr;
};

class Hook : public testing::Test {
 protected:
  void SetUp() override {
    inputLock = std::make_unique<realinput::InputLock>();
    host = MakeHost({100, 100, 700, 500});
    outside = MakeWindow(WS_CHILD | WS_VISIBLE, host, {400, 20, 560, 200}, &outsideProbe);
    other = MakeWindow(WS_CHILD | WS_VISIBLE, host, {400, 220, 560, 300}, &otherProbe);
    ASSERT_EQ(GridOlusturW(host, L"Stok", 10, 10, 300, 200), 0);
    grid = GridAl(0);
    ASSERT_NE(grid->SiteHandle(), nullptr);
    realinput::Pump();
  }
  void TearDown() override {
    forms.clear();
    TumGirileriYokEtW();
    DestroyWindow(host);
    inputLock.reset();
  }
  TestForm &Form(const wchar_t *className, bool popupWindow, bool shown = true) {
    int n = static_cast<int>(forms.size());
    RECT r{720 + 60 * n, 100, 770 + 60 * n, 150};
    forms.push_back(std::make_unique<TestForm>(className, popupWindow, r, shown));
    realinput::Pump(30);
    return *forms.back();
  }

  HWND host = nullptr, outside = nullptr, other = nullptr, framed = nullptr;
  Probe outsideProbe, otherProbe, framedProbe;
  kit::TcxGrid *grid = nullptr;
  std::vector<std::unique_ptr<TestForm>> forms;
  std::unique_ptr<realinput::InputLock> inputLock;
};

// The site is the grid's own window procedure: watch it from outside by subclassing.
WNDPROC g_siteProc = nullptr;
HWND g_siteFocusAtLeftDown = nullptr;
LRESULT CALLBACK SiteSpy(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_LBUTTONDOWN) g_siteFocusAtLeftDown = GetFocus();
  return CallWindowProcW(g_siteProc, hwnd, msg, wp, lp);
}

TEST_F(Hook, LeftClickOnTheGridSiteFocusesItBeforeItHandlesTheClick) {
  g_siteProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(grid->SiteHandle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SiteSpy)));
  SetFocus(other);
  realinput::ClickIn(grid->SiteHandle());
  realinput::PumpUntil([&] { return g_siteFocusAtLeftDown == grid->SiteHandle(); });
  EXPECT_EQ(g_siteFocusAtLeftDown, grid->SiteHandle());
  SetWindowLongPtrW(grid->SiteHandle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_siteProc));
}

TEST_F(Hook, LeftClickOnAWindowInsideTheGridFocusesThatWindow) {
  Probe editorProbe;
  HWND editor = MakeWindow(WS_CHILD | WS_VISIBLE, grid->SiteHandle(), {20, 20, 120, 40}, &editorProbe);
  SetFocus(other);
  realinput::ClickIn(editor);
  realinput::PumpUntil([&] { return editorProbe.leftDowns >= 1; });
  ASSERT_EQ(editorProbe.leftDowns, 1);
  EXPECT_EQ(editorProbe.focusAtLeftDown, editor);
  EXPECT_EQ(GetFocus(), editor);
}

TEST_F(Hook, LeftClickOutsideTheGridsMovesNoFocus) {
  SetFocus(other);
  realinput::ClickIn(outside);
  realinput::PumpUntil([&] { return outsideProbe.leftDowns >= 1; });
  ASSERT_EQ(outsideProbe.leftDowns, 1);
  EXPECT_EQ(outsideProbe.focusAtLeftDown, other);
  EXPECT_EQ(GetFocus(), other);
}

TEST_F(Hook, ARightPressAnywhereOutsideThePopupsClosesThem) {
  struct Case {
    const char *where;
    std::function<void(Hook &)> click;
  };
  const Case cases[] = {
      {"host window", [this](Hook &) { realinput::ClickIn(outside, Button::Right); }},
      {"grid", [this](Hook &) { realinput::ClickIn(grid->SiteHandle(), Button::Right); }},
      {"title bar", [this](Hook &) { realinput::ClickTitle(framed, Button::Right); }},
  };
  framed = MakeWindow(WS_CHILD | WS_CAPTION | WS_VISIBLE, host, {400, 320, 560, 380}, &framedProbe, L"framed");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.where);
    forms.clear();
    TestForm &customization = Form(L"TcxGridTableCustomizationForm", false);
    TestForm &dropDown = Form(L"TcxFilterDropDownWindow", true);
    TestForm &hiddenDropDown = Form(L"TcxFilterDropDownWindow", true, false);
    TestForm &namedPopup = Form(L"TTestPopupList", false);
    TestForm &plainForm = Form(L"TForm3", false);
    c.click(*this);
    EXPECT_FALSE(customization.Visible());
    EXPECT_EQ(dropDown.closeUps, 1);
    EXPECT_EQ(hiddenDropDown.closeUps, 0);
    EXPECT_FALSE(namedPopup.Visible());
    EXPECT_TRUE(plainForm.Visible());
    EXPECT_EQ(plainForm.closeUps, 0);
  }
  EXPECT_EQ(framedProbe.ncRightDowns, 1);  // the title bar press was a non-client one
}

TEST_F(Hook, ARightPressInsideAPopupClosesNothing) {
  TestForm &dropDown = Form(L"TcxFilterDropDownWindow", true);
  TestForm &customization = Form(L"TcxGridTableCustomizationForm", false);
  realinput::ClickIn(dropDown.Inner(), Button::Right);
  realinput::PumpUntil([&] { return dropDown.probe.rightDowns >= 1; });
  ASSERT_EQ(dropDown.probe.rightDowns, 1);  // the click went on to its window
  realinput::ClickIn(customization.Handle(), Button::Right, {48, 48});
  EXPECT_EQ(dropDown.closeUps, 0);
  EXPECT_TRUE(dropDown.Visible());
  EXPECT_TRUE(customization.Visible());
}

TEST_F(Hook, OtherButtonsCloseNothing) {
  TestForm &customization = Form(L"TcxGridTableCustomizationForm", false);
  realinput::ClickIn(outside, Button::Middle);
  realinput::ClickIn(outside, Button::Left);
  realinput::ClickIn(grid->SiteHandle(), Button::Left);
  EXPECT_TRUE(customization.Visible());
}

TEST_F(Hook, ARightPressOnAGridSwitchesOffAnotherGridsColumnCustomization) {
  HWND host2 = MakeHost({100, 520, 500, 800}, L"host2");
  ASSERT_EQ(GridOlusturW(host2, L"Cari", 0, 0, 200, 100), 1);
  kit::TcxGridTableController &other = GridAl(1)->ActiveView()->Controller;
  other.SetCustomization(true);
  realinput::Pump(30);
  ASSERT_TRUE(other.Customization());
  realinput::ClickIn(grid->SiteHandle(), Button::Right);
  realinput::PumpUntil([&] { return !other.Customization(); });
  EXPECT_FALSE(other.Customization());
  DestroyWindow(host2);
}

TEST_F(Hook, ARightPressInsideTheColumnCustomizationKeepsItOpen) {
  kit::TcxGridTableController &controller = grid->ActiveView()->Controller;
  controller.SetCustomization(true);
  realinput::Pump(30);
  ASSERT_TRUE(controller.Customization());
  ASSERT_NE(controller.CustomizationForm(), nullptr);
  HWND form = controller.CustomizationForm()->Handle();
  SetWindowPos(form, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  realinput::ClickIn(form, Button::Right);
  EXPECT_TRUE(controller.Customization());
  realinput::ClickIn(outside, Button::Right);
  realinput::PumpUntil([&] { return !controller.Customization(); });
  EXPECT_FALSE(controller.Customization());
}

TEST_F(Hook, AfterOneOfTwoGridsIsDestroyedTheHookServesTheOther) {
  HWND host2 = MakeHost({100, 520, 500, 800}, L"host2");
  ASSERT_EQ(GridOlusturW(host2, L"Cari", 0, 0, 200, 100), 1);
  HHOOK installed = FareKancasi;
  ASSERT_NE(installed, nullptr);

  GridYokEtW(host2);
  EXPECT_EQ(FareKancasi, installed);
  // A left click still focuses the grid that is left, a right click still closes the popups.
  SetFocus(other);
  realinput::ClickIn(grid->SiteHandle());
  realinput::PumpUntil([&] { return GetFocus() == grid->SiteHandle(); });
  EXPECT_EQ(GetFocus(), grid->SiteHandle());
  TestForm &customization = Form(L"TcxGridTableCustomizationForm", false);
  kit::TcxGridTableController &controller = grid->ActiveView()->Controller;
  controller.SetCustomization(true);
  realinput::Pump(30);
  realinput::ClickIn(outside, Button::Right);
  realinput::PumpUntil([&] { return !customization.Visible(); });
  EXPECT_FALSE(customization.Visible());
  EXPECT_FALSE(controller.Customization());

  // The hook goes with the last grid.
  GridYokEtW(host);
  EXPECT_EQ(FareKancasi, nullptr);
  DestroyWindow(host2);
}

TEST_F(Hook, OneHookServesEveryGridOfTheThread) {
  HHOOK installed = FareKancasi;
  ASSERT_NE(installed, nullptr);
  HWND host2 = MakeHost({100, 520, 500, 800}, L"host2");
  ASSERT_EQ(GridOlusturW(host2, L"Cari", 0, 0, 200, 100), 1);
  EXPECT_EQ(FareKancasi, installed);
  FareKancasiKur(nullptr);
  EXPECT_EQ(FareKancasi, installed);

  TumGirileriYokEtW();
  EXPECT_EQ(FareKancasi, nullptr);
  FareKancasiKaldir();  // nothing left to remove
  EXPECT_EQ(FareKancasi, nullptr);
  DestroyWindow(host2);
}

TEST_F(Hook, WithoutGridListNothingIsClosed) {
  TestForm &customization = Form(L"TcxGridTableCustomizationForm", false);
  TumGirileriYokEtW();
  AcikPopuplariKapat();
  EXPECT_TRUE(customization.Visible());
}

TEST_F(Hook, GridWindowsAreKnownByTheirClassOrTheirParentsClass) {
  HWND editor = MakeWindow(WS_CHILD | WS_VISIBLE, grid->SiteHandle(), {0, 0, 10, 10});
  const struct {
    const char *what;
    HWND window;
    bool inGrid;
  } cases[] = {
      {"grid", grid->Handle(), true},         {"site", grid->SiteHandle(), true}, {"editor", editor, true},
      {"host", host, false},                  {"host child", outside, false},      {"null", nullptr, false},
      {"desktop", GetDesktopWindow(), false},
  };
  for (const auto &c : cases) EXPECT_EQ(GridPenceresindeMi(c.window), c.inGrid) << c.what;
}

TEST_F(Hook, OnlyShownPopupFormsHoldTheirWindows) {
  TestForm &dropDown = Form(L"TcxFilterDropDownWindow", true);
  TestForm &customization = Form(L"TcxGridTableCustomizationForm", false);
  TestForm &hidden = Form(L"TcxGridTableCustomizationForm", false, false);
  TestForm &plain = Form(L"TForm4", false);
  const struct {
    const char *what;
    HWND window;
    bool inPopup;
  } cases[] = {
      {"drop-down", dropDown.Handle(), true},   {"inside drop-down", dropDown.Inner(), true},
      {"customization", customization.Inner(), true}, {"hidden form", hidden.Inner(), false},
      {"plain form", plain.Inner(), false},     {"grid", grid->SiteHandle(), false},
      {"null", nullptr, false},
  };
  for (const auto &c : cases) EXPECT_EQ(PopupFormundaMi(c.window), c.inPopup) << c.what;
}

}  // namespace
