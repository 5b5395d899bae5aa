#include "kit/Screen.h"

#include <algorithm>

namespace kit {

void TScreenForm::Hide() {
  if (HWND h = Handle()) ShowWindow(h, SW_HIDE);
}

bool TScreenForm::Showing() const {
  HWND h = Handle();
  return h && IsWindow(h) && IsWindowVisible(h);
}

TScreenForm *TScreen::CustomForms(int index) const {
  if (index < 0 || index >= CustomFormCount()) return nullptr;
  return forms_[static_cast<size_t>(index)];
}

void TScreen::AddForm(TScreenForm *form) {
  if (form && std::find(forms_.begin(), forms_.end(), form) == forms_.end()) forms_.push_back(form);
}

void TScreen::RemoveForm(TScreenForm *form) { forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end()); }

TScreen &Screen() {
  static TScreen screen;
  return screen;
}

}  // namespace kit
