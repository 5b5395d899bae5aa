#include "kit/forms/Control.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "core/Exception.h"
#include "core/text/Utf.h"
#include "kit/Dialogs.h"
#include "kit/Dropped.h"
#include "kit/forms/Form.h"
#include "kit/forms/Layout.h"
#include "kit/forms/WindowClass.h"

namespace kit {

namespace {

int NextControlId() {
  static int next = 100;
  next = next >= 0x7FF0 ? 100 : next + 1;
  return next;
}

TAlign AlignNamed(const LayoutValue &v) {
  static const std::pair<const wchar_t *, TAlign> names[] = {{L"alNone", alNone},     {L"alTop", alTop},
                                                             {L"alBottom", alBottom}, {L"alLeft", alLeft},
                                                             {L"alRight", alRight},   {L"alClient", alClient}};
  for (const auto &n : names)
    if (v.AsName() == n.first) return n.second;
  throw ELayoutError(L"unknown alignment " + v.text);
}

}  // namespace

void ShowEventError() noexcept {
  try {
    try {
      throw;
    } catch (const core::Exception &e) {
      Dialogs().ShowMessage(e.Message());
    } catch (const std::exception &e) {
      Dialogs().ShowMessage(core::text::Utf8ToWide(e.what()));
    } catch (...) {
      Dialogs().ShowMessage(L"Unknown error");
    }
  } catch (...) {
    kit::ReportDropped();
  }
}

TControl::TControl(TComponent *owner) : TComponent(owner) {}

TControl::~TControl() {
  DestroyHandle();
  DestroyComponents();
  for (TControl *c : controls_) c->parent_ = nullptr;
  controls_.clear();
  if (parent_) {
    auto &list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

TControl *TControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) return nullptr;
  return controls_[static_cast<size_t>(index)];
}

TForm *TControl::ParentForm() {
  TControl *c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm *>(c);
}

void TControl::SetParent(TControl *parent) {
  if (parent == parent_) return;
  if (parent && !parent->IsContainer())
    throw core::Exception(std::wstring(parent->ClassName()) + L" cannot hold controls");
  for (TControl *p = parent; p; p = p->parent_)
    if (p == this) throw core::Exception(L"A control cannot be placed inside itself");
  DestroyHandle();
  if (parent_) {
    auto &list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_->Realign();
  }
  parent_ = parent;
  if (!parent_) return;
  parent_->controls_.push_back(this);
  parent_->Realign();
  if (parent_->hwnd_) HandleNeeded();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyBounds();
  if (IsContainer()) Realign();
  if (parent_ && align_ != alNone && !parent_->aligning_) parent_->Realign();
}

void TControl::ApplyBounds() {
  if (hwnd_) MoveWindow(hwnd_, left_, top_, width_, height_, TRUE);
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (hwnd_) ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
  if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (hwnd_) {
    EnableWindow(hwnd_, enabled);
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
}

void TControl::SetCaption(const std::wstring &caption) {
  caption_ = caption;
  if (hwnd_) {
    SetWindowTextW(hwnd_, caption_.c_str());
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
  CaptionChanged();
}

void TControl::Realign() {
  if (aligning_ || !IsContainer()) return;
  aligning_ = true;
  try {
    AdjustChildren();
  } catch (...) {
    aligning_ = false;
    throw;
  }
  aligning_ = false;
}

void TControl::AdjustChildren() {
  RECT r{0, 0, ClientWidth(), ClientHeight()};
  auto docked = [this](TAlign a) {
    std::vector<TControl *> v;
    for (TControl *c : controls_)
      if (c->align_ == a && c->visible_) v.push_back(c);
    return v;
  };
  auto byTop = [](TControl *a, TControl *b) { return a->top_ < b->top_; };
  auto byLeft = [](TControl *a, TControl *b) { return a->left_ < b->left_; };
  std::vector<TControl *> v = docked(alTop);
  std::stable_sort(v.begin(), v.end(), byTop);
  for (TControl *c : v) {
    c->SetBounds(r.left, r.top, r.right - r.left, c->height_);
    r.top += c->height_;
  }
  v = docked(alBottom);
  std::stable_sort(v.begin(), v.end(), [&](TControl *a, TControl *b) { return byTop(b, a); });
  for (TControl *c : v) {
    c->SetBounds(r.left, r.bottom - c->height_, r.right - r.left, c->height_);
    r.bottom -= c->height_;
  }
  int h = std::max(0, static_cast<int>(r.bottom - r.top));
  v = docked(alLeft);
  std::stable_sort(v.begin(), v.end(), byLeft);
  for (TControl *c : v) {
    c->SetBounds(r.left, r.top, c->width_, h);
    r.left += c->width_;
  }
  v = docked(alRight);
  std::stable_sort(v.begin(), v.end(), [&](TControl *a, TControl *b) { return byLeft(b, a); });
  for (TControl *c : v) {
    c->SetBounds(r.right - c->width_, r.top, c->width_, h);
    r.right -= c->width_;
  }
  for (TControl *c : docked(alClient)) c->SetBounds(r.left, r.top, std::max(0L, r.right - r.left), h);
}

void TControl::HandleNeeded() {
  if (hwnd_) return;
  HWND parentWindow = nullptr;
  if (parent_) {
    parent_->HandleNeeded();
    if (hwnd_) return;  // made with the parent's children
    parentWindow = parent_->hwnd_;
  } else if (!dynamic_cast<TForm *>(this)) {
    throw core::Exception(L"Control '" + Name() + L"' has no parent window");
  }
  id_ = NextControlId();
  HWND h = CreateWnd(parentWindow, id_);
  if (!h) throw core::Exception(L"Error creating window of " + Name());
  hwnd_ = h;
  SetWindowSubclass(h, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
  if (HFONT font = FontHandle()) SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  HandleCreated();
  // Windows are made in tab order, which is the order the keyboard moves through them.
  std::vector<TControl *> order = controls_;
  std::stable_sort(order.begin(), order.end(), [](TControl *a, TControl *b) { return a->tabOrder_ < b->tabOrder_; });
  for (TControl *c : order) c->HandleNeeded();
}

void TControl::DestroyHandle() {
  if (hwnd_) DestroyWindow(hwnd_);  // the children's windows go with it
  hwnd_ = nullptr;
}

TControl *TControl::ChildById(int id) const {
  for (TControl *c : controls_)
    if (c->id_ == id) return c;
  return nullptr;
}

bool TControl::WndProc(UINT, WPARAM, LPARAM, LRESULT &) { return false; }
bool TControl::Notify(UINT, WPARAM, LPARAM, LRESULT &) { return false; }

HFONT TControl::FontHandle() const { return parent_ ? parent_->FontHandle() : nullptr; }

void TControl::RunEvent(const TNotifyHandler &handler) {
  if (!handler) return;
  try {
    handler(this);
  } catch (...) {
    ShowEventError();
  }
}

LRESULT CALLBACK TControl::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR self) {
  auto *c = reinterpret_cast<TControl *>(self);
  try {
    LRESULT result = 0;
    switch (msg) {
      case WM_DESTROY:
        c->HandleDestroying();
        break;
      case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, SubclassProc, 0);
        if (c->hwnd_ == hwnd) c->hwnd_ = nullptr;
        return DefSubclassProc(hwnd, msg, wp, lp);
      case WM_COMMAND:
        if (lp)
          if (TControl *child = c->ChildById(LOWORD(wp)))
            if (child->Notify(msg, wp, lp, result)) return result;
        break;
      case WM_DRAWITEM:
      case WM_MEASUREITEM:
        if (TControl *child = c->ChildById(static_cast<int>(wp)))
          if (child->Notify(msg, wp, lp, result)) return TRUE;
        break;
      default:
        break;
    }
    if (c->WndProc(msg, wp, lp, result)) return result;
  } catch (...) {
    ShowEventError();
    return 0;
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

HWND TControl::CreateChild(const wchar_t *windowClass, DWORD style, DWORD exStyle, HWND parent, int id) {
  style |= WS_CHILD | WS_CLIPSIBLINGS;
  if (visible_) style |= WS_VISIBLE;
  if (!enabled_) style |= WS_DISABLED;
  return CreateWindowExW(exStyle, windowClass, caption_.c_str(), style, left_, top_, width_, height_, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), WindowClassModule(), nullptr);
}

void TControl::SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) {
  if (name == L"Left") {
    SetLeft(value.AsInt());
  } else if (name == L"Top") {
    SetTop(value.AsInt());
  } else if (name == L"Width") {
    SetWidth(value.AsInt());
  } else if (name == L"Height") {
    SetHeight(value.AsInt());
  } else if (name == L"Align") {
    SetAlign(AlignNamed(value));
  } else if (name == L"Visible") {
    SetVisible(value.AsBool());
  } else if (name == L"Enabled") {
    SetEnabled(value.AsBool());
  } else if (name == L"TabOrder") {
    SetTabOrder(value.AsInt());
  } else if (name == L"Caption") {
    SetCaption(value.AsText());
  } else {
    TComponent::SetProperty(name, value, context);
  }
}

bool TControl::InsertChild(TComponent *child) {
  auto *control = dynamic_cast<TControl *>(child);
  if (!control) return true;  // a non-visual component (an image list) belongs to the form only
  if (!IsContainer()) return false;
  control->SetParent(this);
  return true;
}

}  // namespace kit
