// GridSite: the painting and the input handling of the site window ("TcxGridSite") that shows a
// grid's active view. It keeps the fonts, the current layout and what the mouse is doing (pressing
// or dragging a header, resizing a column); the view keeps the data, options and scroll position.
#pragma once
#include <memory>
#include <windows.h>

#include <optional>

#include "kit/grid/Canvas.h"
#include "kit/grid/Layout.h"

namespace kit {

class TcxGrid;
class TcxGridTableView;
class TcxGridColumn;

class GridSite {
 public:
  explicit GridSite(TcxGrid &grid) : grid_(grid) {}
  ~GridSite() { *alive_ = false; }
  GridSite(const GridSite &) = delete;
  GridSite &operator=(const GridSite &) = delete;

  void Attach(HWND hwnd);  // the site window, or null
  HWND Handle() const { return hwnd_; }
  int Dpi() const { return dpi_; }

  // The view changed: lay out again, update the scroll bars and repaint.
  void Invalidate();
  // Paints the active view into dc as a client area of width x height (no window needed).
  void PaintTo(HDC dc, int width, int height);
  // The layout of the window's client area, made afresh when something changed.
  const GridLayout &Layout();

  LRESULT Message(UINT msg, WPARAM wp, LPARAM lp);

  // Keyboard and scrolling actions (also used by the message handlers).
  void MoveFocus(int delta);          // by rows; clamps at both ends
  void FocusRow(int row);             // focuses and scrolls it into view
  void ScrollRows(int delta);
  void ToggleGroup(int row, std::optional<bool> expand = std::nullopt);
  void ScrollColumns(int delta);  // sideways, by columns (by a little within a wide one)
  // Starts dragging a hidden column out of the column chooser at a screen point: the site takes the
  // mouse, shows the column's header under it and, when it is let go on the header row, shows the
  // column at that place. Let go anywhere else, the column stays hidden.
  void BeginChooserDrag(TcxGridColumn *column, POINT screen);

  // The commands of the header menu (shown on a right-click on a header that no OnContextPopup
  // handler took).
  enum HeaderCommand { hcNone, hcSortAscending, hcSortDescending, hcGroupByColumn, hcRemoveFromGrouping,
                       hcFullExpand, hcFullCollapse, hcColumnChooser };
  void ExecuteHeaderCommand(int command, TcxGridColumn *column);

 private:
  enum class DragKind { None, PressHeader, PressGroupButton, MoveHeader, MoveGroupButton, Resize };
  struct Drag {
    DragKind Kind = DragKind::None;
    TcxGridColumn *Column = nullptr;
    POINT Start{};
    POINT Now{};
    int StartWidth = 0;
    bool FromChooser = false;  // a hidden column taken from the column chooser
  };

  TcxGrid &grid_;
  HWND hwnd_ = nullptr;
  int dpi_ = 96;
  FontCache fonts_;
  GridLayout layout_;
  bool layoutValid_ = false;
  bool updatingScrollBars_ = false;
  Drag drag_;
  // False once the site is destroyed: a handler may run a modal loop in which the host destroys the
  // grid, so the site looks at this copy before it touches itself again.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int wheelRemainder_ = 0;  // wheel movement below one notch, kept for the next message

  TcxGridTableView *View() const;
  void UpdateScrollBars();
  void Paint(HDC dc, const GridLayout &layout, bool focused);
  void PaintDragImage(HDC dc, const GridLayout &layout);

  void OnButtonDown(POINT pt, WPARAM keys, bool doubleClick);
  void OnMouseMove(POINT pt);
  void OnButtonUp(POINT pt, WPARAM keys);
  void OnRightButtonDown(POINT pt);
  bool OnKeyDown(WPARAM key);
  void OnScroll(int bar, int code);
  void OnContextMenu(LPARAM lp);
  bool OnSetCursor();
  void CancelDrag();
  void HeaderMenu(const HitInfo &hit, POINT screen);
  // False when the grid went away during the view's handler.
  bool HeaderClicked(TcxGridColumn *column, WPARAM keys);
  void DropHeader(POINT pt);
  int InsertPosition(const GridLayout &layout, POINT pt) const;      // header drop: column position
  int GroupInsertPosition(const GridLayout &layout, POINT pt) const;  // group-by box drop: level
};

}  // namespace kit
