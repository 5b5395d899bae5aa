/*
 * Connects a grid's active view to its site window. Layout() keeps a cached GridLayout of the
 * client area and rebuilds it only after Attach or Invalidate clears layoutValid_.
 * UpdateScrollBars copies that cached layout into both scroll bars, so it must follow a rebuild.
 * Scrolling, wheel, focus and group actions change the view's top row, left position, focused row
 * or group state, and read the layout to stay in range. Message sends window messages to these
 * actions and to the mouse and key handlers, catches any exception, and passes the messages it
 * leaves to DefWindowProcW.
 */
#include "kit/grid/GridSite.h"

#include <windowsx.h>

#include <algorithm>
#include <initializer_list>

#include "kit/Dropped.h"
#include "kit/Gdi.h"
#include "kit/grid/Grid.h"
#include "kit/grid/TableView.h"

namespace kit {

TcxGridTableView *GridSite::View() const { return grid_.ActiveView(); }

// Resets any drag and forces a fresh layout. The DPI comes from the window's vertical pixels per
// logical inch, and is 96 when the device reports none; a null window keeps the previous DPI.
void GridSite::Attach(HWND hwnd) {
  hwnd_ = hwnd;
  drag_ = Drag{};
  layoutValid_ = false;
  if (hwnd) {
    WindowDC dc(hwnd);
    dpi_ = GetDeviceCaps(dc.dc(), LOGPIXELSY);
    if (dpi_ <= 0) dpi_ = 96;
  }
}

// Clearing the flag is what makes the next Layout() call rebuild. FALSE skips erasing, and
// WM_ERASEBKGND does no erasing either.
void GridSite::Invalidate() {
  layoutValid_ = false;
  if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

const GridLayout &GridSite::Layout() {
  TcxGridTableView *view = View();
  // Without an active view the layout is empty and the view and scroll bars are left alone.
  if (!view) {
    layout_ = GridLayout{};
    return layout_;
  }
  // Showing or hiding a scroll bar changes the client area: lay out again until it settles.
  for (int pass = 0; pass < 3 && !layoutValid_; ++pass) {
    RECT rc{};
    if (hwnd_) GetClientRect(hwnd_, &rc);
    // Each pass reads the client size anew, since the previous pass may have changed it.
    layout_ = MakeLayout(*view, fonts_, rc.right, rc.bottom, dpi_);
    layoutValid_ = true;
    // A top row past the last one that still shows a full last page is pulled back in the view
    // itself.
    if (view->Controller.topRow_ > layout_.MaxTopRow) view->Controller.topRow_ = layout_.MaxTopRow;
    // The layout put the horizontal position on a column's edge: the view keeps that position.
    view->Controller.leftPos_ = layout_.LeftPos;
    UpdateScrollBars();
    RECT after{};
    if (hwnd_) GetClientRect(hwnd_, &after);
    // A changed client size, such as a scroll bar appearing, sends the loop round again. After
    // three passes the last layout stands even if the size still moved.
    if (after.right != rc.right || after.bottom != rc.bottom) layoutValid_ = false;
  }
  return layout_;
}

void GridSite::UpdateScrollBars() {
  // SetScrollInfo can send messages back into this window while it runs; the flag makes such a
  // nested call return at once instead of setting the bars again.
  if (!hwnd_ || updatingScrollBars_) return;
  TcxGridTableView *view = View();
  if (!view) return;
  updatingScrollBars_ = true;
  const GridLayout &l = layout_;
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  int rows = view->DataController.RowCount();
  int page = std::max(l.FullRows, 1);
  si.nMin = 0;
  // Vertical units are rows. Range and page are chosen so the highest position Windows allows,
  // nMax - nPage + 1, equals MaxTopRow: with 50 rows, 10 full rows and MaxTopRow 40, nMax is 49
  // and the thumb stops at 40.
  si.nMax = rows > 0 ? l.MaxTopRow + page - 1 : 0;
  // When every row fits, the page spans the whole range, so there is nothing to scroll; with no
  // rows the range is 0..0 and the page is 1.
  si.nPage = rows > l.FullRows || l.MaxTopRow > 0 ? static_cast<UINT>(page) : static_cast<UINT>(si.nMax + 1);
  si.nPos = view->Controller.TopRowIndex();
  SetScrollInfo(hwnd_, SB_VERT, &si, TRUE);
  // The range reaches as far right as the last position, which may leave room right of the last
  // column: the thumb then ends at the end of its track.
  si.nMax = std::max(std::max(l.ContentWidth, l.MaxLeftPos + l.Width) - 1, 0);
  // Horizontal units are pixels: with content 1000 wide, a client 400 wide and MaxLeftPos 650,
  // nMax is 1049 and the thumb stops at 650.
  si.nPage = static_cast<UINT>(std::max(l.Width, 0));
  si.nPos = l.LeftPos;
  SetScrollInfo(hwnd_, SB_HORZ, &si, TRUE);
  updatingScrollBars_ = false;
}

// Builds its own layout for the given size, so layout_ and the scroll bars stay untouched; only a
// top row beyond the new MaxTopRow is written back to the view before the rows are laid out again.
// Focus is drawn only when a window exists and has the keyboard focus.
void GridSite::PaintTo(HDC dc, int width, int height) {
  TcxGridTableView *view = View();
  if (!view) return;
  GridLayout l = MakeLayout(*view, fonts_, width, height, dpi_);
  if (view->Controller.topRow_ > l.MaxTopRow) {
    view->Controller.topRow_ = l.MaxTopRow;
    l = MakeLayout(*view, fonts_, width, height, dpi_);
  }
  Paint(dc, l, hwnd_ && GetFocus() == hwnd_);
}

void GridSite::ScrollRows(int delta) {
  TcxGridTableView *view = View();
  if (!view) return;
  const GridLayout &l = Layout();
  // The new top stays within 0..MaxTopRow, so scrolling past either end stops there.
  int top = std::clamp(view->Controller.TopRowIndex() + delta, 0, l.MaxTopRow);
  view->Controller.SetTopRowIndex(top);
}

void GridSite::FocusRow(int row) {
  TcxGridTableView *view = View();
  if (!view) return;
  core::DataController &data = view->DataController;
  int count = data.RowCount();
  if (count == 0) return;
  row = std::clamp(row, 0, count - 1);
  // Group footer rows take no focus: step over them in the direction of travel, and back from the
  // end when only footers lie beyond (the last rows of a grid with group footers are footers).
  int current = data.FocusedRowIndex();
  // Example: with focus on 5, a request for 8 searches 8, 9, … for a non-footer row and, if none
  // is found to the end, then 8, 7, …; a request equal to the current row searches downward first.
  int step = row < current ? -1 : 1;
  int target = -1;
  for (int dir : {step, -step}) {
    for (int r = row; r >= 0 && r < count; r += dir)
      if (data.Row(r).Kind != core::RowKind::GroupFooter) {
        target = r;
        break;
      }
    if (target >= 0) break;
  }
  // When every row in both directions is a footer, nothing changes.
  if (target < 0) return;
  row = target;
  data.SetFocusedRowIndex(row);
  // Scroll it into view.
  const GridLayout &l = Layout();
  int top = view->Controller.TopRowIndex();
  if (row < top) {
    view->Controller.SetTopRowIndex(row);
  } else if (row >= top + l.FullRows) {
    // Below the last full row: walk back from the row, adding row heights until one more would not
    // fit, so the row lands at the bottom. With an area of 100 and data rows 20 high, focusing row
    // 30 gives top row 26. The first row is always taken, even if it is taller than the area.
    int area = l.RowsArea.bottom - l.RowsArea.top, used = 0, newTop = row;
    for (int r = row; r >= 0; --r) {
      core::RowKind kind = data.Row(r).Kind;
      int h = kind == core::RowKind::Group ? l.GroupRowHeight
              : kind == core::RowKind::GroupFooter ? l.GroupFooterRowHeight : l.DataRowHeight;
      if (used + h > area && used > 0) break;
      used += h;
      newTop = r;
    }
    view->Controller.SetTopRowIndex(newTop);
  }
  Invalidate();
}

void GridSite::MoveFocus(int delta) {
  TcxGridTableView *view = View();
  if (!view || view->DataController.RowCount() == 0) return;
  int current = view->DataController.FocusedRowIndex();
  if (current < 0) {
    // With no focused row, moving down starts at the top row shown and moving up starts at the
    // last row.
    FocusRow(delta >= 0 ? view->Controller.TopRowIndex() : view->DataController.RowCount() - 1);
    return;
  }
  FocusRow(current + delta);
}

void GridSite::ToggleGroup(int row, std::optional<bool> expand) {
  TcxGridTableView *view = View();
  // Rows out of range and rows that are not group rows are ignored; a missing expand toggles the
  // group.
  if (!view || row < 0 || row >= view->DataController.RowCount()) return;
  core::RowInfo info = view->DataController.Row(row);
  if (info.Kind != core::RowKind::Group) return;
  bool now = view->DataController.IsGroupExpanded(info.DataGroupIndex);
  bool want = expand.value_or(!now);
  if (want != now) view->DataController.SetGroupExpanded(info.DataGroupIndex, want);
  // The view is repainted even when the state did not change.
  Invalidate();
}

void GridSite::OnScroll(int bar, int code) {
  TcxGridTableView *view = View();
  if (!view) return;
  const GridLayout &l = Layout();
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(hwnd_, bar, &si);
  if (bar == SB_VERT) {
    // A page moves one row less than the full rows shown, so the last row of one page is the first
    // row of the next; it is at least one row.
    int top = view->Controller.TopRowIndex(), page = std::max(l.FullRows - 1, 1);
    switch (code) {
      case SB_LINEUP: top -= 1; break;
      case SB_LINEDOWN: top += 1; break;
      case SB_PAGEUP: top -= page; break;
      case SB_PAGEDOWN: top += page; break;
      // nTrackPos from GetScrollInfo carries a 32-bit position, unlike the 16-bit position in the
      // message.
      case SB_THUMBTRACK: case SB_THUMBPOSITION: top = si.nTrackPos; break;
      case SB_TOP: top = 0; break;
      case SB_BOTTOM: top = l.MaxTopRow; break;
      // Other codes, such as SB_ENDSCROLL, change nothing.
      default: return;
    }
    view->Controller.SetTopRowIndex(std::clamp(top, 0, l.MaxTopRow));
  } else {
    // By whole columns: the thumb stops at the column edge nearest to it.
    int pos = l.LeftPos;
    switch (code) {
      case SB_LINELEFT: pos = l.PrevLeftPos(pos); break;
      case SB_LINERIGHT: pos = l.NextLeftPos(pos); break;
      case SB_PAGELEFT: pos = l.PageLeftPos(pos); break;
      case SB_PAGERIGHT: pos = l.PageRightPos(pos); break;
      case SB_THUMBTRACK: case SB_THUMBPOSITION: pos = l.NearestLeftPos(si.nTrackPos); break;
      case SB_LEFT: pos = 0; break;
      case SB_RIGHT: pos = l.MaxLeftPos; break;
      default: return;
    }
    view->Controller.SetLeftPos(pos);
  }
}

LRESULT GridSite::Message(UINT msg, WPARAM wp, LPARAM lp) {
  // No exception may cross the window procedure: an error in a handler ends only that message.
  try {
    switch (msg) {
      case WM_PAINT: {
        PaintScope paint(hwnd_);
        TcxGridTableView *view = View();
        // While the data is being changed the grid keeps its last picture; the end of the update
        // repaints it.
        if (!view || view->DataController.IsUpdating()) return 0;
        const GridLayout &l = Layout();
        // Painting into an off-screen buffer and copying it with one BitBlt keeps half-drawn
        // frames off the screen; if the buffer cannot be made, painting goes straight to the
        // window.
        BackBuffer buffer(paint.dc(), l.Width, l.Height);
        if (buffer) {
          Paint(buffer.dc(), l, GetFocus() == hwnd_);
          BitBlt(paint.dc(), 0, 0, l.Width, l.Height, buffer.dc(), 0, 0, SRCCOPY);
        } else {
          Paint(paint.dc(), l, GetFocus() == hwnd_);
        }
        return 0;
      }
      case WM_PRINTCLIENT: {
        RECT rc;
        GetClientRect(hwnd_, &rc);
        // wParam is the device context to draw on; PaintTo leaves the cached layout and the scroll
        // bars as they are.
        PaintTo(reinterpret_cast<HDC>(wp), rc.right, rc.bottom);
        return 0;
      }
      case WM_ERASEBKGND:
        // Reporting the background as erased stops Windows from clearing it between paints.
        return 1;
      case WM_SIZE:
        Invalidate();
        return 0;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        // The focused look depends on GetFocus, so a change of focus repaints.
        Invalidate();
        return 0;
      case WM_GETDLGCODE:
        // In a dialog, arrow keys and characters reach the grid instead of moving between
        // controls.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        OnButtonDown(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, wp, msg == WM_LBUTTONDBLCLK);
        return 0;
      case WM_MOUSEMOVE:
        OnMouseMove(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
      case WM_LBUTTONUP:
        OnButtonUp(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, wp);
        return 0;
      case WM_RBUTTONDOWN:
        OnRightButtonDown(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
      case WM_CANCELMODE:
        if (GetCapture() == hwnd_) ReleaseCapture();
        // After CancelDrag the message still goes on to DefWindowProcW.
        CancelDrag();
        break;
      case WM_CAPTURECHANGED:
        // lParam is the window gaining the capture; only losing it to another window ends a drag.
        if (reinterpret_cast<HWND>(lp) != hwnd_) CancelDrag();
        return 0;
      case WM_KEYDOWN:
        // Keys the grid does not use go on to DefWindowProcW.
        if (OnKeyDown(wp)) return 0;
        break;
      case WM_MOUSEWHEEL: {
        UINT lines = 3;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        // A failed query keeps the starting value of 3; the page-scroll setting is not followed
        // and also scrolls 3 rows.
        if (lines == 0 || lines == WHEEL_PAGESCROLL) lines = 3;
        wheelRemainder_ += GET_WHEEL_DELTA_WPARAM(wp);
        // Wheel deltas add up until a full notch: three high-resolution messages of 40 give one
        // notch on the third. Division truncates toward zero, so the remainder keeps the sign of
        // the movement.
        int notches = wheelRemainder_ / WHEEL_DELTA;
        wheelRemainder_ -= notches * WHEEL_DELTA;
        if (notches) {
          // A positive delta moves up: one notch with 3 lines gives -3, which both scrolls and
          // moves the focus by three rows.
          int delta = -notches * static_cast<int>(lines);
          ScrollRows(delta);
          MoveFocus(delta);
        }
        return 0;
      }
      case WM_VSCROLL:
        OnScroll(SB_VERT, LOWORD(wp));
        return 0;
      case WM_HSCROLL:
        OnScroll(SB_HORZ, LOWORD(wp));
        return 0;
      case WM_SETCURSOR:
        // The grid sets the cursor only over its own client area; elsewhere, or when OnSetCursor
        // declines, the default handling applies.
        if (reinterpret_cast<HWND>(wp) == hwnd_ && LOWORD(lp) == HTCLIENT && OnSetCursor()) return TRUE;
        break;
      case WM_CONTEXTMENU:
        OnContextMenu(lp);
        return 0;
    }
  } catch (...) {
    kit::ReportDropped();
    return 0;
  }
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace kit
