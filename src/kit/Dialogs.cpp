#include "kit/Dialogs.h"

#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "kit/Dropped.h"
#include "kit/Kit.h"
#include "kit/Localizer.h"
#include "kit/Placement.h"

namespace kit {

namespace {

// The host program's name without folder and extension: the caption of the message box.
std::wstring ApplicationTitle() {
  wchar_t buf[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH);
  std::wstring path(buf, n < MAX_PATH ? n : 0);
  path = path.substr(path.find_last_of(L"\\/") + 1);
  size_t dot = path.find_last_of(L'.');
  return dot == std::wstring::npos ? path : path.substr(0, dot);
}

// An in-memory dialog template: header, then items, each aligned as the dialog manager expects.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, short cx, short cy, int items) {
    Dword(style);
    Dword(0);
    Word(static_cast<WORD>(items));
    Word(0);
    Word(0);
    Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy));
    Word(0);  // no menu
    Word(0);  // default class
    Text(L"");
    Word(8);  // DS_SETFONT: point size and face
    Text(L"MS Shell Dlg");
  }
  void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD atom) {
    if (words_.size() % 2) Word(0);  // DWORD alignment
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Word(static_cast<WORD>(x));
    Word(static_cast<WORD>(y));
    Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy));
    Word(id);
    Word(0xFFFF);
    Word(atom);
    Text(L"");
    Word(0);  // no creation data
  }
  const DLGTEMPLATE *Get() const { return reinterpret_cast<const DLGTEMPLATE *>(words_.data()); }

 private:
  std::vector<WORD> words_;
  void Word(WORD w) { words_.push_back(w); }
  void Dword(DWORD d) {
    Word(LOWORD(d));
    Word(HIWORD(d));
  }
  void Text(const wchar_t *s) {
    do Word(static_cast<WORD>(*s)); while (*s++);
  }
};

constexpr WORD kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082;
constexpr int kPromptId = 100, kEditId = 101;

struct InputState {
  const std::wstring *caption;
  const std::wstring *prompt;
  std::wstring *value;
};

