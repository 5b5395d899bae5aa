// Mouse and keyboard input of the site: focusing rows, sorting, grouping, moving and resizing
// columns by their headers, expanding groups, the column chooser and the context popup.
#include <windowsx.h>

#include <algorithm>

#include "kit/Gdi.h"
#include "kit/Localizer.h"
#include "kit/grid/Customization.h"
#include "kit/grid/Grid.h"
#include "kit/grid/GridSite.h"
#include "kit/grid/TableView.h"

namespace kit {

namespace {

// Builds the shift state from the mouse message's key flags. Alt is not among those flags, so it
// is read from the keyboard state, where a negative value means the key is down.
TShiftState ShiftOf(WPARAM keys) {
  TShiftState s = 0;
  if (keys & MK_SHIFT) s |= ssShift;
  if (keys & MK_CONTROL) s |= ssCtrl;
  if (keys & MK_LBUTTON) s |= ssLeft;
  if (keys & MK_RBUTTON) s |= ssRight;
  if (keys & MK_MBUTTON) s |= ssMiddle;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}

// Sorts by column in order; unless adding, the other (ungrouped) columns stop sorting.
void SortBy(TcxGridTableView &view, TcxGridColumn *column, TcxDataSortOrder order, bool adding) {
  core::DataController &data = view.DataController;
  // The sort changes are batched in one data update. The scope-exit object ends that update even
  // if a SetSortOrder call throws, so the controller is never left inside an update.
  data.BeginUpdate();
  auto end = MakeScopeExit([&] { data.EndUpdate(); });
  // Unless adding (Shift+click), every other column that sorts and is not grouped stops sorting.
  // Grouped columns are skipped, so they keep the order their group levels use.
  if (!adding)
    for (int i = 0; i < view.ColumnCount(); ++i) {
      TcxGridColumn *c = view.Columns(i);
      if (c != column && c->GroupIndex() < 0 && c->SortOrder() != soNone) c->SetSortOrder(soNone);
    }
  column->SetSortOrder(order);
}

void GroupBy(TcxGridTableView &view, TcxGridColumn *column, int level) {
  // This is read before SetGroupIndex. Moving an already grouped column to another level therefore
  // neither hides it again nor overwrites WasVisibleBeforeGrouping with false.
  bool wasGrouped = column->GroupIndex() >= 0;
  column->SetGroupIndex(level);
  if (!wasGrouped && view.OptionsCustomize.ColumnHidingOnGrouping) {
    column->WasVisibleBeforeGrouping = column->Visible();
    column->SetVisible(false);
  }
}

void Ungroup(TcxGridTableView &view, TcxGridColumn *column) {
  column->SetGroupIndex(-1);
  // A column comes back only if hiding on grouping is on and it was visible when it was grouped. A
  // column the user had hidden stays hidden.
  if (view.OptionsCustomize.ColumnHidingOnGrouping && column->WasVisibleBeforeGrouping) column->SetVisible(true);
}

}  // namespace

// The hit test on the current layout picks the action. Header, header-edge and group-button
// presses only record a drag and capture the mouse, so OnMouseMove and OnButtonUp still get the
// mouse outside the site. Whether a press becomes a click, a move or a resize is decided there.
void GridSite::OnButtonDown(POINT pt, WPARAM keys, bool doubleClick) {
  TcxGridTableView *view = View();
  if (!view) return;
  // The site does not take the keyboard focus itself: the library's mouse hook gives it to a clicked
  // grid window while the hook is installed.
  HitInfo hit = HitTest(Layout(), pt);
  switch (hit.Kind) {
    case HitKind::ChooserButton:
      view->Controller.SetCustomization(!view->Controller.Customization());
      break;
    case HitKind::HeaderEdge:
      if (view->OptionsCustomize.ColumnHorzSizing) {
        // The width at the press is kept. OnMouseMove then sets the width from the total offset
        // since the press rather than adding up steps, and CancelDrag can put it back.
        drag_ = Drag{DragKind::Resize, hit.Column, pt, pt, hit.Column->Width()};
        SetCapture(hwnd_);
      }
      break;
    case HitKind::Header:
      // This is not a click yet. OnMouseMove may turn it into a move, and OnButtonUp sorts only if
      // the press is released on the same header.
      drag_ = Drag{DragKind::PressHeader, hit.Column, pt, pt, 0};
      SetCapture(hwnd_);
      break;
    case HitKind::GroupByButton:
      drag_ = Drag{DragKind::PressGroupButton, hit.Column, pt, pt, 0};
      SetCapture(hwnd_);
      break;
    case HitKind::ExpandButton:
      FocusRow(hit.Row);
      // The expand button toggles on a single click. A group row itself toggles only on a double
      // click (below).
      ToggleGroup(hit.Row);
      break;
    case HitKind::GroupRow:
      FocusRow(hit.Row);
      if (doubleClick) ToggleGroup(hit.Row);
      break;
    case HitKind::DataCell:
    case HitKind::DataRowIndent:
      FocusRow(hit.Row);
      // The event gets the same cell description the painter builds for this cell. The record is a
      // local, so info.GridRecord points to it only for the duration of the handler call.
      if (doubleClick && hit.Kind == HitKind::DataCell && view->OnCellDblClick) {
        TcxCustomGridRecord record = view->RecordOfRow(hit.Row);
        const LayoutRow *lr = Layout().FindRow(hit.Row);
        const LayoutColumn *lc = Layout().FindColumn(hit.Column);
        TcxGridTableDataCellViewInfo info;
        info.GridRecord = &record;
        info.Item = hit.Column;
        info.Value = view->DataController.GetValue(record.RecordIndex, hit.Column->ItemIndex());
        info.Text = view->DisplayText(*hit.Column, info.Value);
        // The bounds stay empty when the row or column is not in the layout. Right and bottom stop
        // one pixel short, as in the painted cell, which leaves room for the grid lines.
        if (lr && lc) info.Bounds = RECT{lc->Left, lr->Bounds.top, lc->Right - 1, lr->Bounds.bottom - 1};
        info.Selected = record.Selected;
        info.Focused = record.Focused;
        info.AlignmentHorz = hit.Column->Properties.Alignment.Horz;
        bool handled = false;
        view->OnCellDblClick(view, &info, mbLeft, static_cast<TShiftState>(ShiftOf(keys) | ssDouble), handled);
        // Not handled: the grid's own double-click action. It edits nothing (the grid has no in-place
        // editors), so there is nothing more to do.
      }
      break;
    default:
      break;
  }
}

void GridSite::OnMouseMove(POINT pt) {
  TcxGridTableView *view = View();
  // Moves matter only while a press or drag is in progress.
  if (!view || drag_.Kind == DragKind::None) return;
  drag_.Now = pt;
  const int dx = GetSystemMetrics(SM_CXDRAG), dy = GetSystemMetrics(SM_CYDRAG);
  // A move counts once the mouse leaves the system drag rectangle on either axis. For example,
  // with a threshold of 4, a 5-pixel move sideways counts and a 4-pixel one does not.
  bool moved = std::abs(pt.x - drag_.Start.x) > dx || std::abs(pt.y - drag_.Start.y) > dy;
  switch (drag_.Kind) {
    case DragKind::PressHeader: {
      const auto &o = view->OptionsCustomize;
      // A press becomes a move only if moving, grouping or hiding is allowed. Otherwise it stays a
      // press, whose release still sorts if it lands on the same header.
      if (moved && (o.ColumnMoving || o.ColumnGrouping || o.ColumnHiding)) {
        drag_.Kind = DragKind::MoveHeader;
        Invalidate();
      }
      break;
    }
    case DragKind::PressGroupButton:
      if (moved) {
        drag_.Kind = DragKind::MoveGroupButton;
        Invalidate();
      }
      break;
    case DragKind::MoveHeader:
    case DragKind::MoveGroupButton:
      Invalidate();
      break;
    case DragKind::Resize: {
      // The mouse offset is turned from device pixels into 96-DPI units, the units column widths
      // are kept in (the drag image scales them back). At 144 DPI a 30-pixel move adds 20.
      int delta = MulDiv(pt.x - drag_.Start.x, 96, dpi_);
      drag_.Column->SetWidth(drag_.StartWidth + delta);
      break;
    }
    default:
      break;
  }
}

void GridSite::OnButtonUp(POINT pt, WPARAM keys) {
  // The drag is copied and drag_ is cleared before capture is released and before any handler
  // runs, so the site is idle whatever follows. The copy keeps what was dragged.
  Drag drag = drag_;
  drag_ = Drag{};
  if (GetCapture() == hwnd_) ReleaseCapture();
  TcxGridTableView *view = View();
  if (!view) return;
  switch (drag.Kind) {
    case DragKind::PressHeader: {
      HitInfo hit = HitTest(Layout(), pt);
      // Released over the same header, this counts as a click. A false result from HeaderClicked
      // returns at once, touching no member, not even Invalidate.
      if (hit.Kind == HitKind::Header && hit.Column == drag.Column && !HeaderClicked(drag.Column, keys)) return;
      break;
    }
    case DragKind::PressGroupButton: {
      // A click on a grouped column's button turns its sort order round.
      TcxGridColumn *c = drag.Column;
      // The grouped column's button flips between the two orders: descending becomes ascending,
      // and ascending or no order becomes descending.
      if (view->OptionsCustomize.ColumnSorting)
        c->SetSortOrder(c->SortOrder() == soDescending ? soAscending : soDescending);
      break;
    }
    case DragKind::MoveHeader:
    case DragKind::MoveGroupButton:
      // DropHeader reads the drag from drag_, so it is put back only for that call and cleared
      // again after.
      drag_ = drag;  // DropHeader reads what was dragged
      DropHeader(pt);
      drag_ = Drag{};
      break;
    default:
      break;
  }
  // Repainting removes the drag image and the insertion mark.
  Invalidate();
}

void GridSite::BeginChooserDrag(TcxGridColumn *column, POINT screen) {
  // Only a hidden column can be dragged in from the chooser. The drag starts directly as a move,
  // marked FromChooser, at the point converted to site coordinates.
  if (!hwnd_ || !column || column->Visible()) return;
  POINT pt = screen;
  ScreenToClient(hwnd_, &pt);
  drag_ = Drag{DragKind::MoveHeader, column, pt, pt, 0, true};
  SetCapture(hwnd_);
  Invalidate();
}

void GridSite::CancelDrag() {
  if (drag_.Kind == DragKind::None) return;
  // Only a resize has already changed anything, so only the width is restored. Moves are simply
  // dropped before DropHeader applies them.
  if (drag_.Kind == DragKind::Resize && drag_.Column) drag_.Column->SetWidth(drag_.StartWidth);
  drag_ = Drag{};
  Invalidate();
}

bool GridSite::HeaderClicked(TcxGridColumn *column, WPARAM keys) {
  TcxGridTableView *view = View();
  // Ctrl+click belongs to the view's OnColumnHeaderClick handler alone.
  if (!(keys & MK_CONTROL) && view->OptionsCustomize.ColumnSorting)
    SortBy(*view, column, column->SortOrder() == soAscending ? soDescending : soAscending, (keys & MK_SHIFT) != 0);
  // The flag is read through a local copy of the shared pointer, which stays valid even if the
  // handler destroys this site. False tells OnButtonUp to return without touching the site.
  const std::shared_ptr<bool> alive = alive_;
  if (view->OnColumnHeaderClick) view->OnColumnHeaderClick(view, column);
  return *alive;
}

// For example, with columns of index 0, 1 and 2 at 0–100, 100–200 and 200–300, x = 150 is not left
// of column 1's middle (150), so 2 is returned. With no shown columns, the result is 0.
int GridSite::InsertPosition(const GridLayout &l, POINT pt) const {
  // Before the first shown column whose middle lies right of the point; else after the last.
  int last = -1;
  for (const LayoutColumn &c : l.Columns) {
    if (pt.x < (c.Left + c.Right) / 2) return c.Column->Index();
    last = c.Column->Index();
  }
  return last + 1;
}

int GridSite::GroupInsertPosition(const GridLayout &l, POINT pt) const {
  // This counts the group buttons whose middle is at or left of the point. With two buttons, a
  // point past the first's middle but before the second's gives level 1.
  int level = 0;
  for (const LayoutButton &b : l.GroupButtons)
    if (pt.x >= (b.Bounds.left + b.Bounds.right) / 2) ++level;
  return level;
}

void GridSite::DropHeader(POINT pt) {
  TcxGridTableView *view = View();
  TcxGridColumn *column = drag_.Column;
  if (!view || !column) return;
  const GridLayout &l = Layout();
  const auto &o = view->OptionsCustomize;
  bool inBox = l.HasGroupByBox && PtInRect(&l.GroupByBox, pt);
  // The header band is widened by one header height above and below, so a drop near the header row
  // still counts. The group-by box takes precedence.
  bool inHeader = l.HasHeader && pt.y >= l.Header.top - l.HeaderHeight && pt.y < l.Header.bottom + l.HeaderHeight &&
                  pt.x >= 0 && pt.x < l.Width && !inBox;
  POINT screen = pt;
  ClientToScreen(hwnd_, &screen);
  TcxGridCustomizationForm *chooser = view->customization_.get();
  bool onChooser = chooser && chooser->Contains(screen);

  // Taking the column out of its old place shifts the later ones down by one, so a later target is
  // one less. For example, a column at 1 dropped at position 3 gets index 2.
  auto moveTo = [&](int position) {
    int from = column->Index();
    if (position > from) --position;
    column->SetIndex(position);
  };

  if (drag_.FromChooser) {
    // Back from the chooser: shown where it is let go on the header row (and out of the grouping,
    // as a double-click on its entry does), else left hidden.
    if (inHeader && !column->Visible()) {
      if (column->GroupIndex() >= 0) column->SetGroupIndex(-1);
      moveTo(InsertPosition(l, pt));
      column->SetVisible(true);
    }
  } else if (drag_.Kind == DragKind::MoveHeader) {
    // Drop targets are tried in order: the group-by box for grouping, then the header row for
    // moving, then hiding when the drop is on the chooser or off both areas.
    if (inBox && o.ColumnGrouping) {
      GroupBy(*view, column, GroupInsertPosition(l, pt));
    } else if (inHeader && o.ColumnMoving) {
      moveTo(InsertPosition(l, pt));
    } else if ((onChooser || (!inHeader && !inBox)) && o.ColumnHiding) {
      column->SetVisible(false);
    }
  } else if (drag_.Kind == DragKind::MoveGroupButton) {
    if (inBox) {
      int level = GroupInsertPosition(l, pt);
      // This applies the same shift as moveTo, to levels. For example, the level-0 button dropped
      // at position 2 becomes level 1.
      if (level > column->GroupIndex()) --level;
      column->SetGroupIndex(level);
    } else {
      // A group button dragged out of the box ungroups the column. Dropped on the header row, the
      // column is also placed there.
      Ungroup(*view, column);
      if (inHeader) moveTo(InsertPosition(l, pt));
    }
  }
}

void GridSite::OnRightButtonDown(POINT pt) {
  HitInfo hit = HitTest(Layout(), pt);
  // A right-click focuses the row under it, except on group footer rows.
  if (hit.Row >= 0 && hit.Kind != HitKind::GroupFooterRow) FocusRow(hit.Row);
}

void GridSite::OnContextMenu(LPARAM lp) {
  // The popup is reported against the grid window when it exists, else against the site.
  // OnContextPopup receives coordinates in that window's client area.
  HWND control = grid_.Handle() ? grid_.Handle() : hwnd_;
  POINT screen{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  POINT client = screen;
  // For a keyboard menu, the point is 8 scaled pixels inside the rows area, moved down to the
  // middle of the focused row when that row is laid out. It is then made a screen point like a
  // mouse one.
  if (lp == -1) {  // from the keyboard: at the focused row
    const GridLayout &l = Layout();
    client = POINT{l.ColumnsLeft() + l.Scale(8), l.RowsArea.top + l.Scale(8)};
    if (TcxGridTableView *view = View())
      if (const LayoutRow *r = l.FindRow(view->DataController.FocusedRowIndex()))
        client.y = (r->Bounds.top + r->Bounds.bottom) / 2;
    screen = client;
    ClientToScreen(hwnd_, &screen);
    client = screen;
  }
  ScreenToClient(control, &client);
  bool handled = false;
  if (grid_.OnContextPopup) grid_.OnContextPopup(&grid_, client, handled);
  if (handled) return;
  POINT site = screen;
  ScreenToClient(hwnd_, &site);
  HitInfo hit = HitTest(Layout(), site);
  // The built-in menu is offered only for hits on the header row or in the group-by box.
  if (hit.Kind == HitKind::Header || hit.Kind == HitKind::HeaderEdge || hit.Kind == HitKind::GroupByButton ||
      hit.Kind == HitKind::GroupByBox || hit.Kind == HitKind::HeaderEmpty)
    HeaderMenu(hit, screen);
}

void GridSite::HeaderMenu(const HitInfo &hit, POINT screen) {
  TcxGridTableView *view = View();
  if (!view) return;
  UniqueMenu menu(CreatePopupMenu());
  TcxGridColumn *c = hit.Column;
  auto add = [&](UINT id, const wchar_t *textId, const wchar_t *english, bool enabled, bool checked = false) {
    AppendMenuW(menu.get(), MF_STRING | (enabled ? 0 : MF_GRAYED) | (checked ? MF_CHECKED : 0), id,
                Localize(textId, english).c_str());
  };
  if (c) {
    add(hcSortAscending, L"sSortAscending", L"Sort Ascending", view->OptionsCustomize.ColumnSorting, c->SortOrder() == soAscending);
    add(hcSortDescending, L"sSortDescending", L"Sort Descending", view->OptionsCustomize.ColumnSorting,
        c->SortOrder() == soDescending);
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    if (c->GroupIndex() >= 0)
      add(hcRemoveFromGrouping, L"sRemoveFromGrouping", L"Remove from Grouping", true);
    else
      add(hcGroupByColumn, L"sGroupByThisColumn", L"Group By This Column", view->OptionsCustomize.ColumnGrouping);
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
  }
  bool grouped = view->DataController.GroupingItemCount() > 0;
  add(hcFullExpand, L"sFullExpand", L"Full Expand", grouped);
  add(hcFullCollapse, L"sFullCollapse", L"Full Collapse", grouped);
  if (view->OptionsCustomize.ColumnsQuickCustomization || view->OptionsCustomize.ColumnHiding) {
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    add(hcColumnChooser, L"sColumnChooser", L"Customize", true, view->Controller.Customization());
  }
  // With TPM_RETURNCMD and TPM_NONOTIFY, no command message is sent. The chosen id is returned
  // instead, or 0 when the menu is dismissed, which ExecuteHeaderCommand ignores.
  int cmd = static_cast<int>(TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x,
                                            screen.y, 0, hwnd_, nullptr));
  ExecuteHeaderCommand(cmd, c);
}

bool GridSite::OnKeyDown(WPARAM key) {
  TcxGridTableView *view = View();
  if (!view) return false;
  core::DataController &data = view->DataController;
  const GridLayout &l = Layout();
  // A page is one row less than the rows fully shown, and at least 1. For example, 10 full rows
  // give a step of 9.
  int page = std::max(l.FullRows - 1, 1);
  int focused = data.FocusedRowIndex();
  core::RowInfo info = focused >= 0 ? data.Row(focused) : core::RowInfo{};
  bool onGroup = focused >= 0 && info.Kind == core::RowKind::Group;
  switch (key) {
    case VK_ESCAPE:
      // Escape is consumed only during a drag. Returning false leaves the key to the caller.
      if (drag_.Kind == DragKind::None) return false;
      if (GetCapture() == hwnd_) ReleaseCapture();
      CancelDrag();
      return true;
    case VK_UP: MoveFocus(-1); return true;
    case VK_DOWN: MoveFocus(1); return true;
    case VK_PRIOR: MoveFocus(-page); return true;
    case VK_NEXT: MoveFocus(page); return true;
    case VK_HOME: FocusRow(0); return true;
    case VK_END: FocusRow(data.RowCount() - 1); return true;
    case VK_ADD:
    case VK_OEM_PLUS:
      if (onGroup) ToggleGroup(focused, true);
      return true;
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
      if (onGroup) ToggleGroup(focused, false);
      return true;
    case VK_LEFT:
      // Left collapses an expanded group. Otherwise, with grouping, it goes to the enclosing group
      // row. Without grouping, it scrolls the columns.
      if (onGroup && data.IsGroupExpanded(info.DataGroupIndex)) {
        ToggleGroup(focused, false);
      } else if (focused >= 0 && data.GroupingItemCount() > 0) {
        // To the group row above: the row's own group for a data row, the parent for a group row.
        int group = onGroup ? data.Groups.ParentDataGroupIndex(info.DataGroupIndex) : info.DataGroupIndex;
        // A top-level group row has no parent group, so the focus stays.
        int row = group >= 0 ? data.RowIndexOfGroup(group) : -1;
        if (row >= 0) FocusRow(row);
      } else {
        ScrollColumns(-1);
      }
      return true;
    case VK_RIGHT:
      // Right expands a collapsed group, steps down from an expanded group, and scrolls the
      // columns on a data row.
      if (onGroup && !data.IsGroupExpanded(info.DataGroupIndex))
        ToggleGroup(focused, true);
      else if (onGroup)
        MoveFocus(1);
      else
        ScrollColumns(1);
      return true;
  }
  return false;
}

void GridSite::ExecuteHeaderCommand(int command, TcxGridColumn *column) {
  TcxGridTableView *view = View();
  if (!view) return;
  core::DataController &data = view->DataController;
  switch (command) {
    case hcSortAscending:
    case hcSortDescending:
      if (!column) return;
      SortBy(*view, column, command == hcSortAscending ? soAscending : soDescending, false);
      break;
    case hcGroupByColumn:
      if (!column || column->GroupIndex() >= 0) return;
      // Passing the current number of grouping levels appends the column as the innermost level.
      GroupBy(*view, column, data.GroupingItemCount());
      break;
    case hcRemoveFromGrouping:
      if (!column || column->GroupIndex() < 0) return;
      Ungroup(*view, column);
      break;
    case hcFullExpand: data.FullExpand(); break;
    case hcFullCollapse: data.FullCollapse(); break;
    case hcColumnChooser: view->Controller.SetCustomization(!view->Controller.Customization()); break;
    // Unknown ids, including the 0 of a dismissed menu, return without repainting.
    default: return;
  }
  Invalidate();
}

void GridSite::ScrollColumns(int delta) {
  TcxGridTableView *view = View();
  if (!view) return;
  const GridLayout &l = Layout();
  int pos = l.LeftPos;
  // This steps from the current left position one column boundary per unit of delta, in either
  // direction.
  for (; delta > 0; --delta) pos = l.NextLeftPos(pos);
  for (; delta < 0; ++delta) pos = l.PrevLeftPos(pos);
  view->Controller.SetLeftPos(pos);
}

bool GridSite::OnSetCursor() {
  // During a resize the sizing cursor stays even when the mouse leaves the header edge. A false
  // result leaves the cursor to the default handling.
  if (drag_.Kind == DragKind::Resize) {
    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return true;
  }
  POINT pt;
  GetCursorPos(&pt);
  ScreenToClient(hwnd_, &pt);
  TcxGridTableView *view = View();
  if (view && view->OptionsCustomize.ColumnHorzSizing && HitTest(Layout(), pt).Kind == HitKind::HeaderEdge) {
    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return true;
  }
  return false;
}

}  // namespace kit
