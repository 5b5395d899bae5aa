#include "kit/chart/ChartControl.h"

#include <algorithm>

#include "kit/Gdi.h"
#include "kit/chart/ChartPaint.h"
#include "kit/forms/Layout.h"
#include "kit/forms/WindowClass.h"

namespace kit {

TdxChartControl::TdxChartControl(TComponent *owner) : TControl(owner) { SetBounds(0, 0, 400, 300); }

TdxChartControl::~TdxChartControl() {
  // Diagrams of other owners stay with them; those of the control go with its components.
  lockCount_ = 1;
  for (TdxChartCustomDiagram *d : diagrams_) d->chart_ = nullptr;
  diagrams_.clear();
}

TdxChartCustomDiagram *TdxChartControl::Diagrams(int index) const {
  if (index < 0 || index >= DiagramCount()) return nullptr;
  return diagrams_[static_cast<size_t>(index)];
}

TdxChartCustomDiagram *TdxChartControl::AddDiagram(TdxChartDiagramKind kind, const std::wstring &caption) {
  if (kind == TdxChartDiagramKind::Simple) return AddDiagram<TdxChartSimpleDiagram>(caption);
  return AddDiagram<TdxChartXYDiagram>(caption);
}

void TdxChartControl::AttachDiagram(TdxChartCustomDiagram *diagram) {
  if (!diagram || diagram->chart_ == this) return;
  if (diagram->chart_) diagram->chart_->RemoveDiagram(diagram);
  diagram->chart_ = this;
  diagrams_.push_back(diagram);
  Invalidate();
}

void TdxChartControl::RemoveDiagram(TdxChartCustomDiagram *diagram) {
  auto it = std::find(diagrams_.begin(), diagrams_.end(), diagram);
  if (it == diagrams_.end()) return;
  diagrams_.erase(it);
  diagram->chart_ = nullptr;
  Invalidate();
}

bool TdxChartControl::InsertChild(TComponent *child) {
  auto *diagram = dynamic_cast<TdxChartCustomDiagram *>(child);
  if (!diagram) return false;
  AttachDiagram(diagram);
  return true;
}

void TdxChartControl::BeginUpdate() { ++lockCount_; }

void TdxChartControl::EndUpdate() {
  if (lockCount_ == 0) return;
  if (--lockCount_ == 0) Invalidate();
}

void TdxChartControl::Invalidate() {
  if (lockCount_ > 0 || !Handle()) return;
  InvalidateRect(Handle(), nullptr, FALSE);
}

void TdxChartControl::PaintTo(HDC dc) { PaintChart(*this, dc, Width(), Height()); }

HWND TdxChartControl::CreateWnd(HWND parent, int id) {
  EnsureWindowClass(L"TdxChartControl");
  return CreateChild(L"TdxChartControl", 0, 0, parent, id);
}

bool TdxChartControl::WndProc(UINT msg, WPARAM wp, LPARAM, LRESULT &result) {
  switch (msg) {
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_PAINT: {
      PaintScope ps(Handle());
      RECT rc;
      GetClientRect(Handle(), &rc);
      BackBuffer buffer(ps.dc(), rc.right, rc.bottom);
      if (buffer) {
        PaintChart(*this, buffer.dc(), rc.right, rc.bottom);
        BitBlt(ps.dc(), 0, 0, rc.right, rc.bottom, buffer.dc(), 0, 0, SRCCOPY);
      }
      result = 0;
      return true;
    }
    case WM_PRINTCLIENT: {
      RECT rc;
      GetClientRect(Handle(), &rc);
      PaintChart(*this, reinterpret_cast<HDC>(wp), rc.right, rc.bottom);
      result = 0;
      return true;
    }
    default:
      return false;
  }
}

void RegisterChartClasses() {
  RegisterComponentClass(L"TdxChartControl", [](TComponent *owner) -> TComponent * { return new TdxChartControl(owner); });
  RegisterComponentClass(L"TdxChartXYDiagram",
                         [](TComponent *owner) -> TComponent * { return new TdxChartXYDiagram(owner); });
  RegisterComponentClass(L"TdxChartSimpleDiagram",
                         [](TComponent *owner) -> TComponent * { return new TdxChartSimpleDiagram(owner); });
}

}  // namespace kit
