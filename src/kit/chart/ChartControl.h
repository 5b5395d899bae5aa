// TdxChartControl: the chart control. A child window of class "TdxChartControl" that paints its
// diagrams side by side, left to right (ChartPaint.h); the diagrams and series are in ChartModel.h.
// The control works without a window too (PaintTo draws what the window would show).
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kit/chart/ChartModel.h"

namespace kit {

class TdxChartControl {
 public:
  TdxChartControl();
  virtual ~TdxChartControl();
  TdxChartControl(const TdxChartControl &) = delete;
  TdxChartControl &operator=(const TdxChartControl &) = delete;

  // --- diagrams ----------------------------------------------------------------------------------
  int DiagramCount() const { return static_cast<int>(diagrams_.size()); }
  TdxChartCustomDiagram *Diagrams(int index) const;  // null outside 0..DiagramCount-1
  // A new diagram of the class at the end.
  template <class D>
  D *AddDiagram(const std::wstring &caption = L"") {
    static_assert(std::is_base_of_v<TdxChartCustomDiagram, D>);
    auto owned = std::make_unique<D>(*this);
    D *d = owned.get();
    d->SetCaption(caption);
    Adopt(std::move(owned));
    return d;
  }
  TdxChartCustomDiagram *AddDiagram(TdxChartDiagramKind kind, const std::wstring &caption = L"");

  // --- updates ------------------------------------------------------------------------------------
  // Changes between BeginUpdate and the outermost EndUpdate repaint the window once, at that end.
  void BeginUpdate();
  void EndUpdate();
  bool IsUpdating() const { return lockCount_ > 0; }
  // Repaints now, or at the outermost EndUpdate while an update is open.
  void Invalidate();

  // --- window and size ----------------------------------------------------------------------------
  // Creates the window as a child of parent (the control keeps its bounds); null parent destroys it.
  void SetParentWindow(HWND parent);
  HWND Handle() const { return hwnd_; }
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // Paints the control at (0, 0) of dc, Width x Height, exactly as its window shows it.
  void PaintTo(HDC dc);

  // The control whose window is hwnd, or null.
  static TdxChartControl *FromHandle(HWND hwnd);

 private:
  friend class TdxChartCustomDiagram;
  std::vector<std::unique_ptr<TdxChartCustomDiagram>> diagrams_;
  int lockCount_ = 0;
  HWND hwnd_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 400, height_ = 300;
  bool visible_ = true;

  void Adopt(std::unique_ptr<TdxChartCustomDiagram> diagram);
  void RemoveDiagram(TdxChartCustomDiagram *diagram);
  void DestroyWindowHandle();
  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
};

}  // namespace kit
