// TdxChartControl: the chart control. A control of the form kit whose window (class
// "TdxChartControl") paints its diagrams side by side, left to right (ChartPaint.h); the diagrams
// and series are in ChartModel.h. PaintTo draws what the window shows, with or without a window.
#pragma once
#include <windows.h>

#include <string>
#include <type_traits>
#include <vector>

#include "kit/chart/ChartModel.h"
#include "kit/forms/Control.h"

namespace kit {

class TdxChartControl : public TControl {
 public:
  explicit TdxChartControl(TComponent *owner = nullptr);
  ~TdxChartControl() override;
  const wchar_t *ClassName() const override { return L"TdxChartControl"; }

  // --- diagrams ----------------------------------------------------------------------------------
  int DiagramCount() const { return static_cast<int>(diagrams_.size()); }
  TdxChartCustomDiagram *Diagrams(int index) const;  // null outside 0..DiagramCount-1
  // A new diagram of the class at the end, belonging to the control.
  template <class D>
  D *AddDiagram(const std::wstring &caption = L"") {
    static_assert(std::is_base_of_v<TdxChartCustomDiagram, D>);
    D *d = new D(this);
    d->SetCaption(caption);
    AttachDiagram(d);
    return d;
  }
  TdxChartCustomDiagram *AddDiagram(TdxChartDiagramKind kind, const std::wstring &caption = L"");
  // Shows a diagram made elsewhere (a layout's) at the end; it keeps its owner.
  void AttachDiagram(TdxChartCustomDiagram *diagram);

  // --- updates ------------------------------------------------------------------------------------
  // Changes between BeginUpdate and the outermost EndUpdate repaint the window once, at that end.
  void BeginUpdate();
  void EndUpdate();
  bool IsUpdating() const { return lockCount_ > 0; }
  // Repaints now, or at the outermost EndUpdate while an update is open.
  void Invalidate();

  // Paints the control at (0, 0) of dc, Width x Height, exactly as its window shows it.
  void PaintTo(HDC dc);

  // A diagram declared inside the control in a layout is shown by it.
  bool InsertChild(TComponent *child) override;

 protected:
  HWND CreateWnd(HWND parent, int id) override;
  bool WndProc(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) override;

 private:
  friend class TdxChartCustomDiagram;
  std::vector<TdxChartCustomDiagram *> diagrams_;  // in display order
  int lockCount_ = 0;

  void RemoveDiagram(TdxChartCustomDiagram *diagram);
};

// Registers the chart classes ("TdxChartControl", "TdxChartXYDiagram", "TdxChartSimpleDiagram")
// with the form layouts' class registry.
void RegisterChartClasses();

}  // namespace kit
