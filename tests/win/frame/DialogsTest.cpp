// The real Win32 dialogs, driven from a timer that runs inside their modal loops, and the switch to
// a scripted implementation.
#include "kit/Dialogs.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "FrameFixture.h"
#include "win/events/RealInput.h"
#include "win/forms/FormKitFixture.h"
#include "SourceTree.h"
#include "frame/Yukleme.h"
#include "kit/Localizer.h"
#include "support/ScriptedDialogs.h"
#include "win/kit/DebugOutput.h"

namespace {

// Calls act with the first dialog window of this thread once one is open (inside the modal loop).
// The dialog is a real window on the shared display: the input lock keeps tests that send real input
// from clicking it while it is open.
class WhenDialogOpens {
 public:
  explicit WhenDialogOpens(std::function<void(HWND)> act) : act_(std::move(act)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 50, Tick);
  }
  ~WhenDialogOpens() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  bool Acted() const { return acted_; }

 private:
  static inline WhenDialogOpens *current_ = nullptr;
  realinput::InputLock lock_;
  std::function<void(HWND)> act_;
  UINT_PTR timer_ = 0;
  bool acted_ = false;
  int ticks_ = 0;

  static BOOL CALLBACK Find(HWND w, LPARAM out) {
    wchar_t cls[16];
    GetClassNameW(w, cls, 16);
    if (std::wstring(cls) != L"#32770" || !IsWindowVisible(w)) return TRUE;
    *reinterpret_cast<HWND *>(out) = w;
    return FALSE;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    WhenDialogOpens *self = current_;
    if (!self || self->acted_) return;
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), Find, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) {
      if (++self->ticks_ > 400) ADD_FAILURE() << "no dialog opened";
      return;
    }
    self->acted_ = true;
    self->act_(dialog);
  }
};

std::wstring Text(HWND w) {
  std::wstring s(static_cast<size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
  s.resize(static_cast<size_t>(GetWindowTextW(w, s.data(), static_cast<int>(s.size()))));
  return s;
}

BOOL CALLBACK AddText(HWND w, LPARAM out) {
  reinterpret_cast<std::vector<std::wstring> *>(out)->push_back(Text(w));
  return TRUE;
}

// The texts of a dialog's child windows.
std::vector<std::wstring> ChildTexts(HWND dialog) {
  std::vector<std::wstring> texts;
  EnumChildWindows(dialog, AddText, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

void Click(HWND dialog, int id) { PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

using Dialogs = frametest::FrameTest;

TEST_F(Dialogs, AScriptedImplementationServesWhileInstalled) {
  kit::IDialogs &real = kit::Dialogs();
  sandbox::ScriptedDialogs scripted;
  scripted.inputAnswers = {L"scripted", std::nullopt};
  {
    kit::ScopedDialogs scope(scripted);
    EXPECT_EQ(&kit::Dialogs(), &scripted);
    kit::Dialogs().ShowMessage(L"hi");
    std::wstring value = L"old";
    EXPECT_TRUE(kit::Dialogs().InputQuery(L"c", L"p", value));
    EXPECT_EQ(value, L"scripted");
    EXPECT_FALSE(kit::Dialogs().InputQuery(L"c", L"p", value));  // Cancel: the value stays
    EXPECT_EQ(value, L"scripted");
  }
  EXPECT_EQ(&kit::Dialogs(), &real);
  EXPECT_EQ(scripted.messages, std::vector<std::wstring>{L"hi"});
  ASSERT_EQ(scripted.inputs.size(), 2u);
  EXPECT_EQ(scripted.inputs[0].initial, L"old");
}

TEST_F(Dialogs, TheInputBoxReturnsTheEnteredTextOnOk) {
  std::wstring caption, prompt, initial;
  WhenDialogOpens act([&](HWND dialog) {
    caption = Text(dialog);
    std::vector<std::wstring> texts = ChildTexts(dialog);
    prompt = texts.at(0);
    initial = texts.at(1);
    SetWindowTextW(GetWindow(GetWindow(dialog, GW_CHILD), GW_HWNDNEXT), L"Yeni ba\u015fl\u0131k");
    Click(dialog, IDOK);
  });
  std::wstring value = L"Eski";
  EXPECT_TRUE(kit::Dialogs().InputQuery(L"S\u00fctun Ba\u015fl\u0131\u011f\u0131 De\u011fi\u015ftir",
                                        L"Tutar Ba\u015fl\u0131\u011f\u0131n\u0131 Giriniz:", value));
  EXPECT_TRUE(act.Acted());
  EXPECT_EQ(value, L"Yeni ba\u015fl\u0131k");
  EXPECT_EQ(caption, L"S\u00fctun Ba\u015fl\u0131\u011f\u0131 De\u011fi\u015ftir");
  EXPECT_EQ(prompt, L"Tutar Ba\u015fl\u0131\u011f\u0131n\u0131 Giriniz:");
  EXPECT_EQ(initial, L"Eski");
}

TEST_F(Dialogs, TheInputBoxLeavesTheValueOnCancelAndTranslatesItsButtons) {
  std::wstring shipped = sourcetree::Folder() + L"resources\\VelmoraTurkce.ini";
  ASSERT_TRUE(CopyFileW(shipped.c_str(), sandbox::Path(L"VelmoraTurkce.ini").c_str(), FALSE));
  DilDosyasiniYukle();
  std::vector<std::wstring> texts;
  WhenDialogOpens act([&](HWND dialog) {
    SetWindowTextW(GetWindow(GetWindow(dialog, GW_CHILD), GW_HWNDNEXT), L"ignored");
    texts = ChildTexts(dialog);
    Click(dialog, IDCANCEL);
  });
  std::wstring value = L"Eski";
  EXPECT_FALSE(kit::Dialogs().InputQuery(L"c", L"p", value));
  DilDosyasiniKapat();
  EXPECT_EQ(value, L"Eski");
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[2], L"Tamam");
  EXPECT_EQ(texts[3], L"\u0130ptal");
}

// The edit box of a failing input box claims a text longer than any string can hold.
LRESULT CALLBACK HugeTextLength(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_GETTEXTLENGTH) return 0x7FFFFFF0;
  return CallWindowProcW(reinterpret_cast<WNDPROC>(GetPropW(w, L"Velmora.Test.Proc")), w, msg, wp, lp);
}

// An input box whose answer cannot be had answers Cancel, and the debugger output says why.
TEST_F(Dialogs, AFailingInputBoxAnswersCancelAndIsReported) {
  WhenDialogOpens act([&](HWND dialog) {
    HWND edit = GetWindow(GetWindow(dialog, GW_CHILD), GW_HWNDNEXT);
    SetPropW(edit, L"Velmora.Test.Proc", reinterpret_cast<HANDLE>(GetWindowLongPtrW(edit, GWLP_WNDPROC)));
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HugeTextLength));
    Click(dialog, IDOK);
  });
  kittest::DebugOutput output;
  std::wstring value = L"Eski";
  EXPECT_FALSE(kit::Dialogs().InputQuery(L"c", L"p", value));
  EXPECT_TRUE(act.Acted());
  EXPECT_EQ(value, L"Eski");
  const std::wstring &text = kittest::DebugOutput::Text();
  EXPECT_NE(text.find(L"Dialogs.cpp"), std::wstring::npos) << text;
}

