#include "grid/FareKancasi.h"

#include <string>

#include "grid/GridTanimlar.h"
#include "grid/OlayKorumasi.h"
#include "kit/Screen.h"

HHOOK FareKancasi = nullptr;

namespace {

// Class names are plain ASCII identifiers: the system's lower-casing is all they need.
std::wstring KucukHarfle(std::wstring s) {
  if (!s.empty()) CharLowerBuffW(s.data(), static_cast<DWORD>(s.size()));
  return s;
}

bool Icerir(const std::wstring &metin, const wchar_t *aranan) { return metin.find(aranan) != std::wstring::npos; }

// A shown form of the screen, or null for a form that is missing, has no window or is hidden.
kit::TScreenForm *GorunenForm(int index) {
  kit::TScreenForm *form = kit::Screen().CustomForms(index);
  if (!form || !IsWindow(form->Handle()) || !form->Showing()) return nullptr;
  return form;
}

bool PopupAdli(const kit::TScreenForm &form) {
  std::wstring ad = KucukHarfle(form.ClassName() ? form.ClassName() : L"");
  return Icerir(ad, L"popup") || Icerir(ad, L"customization");
}

// A grid's popups: of the filter drop-down, the column customization form and the in-place editor,
// this grid has only the customization form (no filter drop-down and no in-place editor to close).
void GridinPopuplariniKapat(kit::TcxGrid &grid) {
  kit::TcxGridTableView *view = grid.ActiveView();
  if (!view) return;
  kit::TcxGridTableController &controller = view->Controller;
  OlayiKoru([&] {
    if (controller.Customization()) controller.SetCustomization(false);
  });
}

}  // namespace

void FareKancasiKur(HWND pencere) {
  if (!pencere || FareKancasi) return;
  DWORD thread = GetWindowThreadProcessId(pencere, nullptr);
  if (!thread) return;
  FareKancasi = SetWindowsHookExW(WH_MOUSE, FareKancasiProc, nullptr, thread);
}

void FareKancasiKaldir() {
  if (!FareKancasi) return;
  UnhookWindowsHookEx(FareKancasi);
  FareKancasi = nullptr;
}

LRESULT CALLBACK FareKancasiProc(int kod, WPARAM mesaj, LPARAM kayit) {
  // Nothing may unwind through the system's frames: whatever fails here is dropped and the message
  // still goes on to its window.
  if (kod == HC_ACTION) OlayiKoru([&] {
    const auto *fare = reinterpret_cast<const MOUSEHOOKSTRUCT *>(kayit);
    HWND pencere = fare ? fare->hwnd : nullptr;
    if (pencere) {
      switch (mesaj) {
        case WM_LBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
          if (GridPenceresindeMi(pencere)) SetFocus(pencere);
          break;
        case WM_RBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
          if (!PopupFormundaMi(pencere)) AcikPopuplariKapat();
          break;
      }
    }
  });
  return CallNextHookEx(FareKancasi, kod, mesaj, kayit);
}

bool GridPenceresindeMi(HWND pencere) {
  HWND masaustu = GetDesktopWindow();
  for (HWND w = pencere; w && w != masaustu; w = GetParent(w)) {
    wchar_t ad[256];
    int n = GetClassNameW(w, ad, 256);
    if (n > 0) {
      std::wstring kucuk = KucukHarfle(std::wstring(ad, static_cast<size_t>(n)));
      if (Icerir(kucuk, L"tcxgridsite") || Icerir(kucuk, L"tcxgrid")) return true;
    }
  }
  return false;
}

bool PopupFormundaMi(HWND pencere) {
  if (!pencere) return false;
  kit::TScreen &ekran = kit::Screen();
  for (int i = 0; i < ekran.CustomFormCount(); ++i) {
    kit::TScreenForm *form = GorunenForm(i);
    if (!form || !(form->IsPopupWindow() || PopupAdli(*form))) continue;
    HWND h = form->Handle();
    if (pencere == h || IsChild(h, pencere)) return true;
  }
  return false;
}

void AcikPopuplariKapat() {
  if (!GridListesi) return;
  for (size_t i = 0; i < GridListesi->size(); ++i) {
    kit::TcxGrid *grid = (*GridListesi)[i];
    if (grid && IsWindow(grid->Handle())) GridinPopuplariniKapat(*grid);
  }
  kit::TScreen &ekran = kit::Screen();
  for (int i = ekran.CustomFormCount() - 1; i >= 0; --i) {
    kit::TScreenForm *form = GorunenForm(i);
    if (!form) continue;
    if (form->IsPopupWindow())
      OlayiKoru([form] { form->CloseUp(); });
    else if (PopupAdli(*form))
      OlayiKoru([form] { form->Hide(); });
  }
}
