#include "kit/chart/ChartControl.h"

#include <algorithm>

#include "core/Exception.h"
#include "kit/Gdi.h"
#include "kit/Kit.h"
#include "kit/chart/ChartPaint.h"

namespace kit {

namespace {

constexpr const wchar_t *kChartClass = L"TdxChartControl";

void RegisterChartClass() {
  HINSTANCE inst = Module();
  WNDCLASSEXW wc{};
  if (GetClassInfoExW(inst, kChartClass, &wc)) return;
  wc = WNDCLASSEXW{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.hInstance = inst;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = kChartClass;
  RegisterClassExW(&wc);
  RegisteredClass(kChartClass);
}

}  // namespace

TdxChartControl::TdxChartControl() = default;

TdxChartControl::~TdxChartControl() {
  DestroyWindowHandle();
  lockCount_ = 1;  // the diagrams go without repainting anything
  diagrams_.clear();
}

TdxChartCustomDiagram *TdxChartControl::Diagrams(int index) const {
  if (index < 0 || index >= DiagramCount()) return nullptr;
  return diagrams_[static_cast<size_t>(index)].get();
}

TdxChartCustomDiagram *TdxChartControl::AddDiagram(TdxChartDiagramKind kind, const std::wstring &caption) {
  if (kind == TdxChartDiagramKind::Simple) return AddDiagram<TdxChartSimpleDiagram>(caption);
  return AddDiagram<TdxChartXYDiagram>(caption);
}

void TdxChartControl::Adopt(std::unique_ptr<TdxChartCustomDiagram> diagram) {
  diagrams_.push_back(std::move(diagram));
  Invalidate();
}

void TdxChartControl::RemoveDiagram(TdxChartCustomDiagram *diagram) {
  if (detail::TakeOwned(diagrams_, diagram)) Invalidate();
}

void TdxChartControl::BeginUpdate() { ++lockCount_; }

void TdxChartControl::EndUpdate() {
  if (lockCount_ == 0) return;
  if (--lockCount_ == 0) Invalidate();
}

void TdxChartControl::Invalidate() {
  if (lockCount_ > 0 || !hwnd_) return;
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void TdxChartControl::SetParentWindow(HWND parent) {
  DestroyWindowHandle();
  if (!parent) return;
  RegisterChartClass();
  hwnd_ = CreateWindowExW(0, kChartClass, L"", WS_CHILD | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0), left_, top_,
                          width_, height_, parent, nullptr, Module(), nullptr);
  if (!hwnd_) throw core::Exception(L"Cannot create the chart window");
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TdxChartControl::WndProc));
}

void TdxChartControl::DestroyWindowHandle() {
  if (!hwnd_) return;
  HWND h = hwnd_;
  hwnd_ = nullptr;
  SetWindowLongPtrW(h, GWLP_USERDATA, 0);
  if (IsWindow(h)) DestroyWindow(h);
}

void TdxChartControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (hwnd_) MoveWindow(hwnd_, left_, top_, width_, height_, TRUE);
}

void TdxChartControl::SetVisible(bool visible) {
  visible_ = visible;
  if (hwnd_) ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void TdxChartControl::PaintTo(HDC dc) { PaintChart(*this, dc, width_, height_); }

TdxChartControl *TdxChartControl::FromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  wchar_t name[32] = {};
  if (!GetClassNameW(hwnd, name, 32) || std::wstring(name) != kChartClass) return nullptr;
  return reinterpret_cast<TdxChartControl *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK TdxChartControl::WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto *self = reinterpret_cast<TdxChartControl *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintScope ps(hwnd);
      if (!self) return 0;
      RECT rc;
      GetClientRect(hwnd, &rc);
      BackBuffer buffer(ps.dc(), rc.right, rc.bottom);
      if (!buffer) return 0;
      PaintChart(*self, buffer.dc(), rc.right, rc.bottom);
      BitBlt(ps.dc(), 0, 0, rc.right, rc.bottom, buffer.dc(), 0, 0, SRCCOPY);
      return 0;
    }
    case WM_PRINTCLIENT: {
      if (!self) return 0;
      RECT rc;
      GetClientRect(hwnd, &rc);
      PaintChart(*self, reinterpret_cast<HDC>(wp), rc.right, rc.bottom);
      return 0;
    }
    case WM_SIZE:
      if (self) {
        self->width_ = LOWORD(lp);
        self->height_ = HIWORD(lp);
      }
      break;
    case WM_NCDESTROY:
      if (self && self->hwnd_ == hwnd) self->hwnd_ = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace kit