TEST_F(Dialogs, TheMessageBoxShowsTheTextUntilClosed) {
  std::vector<std::wstring> texts;
  WhenDialogOpens act([&](HWND dialog) {
    texts = ChildTexts(dialog);
    Click(dialog, IDOK);
  });
  kit::Dialogs().ShowMessage(L"Ayarlar Kay\u0131t Edildi");
  EXPECT_TRUE(act.Acted());
  EXPECT_NE(std::find(texts.begin(), texts.end(), L"Ayarlar Kay\u0131t Edildi"), texts.end());
}

// Shows the message box while a window with that rectangle is active; returns the box's rectangle.
RECT MessageBoxOver(const RECT &at) {
  HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_BORDER | WS_VISIBLE, at.left, at.top,
                               at.right - at.left, at.bottom - at.top, nullptr, nullptr, GetModuleHandleW(nullptr),
                               nullptr);
  EXPECT_NE(owner, nullptr);
  SetForegroundWindow(owner);
  SetActiveWindow(owner);
  EXPECT_EQ(GetActiveWindow(), owner);
  RECT box{};
  WhenDialogOpens act([&](HWND dialog) {
    GetWindowRect(dialog, &box);
    Click(dialog, IDOK);
  });
  kit::Dialogs().ShowMessage(L"Ayarlar Kay\u0131t Edildi");
  DestroyWindow(owner);
  EXPECT_TRUE(act.Acted());
  return box;
}

// The box opens over the middle of the window that was active, not in the middle of the screen.
TEST_F(Dialogs, TheMessageBoxOpensInTheMiddleOfItsWindow) {
  const RECT at{20, 40, 580, 460};
  const RECT box = MessageBoxOver(at);
  EXPECT_NEAR((box.left + box.right) / 2, (at.left + at.right) / 2, 1);
  EXPECT_NEAR((box.top + box.bottom) / 2, (at.top + at.bottom) / 2, 1);
}

// Over a window in the lower right corner of the screen the box is moved up and left as little as
// needed to lie wholly on the work area.
TEST_F(Dialogs, TheMessageBoxOfAWindowAtTheLowerRightLiesOnTheWorkArea) {
  const RECT area = formstest::MonitorWorkArea(GetDesktopWindow());
  const RECT box = MessageBoxOver(RECT{area.right - 120, area.bottom - 60, area.right, area.bottom});
  EXPECT_TRUE(formstest::LiesInside(box, area));
  EXPECT_EQ(box.right, area.right);
  EXPECT_EQ(box.bottom, area.bottom);
}

TEST_F(Dialogs, TheSaveDialogReturnsNothingOnCancel) {
  std::wstring title;
  WhenDialogOpens act([&](HWND dialog) {
    title = Text(dialog);
    Click(dialog, IDCANCEL);
  });
  std::wstring name = L"unchanged";
  EXPECT_FALSE(kit::Dialogs().SaveDialog(L"Resim Olarak Kaydet", L"Resim (*.bmp)|*.bmp|T\u00fcm Dosyalar (*.*)|*.*",
                                         L"bmp", name));
  EXPECT_TRUE(act.Acted());
  EXPECT_EQ(name, L"unchanged");
  EXPECT_EQ(title, L"Resim Olarak Kaydet");
}

}  // namespace

namespace {

TEST_F(Dialogs, TheSaveDialogAddsTheDefaultExtension) {
  const std::wstring typed = sandbox::Path(L"grafik");
  WhenDialogOpens act([&](HWND dialog) {
    HWND name = GetDlgItem(dialog, 0x47c);  // the file name box of the explorer-style dialog
    if (!name) name = GetDlgItem(dialog, 0x480);
    SetWindowTextW(name, typed.c_str());
    Click(dialog, IDOK);
  });
  std::wstring name;
  EXPECT_TRUE(kit::Dialogs().SaveDialog(L"Kaydet", L"Resim (*.bmp)|*.bmp", L"bmp", name));
  EXPECT_EQ(name, typed + L".bmp");
}

}  // namespace
