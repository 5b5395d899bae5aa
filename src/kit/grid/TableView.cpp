/*
 * Implements the table view's column bookkeeping, the forwarding of its data controller's
 * notifications, and the controller's chooser and scroll state. Columns are owned in display order
 * by columns_ and found by data item through byItem_. Every visible change ends in Changed(),
 * which invalidates the grid's site and refreshes an existing column chooser. The data
 * controller's change and focus callbacks are bound to this view in the constructor and unbound in
 * the destructor.
 */
#include "kit/grid/TableView.h"

#include <algorithm>

#include "kit/grid/CellText.h"
#include "kit/grid/Customization.h"
#include "kit/grid/Grid.h"
#include "kit/grid/GridSite.h"

namespace kit {

TcxGridTableView::TcxGridTableView(TcxGrid *grid) : grid_(grid) {
  DataController.SetLocale(UserDataLocale());
  DataController.OnChanged = [this] { Changed(); };
  DataController.OnFocusedRecordChanged = [this](int previous, int now) { FocusChanged(previous, now); };
}

// The chooser form built over this view goes first; the callbacks are then cleared so nothing the
// data controller raises while the members are torn down reaches this view.
TcxGridTableView::~TcxGridTableView() {
  customization_.reset();
  DataController.OnChanged = nullptr;
  DataController.OnFocusedRecordChanged = nullptr;
}

TcxGridColumn *TcxGridTableView::CreateColumn() {
  int item = DataController.AddItem(core::ItemType::Text);
  columns_.push_back(std::make_unique<TcxGridColumn>(*this, item));
  TcxGridColumn *column = columns_.back().get();
  // Grows the table to item+1 entries, null-filled: item 3 on a table of size 2 gives size 4, with
  // entry 2 left null until its column is made.
  if (static_cast<int>(byItem_.size()) <= item) byItem_.resize(static_cast<size_t>(item) + 1, nullptr);
  byItem_[static_cast<size_t>(item)] = column;
  Changed();
  return column;
}

TcxGridColumn *TcxGridTableView::Columns(int index) const {
  if (index < 0 || index >= ColumnCount()) return nullptr;
  return columns_[static_cast<size_t>(index)].get();
}

TcxGridColumn *TcxGridTableView::ColumnOfItem(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(byItem_.size())) return nullptr;
  return byItem_[static_cast<size_t>(itemIndex)];
}

// A column whose Index is negative stays put. With 5 columns, index 9 clamps to 4; erasing first
// and then inserting leaves the column exactly at the clamped position.
void TcxGridTableView::MoveColumn(TcxGridColumn *column, int index) {
  int from = column->Index();
  if (from < 0) return;
  index = std::clamp(index, 0, ColumnCount() - 1);
  if (index == from) return;
  auto owned = std::move(columns_[static_cast<size_t>(from)]);
  columns_.erase(columns_.begin() + from);
  columns_.insert(columns_.begin() + index, std::move(owned));
  Changed();
}

void TcxGridTableView::Changed() {
  if (grid_) grid_->Site().Invalidate();
  if (customization_) customization_->Refresh();
}

void TcxGridTableView::PaintTo(HDC dc, int width, int height) {
  if (grid_) grid_->Site().PaintTo(dc, width, height);
}

TcxCustomGridRecord TcxGridTableView::RecordOfRow(int rowIndex) {
  TcxCustomGridRecord r;
  r.GridView = this;
  // Out of range, only GridView is set and the rest keeps its defaults.
  if (rowIndex < 0 || rowIndex >= DataController.RowCount()) return r;
  core::RowInfo info = DataController.Row(rowIndex);
  r.Index = rowIndex;
  r.Kind = info.Kind == core::RowKind::Group         ? TcxGridRowKind::Group
           : info.Kind == core::RowKind::GroupFooter ? TcxGridRowKind::GroupFooter
                                                     : TcxGridRowKind::Data;
  r.RecordIndex = info.RecordIndex;
  r.DataGroupIndex = info.DataGroupIndex;
  r.Level = info.Level;
  if (r.IsGroup()) r.Expanded = DataController.IsGroupExpanded(info.DataGroupIndex);
  // Group footers never count as focused, and a row is selected only while it is focused.
  r.Focused = r.Kind != TcxGridRowKind::GroupFooter && DataController.FocusedRowIndex() == rowIndex;
  r.Selected = r.Focused && DataController.IsRowSelected(rowIndex);
  return r;
}

std::wstring TcxGridTableView::DisplayText(const TcxGridColumn &column, const core::Variant &value) const {
  return CellText(column, value, DataController.Locale());
}

void TcxGridTableView::FocusChanged(int previousRecord, int) {
  if (!OnFocusedRecordChanged) return;
  TcxCustomGridRecord previous;
  previous.GridView = this;
  previous.RecordIndex = previousRecord;
  // The previous record may have no row now (for example, inside a collapsed group); a negative
  // record gives a null pointer to the handler.
  previous.Index = previousRecord >= 0 ? DataController.RowIndexOfRecord(previousRecord) : -1;
  int row = DataController.FocusedRowIndex();
  TcxCustomGridRecord now = RecordOfRow(row);
  OnFocusedRecordChanged(this, previousRecord >= 0 ? &previous : nullptr, row >= 0 ? &now : nullptr, false);
}


bool TcxGridTableController::Customization() const { return view_.customization_ && view_.customization_->Showing(); }

TcxGridCustomizationForm *TcxGridTableController::CustomizationForm() const { return view_.customization_.get(); }

void TcxGridTableController::SetCustomization(bool open) {
  // A hidden form reads as closed, so opening replaces it with a new one.
  if (open == Customization()) return;
  if (!open) {
    view_.customization_.reset();
    return;
  }
  view_.customization_ = std::make_unique<TcxGridCustomizationForm>(view_);
}

void TcxGridTableController::SetTopRowIndex(int row) {
  // Only the lower bound is kept here; no repaint when nothing changes.
  int top = std::max(row, 0);
  if (top == topRow_) return;
  topRow_ = top;
  view_.Changed();
}

void TcxGridTableController::SetLeftPos(int pos) {
  pos = std::max(pos, 0);
  if (pos == leftPos_) return;
  leftPos_ = pos;
  view_.Changed();
}

}  // namespace kit