INT_PTR InputMessage(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_INITDIALOG: {
      auto *state = reinterpret_cast<InputState *>(lp);
      SetWindowLongPtrW(dlg, DWLP_USER, lp);
      SetWindowTextW(dlg, state->caption->c_str());
      SetDlgItemTextW(dlg, kPromptId, state->prompt->c_str());
      SetDlgItemTextW(dlg, kEditId, state->value->c_str());
      SetDlgItemTextW(dlg, IDOK, Localize(L"sOK", L"OK").c_str());
      SetDlgItemTextW(dlg, IDCANCEL, Localize(L"sCancel", L"Cancel").c_str());
      HWND edit = GetDlgItem(dlg, kEditId);
      SendMessageW(edit, EM_SETSEL, 0, -1);
      SetFocus(edit);
      return FALSE;  // the focus has been set
    }
    case WM_COMMAND:
      if (LOWORD(wp) == IDOK) {
        auto *state = reinterpret_cast<InputState *>(GetWindowLongPtrW(dlg, DWLP_USER));
        HWND edit = GetDlgItem(dlg, kEditId);
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
        *state->value = text;
        EndDialog(dlg, IDOK);
        return TRUE;
      }
      if (LOWORD(wp) == IDCANCEL) {
        EndDialog(dlg, IDCANCEL);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

// No exception unwinds through the dialog manager: a box that fails (its texts cannot be had)
// answers Cancel, and the error goes to the debugger output.
INT_PTR CALLBACK InputProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  try {
    return InputMessage(dlg, msg, wp, lp);
  } catch (...) {
    ReportDropped();
    EndDialog(dlg, IDCANCEL);
    return TRUE;
  }
}

// '|'-separated pairs as the double-NUL-terminated list the common dialogs take.
std::wstring FilterList(const std::wstring &filter) {
  std::wstring out = filter;
  for (wchar_t &c : out)
    if (c == L'|') c = L'\0';
  out.push_back(L'\0');
  out.push_back(L'\0');
  return out;
}

// The system places a message box in the middle of the screen, which may be far from the form it
// speaks for. While one is shown, this hook moves the box over the middle of its owner as it is
// activated (it is laid out by then), kept within the owner's work area.
class CentredOnOwner {
 public:
  explicit CentredOnOwner(HWND owner) : owner_(owner) {
    if (!owner) return;
    previous_ = current_;
    current_ = this;
    hook_ = SetWindowsHookExW(WH_CBT, Proc, nullptr, GetCurrentThreadId());
  }
  ~CentredOnOwner() {
    if (!owner_) return;
    if (hook_) UnhookWindowsHookEx(hook_);
    current_ = previous_;
  }
  CentredOnOwner(const CentredOnOwner &) = delete;
  CentredOnOwner &operator=(const CentredOnOwner &) = delete;

 private:
  static inline thread_local CentredOnOwner *current_ = nullptr;
  HWND owner_;
  HHOOK hook_ = nullptr;
  CentredOnOwner *previous_ = nullptr;
  bool done_ = false;

  static LRESULT CALLBACK Proc(int code, WPARAM wp, LPARAM lp) {
    CentredOnOwner *self = current_;
    if (self && code == HCBT_ACTIVATE && !self->done_) {
      HWND box = reinterpret_cast<HWND>(wp);
      if (GetWindow(box, GW_OWNER) == self->owner_) {
        self->done_ = true;
        self->Centre(box);
      }
    }
    return CallNextHookEx(self ? self->hook_ : nullptr, code, wp, lp);
  }

  void Centre(HWND box) const {
    RECT o{}, b{};
    if (!GetWindowRect(owner_, &o) || !GetWindowRect(box, &b)) return;
    const SIZE size{b.right - b.left, b.bottom - b.top};
    const POINT at = KeptInside(CentredOn(o, size), size, WorkAreaOf(owner_));
    SetWindowPos(box, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
};

class Win32Dialogs : public IDialogs {
 public:
  void ShowMessage(const std::wstring &text) override {
    HWND owner = GetActiveWindow();
    CentredOnOwner centred(owner);
    MessageBoxW(owner, text.c_str(), ApplicationTitle().c_str(), MB_OK | (owner ? 0 : MB_TASKMODAL));
  }

  bool InputQuery(const std::wstring &caption, const std::wstring &prompt, std::wstring &value) override {
    DialogTemplate t(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 240, 66, 4);
    t.Item(SS_LEFT | SS_NOPREFIX, 7, 7, 226, 10, kPromptId, kStatic);
    t.Item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 20, 226, 12, kEditId, kEdit);
    t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 128, 42, 50, 14, IDOK, kButton);
    t.Item(BS_PUSHBUTTON | WS_TABSTOP, 183, 42, 50, 14, IDCANCEL, kButton);
    std::wstring edited = value;
    InputState state{&caption, &prompt, &edited};
    INT_PTR r = DialogBoxIndirectParamW(Module(), t.Get(), GetActiveWindow(), InputProc,
                                        reinterpret_cast<LPARAM>(&state));
    if (r != IDOK) return false;
    value = edited;
    return true;
  }

  bool SaveDialog(const std::wstring &title, const std::wstring &filter, const std::wstring &defaultExt,
                  std::wstring &fileName) override {
    std::wstring filters = FilterList(filter);
    std::wstring ext = defaultExt;
    while (!ext.empty() && ext[0] == L'.') ext.erase(0, 1);
    std::vector<wchar_t> file(32768, L'\0');
    fileName.copy(file.data(), std::min(fileName.size(), file.size() - 1));
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetActiveWindow();
    ofn.lpstrFilter = filter.empty() ? nullptr : filters.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
    ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
    ofn.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                OFN_EXPLORER;
    if (!GetSaveFileNameW(&ofn)) return false;
    fileName = file.data();
    return true;
  }
};

Win32Dialogs g_win32;
IDialogs *g_installed = nullptr;

}  // namespace

IDialogs &Dialogs() { return g_installed ? *g_installed : static_cast<IDialogs &>(g_win32); }

IDialogs *SetDialogs(IDialogs *dialogs) {
  IDialogs *previous = g_installed;
  g_installed = dialogs;
  return previous;
}

}  // namespace kit
