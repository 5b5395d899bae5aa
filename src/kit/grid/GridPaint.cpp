// Painting of the site: group-by box, headers, rows (data, group and group footer rows) and footer,
// from the layout, with the view's custom-draw events for data, footer and group summary cells.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/Dropped.h"
#include "kit/Gdi.h"
#include "kit/Localizer.h"
#include "kit/grid/CellText.h"
#include "kit/grid/Grid.h"
#include "kit/grid/GridSite.h"
#include "kit/grid/TableView.h"

namespace kit {

namespace {

void Fill(HDC dc, const RECT &r, COLORREF color) {
  SetBkColor(dc, color);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

void HLine(HDC dc, int x1, int x2, int y, COLORREF color) { Fill(dc, RECT{x1, y, x2, y + 1}, color); }
void VLine(HDC dc, int x, int y1, int y2, COLORREF color) { Fill(dc, RECT{x, y1, x + 1, y2}, color); }

// The screen colours the grid uses where the styles say nothing.
struct Palette {
  COLORREF Window = GetSysColor(COLOR_WINDOW);
  COLORREF Text = GetSysColor(COLOR_WINDOWTEXT);
  COLORREF Face = GetSysColor(COLOR_BTNFACE);
  COLORREF FaceText = GetSysColor(COLOR_BTNTEXT);
  COLORREF Shadow = GetSysColor(COLOR_BTNSHADOW);
  COLORREF Light = GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF GridLine = GetSysColor(COLOR_BTNFACE);
  COLORREF Gray = GetSysColor(COLOR_GRAYTEXT);
};

void SetFont(TcxCanvas &canvas, const PartFont &f, const TcxStyle *style) {
  canvas.Font.Name = f.Name;
  canvas.Font.Size = f.Size;
  canvas.Font.Style = f.Bold ? fsBold : 0;
  canvas.Font.Color = style ? style->TextColor : clDefault;
  canvas.Brush.Color = style ? style->Color : clDefault;
}

// Calls a custom-draw handler; a handler that throws leaves the painting to the grid.
template <typename Handler, typename... Args>
bool RaiseDraw(const Handler &handler, Args &&...args) {
  if (!handler) return false;
  bool done = false;
  try {
    handler(std::forward<Args>(args)..., done);
  } catch (...) {
    kit::ReportDropped();
    return false;
  }
  return done;
}

// The sort arrow of a header cell: a triangle size pixels wide whose left edge lies 2 * size from
// the cell's right edge.
int SortGlyphLeft(const RECT &cell, int size) { return cell.right - 2 * size; }

void SortGlyph(HDC dc, const RECT &cell, TcxDataSortOrder order, int size, COLORREF color) {
  if (order == soNone) return;
  int cx = SortGlyphLeft(cell, size) + size / 2, cy = (cell.top + cell.bottom) / 2;
  POINT pts[3];
  if (order == soAscending) {
    pts[0] = {cx - size / 2, cy + size / 4};
    pts[1] = {cx + size / 2, cy + size / 4};
    pts[2] = {cx, cy - size / 4 - 1};
  } else {
    pts[0] = {cx - size / 2, cy - size / 4};
    pts[1] = {cx + size / 2, cy - size / 4};
    pts[2] = {cx, cy + size / 4 + 1};
  }
  UniqueBrush brush(CreateSolidBrush(color));
  UniquePen pen(CreatePen(PS_SOLID, 1, color));
  SelectObjectScope b(dc, brush.get()), p(dc, pen.get());
  Polygon(dc, pts, 3);
}

// Numbers and dates are shown whole or as "#"; texts end in "..." where they do not fit.
TextFit FitOf(const core::Variant &value) {
  return value.Type() == core::VarType::Text || value.IsEmpty() ? TextFit::Ellipsis : TextFit::Hashes;
}

// One painting of the site: the layout, the view and what every part of the painting shares.
class SitePainter {
 public:
  SitePainter(HDC dc, const GridLayout &l, TcxGridTableView &view, FontCache &fonts, bool focused)
      : dc_(dc), l_(l), view_(view), data_(view.DataController), fonts_(fonts), focused_(focused),
        showSelection_(focused || !view.OptionsSelection.HideSelection),
        contentRight_(std::max(l.Columns.empty() ? l.ColumnsLeft() : l.Columns.back().Right, l.Width)),
        contentFont_(ContentFont(view)), headerFont_(HeaderFont(view)), groupFont_(GroupFont(view)),
        footerFont_(FooterFont(view)), pad_(l.Scale(3)), glyph_(l.Scale(8)) {}

  void Background();
  void GroupByBox();
  void Headers();
  void Rows();
  void Footer();

 private:
  // A summary shown under its column in a group row: the column, the item's index, the cell.
  struct SummaryCell {
    TcxGridColumn *Column;
    int Index;
    RECT Bounds;
  };
  // A summary in the bracket after the group value: the item's index and the text.
  struct BracketEntry {
    int Index;
    std::wstring Text;
  };
  // Where a summary painted under its column has its text; no text for a blank summary.
  struct SummaryText {
    int Left = 0, Right = 0;
    std::wstring Text;
  };

  HDC dc_;
  const GridLayout &l_;
  TcxGridTableView &view_;
  core::DataController &data_;
  FontCache &fonts_;
  const bool focused_, showSelection_;
  const int contentRight_;
  const PartFont contentFont_, headerFont_, groupFont_, footerFont_;
  const Palette pal_;
  const int pad_, glyph_;

  RECT Inner(const RECT &r) const { return RECT{r.left + pad_, r.top, r.right - pad_, r.bottom}; }
  void SelectionColors(TcxCanvas &canvas, const TcxCustomGridRecord &record) const;
  void FooterCell(TcxGridFooterCellViewInfo &info);
  void HeaderCell(HDC target, const RECT &r, TcxGridColumn *column, bool inBox);
  void DataRow(const LayoutRow &row, TcxCustomGridRecord &record);
  void GroupRow(const LayoutRow &row, TcxCustomGridRecord &record);
  void GroupRowBand(const LayoutRow &row, const TcxCustomGridRecord &record, TcxCanvas &rowCanvas, int left);
  std::vector<SummaryCell> GroupSummaryCells(const LayoutRow &row, std::vector<BracketEntry> &bracket) const;
  SummaryText GroupSummaryCell(const LayoutRow &row, TcxCustomGridRecord &record, const TcxCanvas &rowCanvas,
                               const SummaryCell &cell);
  std::wstring GroupCaption(const LayoutRow &row, std::vector<BracketEntry> bracket, size_t shown = SIZE_MAX) const;
  void GroupFooterRow(const LayoutRow &row, TcxCustomGridRecord &record);
};

void SitePainter::Background() {
  Fill(dc_, RECT{0, 0, l_.Width, l_.Height}, pal_.Window);
  SetBkMode(dc_, TRANSPARENT);
}

void SitePainter::SelectionColors(TcxCanvas &canvas, const TcxCustomGridRecord &record) const {
  if (!record.Focused || !showSelection_) return;
  canvas.Brush.Color = focused_ ? clHighlight : clBtnFace;
  canvas.Font.Color = focused_ ? clHighlightText : clWindowText;
}

// A footer or group-footer cell: the handler paints it, or it is a sunken cell with aligned text.
void SitePainter::FooterCell(TcxGridFooterCellViewInfo &info) {
  TcxCanvas canvas(dc_, fonts_, l_.Dpi, pal_.Face, pal_.FaceText);
  SetFont(canvas, footerFont_, view_.Styles.Footer);
  SaveDCScope cellSave(dc_);
  IntersectClipRect(dc_, info.Bounds.left, info.Bounds.top, info.Bounds.right, info.Bounds.bottom);
  if (RaiseDraw(view_.OnCustomDrawFooterCell, &view_, &canvas, &info)) return;
  canvas.FillRect(info.Bounds);
  RECT edge = info.Bounds;
  DrawEdge(dc_, &edge, BDR_SUNKENOUTER, BF_RECT);
  canvas.DrawTextAligned(info.Text, Inner(info.Bounds), info.AlignmentHorz, TextFit::Hashes);
}

void SitePainter::HeaderCell(HDC target, const RECT &r, TcxGridColumn *column, bool inBox) {
  TcxCanvas canvas(target, fonts_, l_.Dpi, pal_.Face, pal_.FaceText);
  SetFont(canvas, headerFont_, view_.Styles.Header);
  canvas.FillRect(r);
  RECT edge = r;
  DrawEdge(target, &edge, BDR_RAISEDINNER, BF_RECT);
  if (!column) return;
  RECT text{r.left + pad_ + 1, r.top, r.right - pad_ - 1, r.bottom};
  // The caption keeps a gap before the sort arrow.
  if (column->SortOrder() != soNone) text.right = std::min<LONG>(text.right, SortGlyphLeft(r, glyph_) - pad_ - 1);
  canvas.DrawTextAligned(column->Caption(), text, inBox ? taLeftJustify : column->HeaderAlignmentHorz);
  SortGlyph(target, r, column->SortOrder(), glyph_, pal_.Shadow);
}

void SitePainter::GroupByBox() {
  if (!l_.HasGroupByBox) return;
  Fill(dc_, l_.GroupByBox, pal_.Shadow);
  if (l_.GroupButtons.empty()) {
    // Dark text on the mid-grey box: the button face's light grey would hardly show on it.
    TcxCanvas canvas(dc_, fonts_, l_.Dpi, pal_.Shadow, pal_.FaceText);
    SetFont(canvas, headerFont_, nullptr);
    canvas.Font.Style = 0;
    RECT text{l_.GroupByBox.left + l_.Scale(10), l_.GroupByBox.top, l_.GroupByBox.right - l_.Scale(4),
              l_.GroupByBox.bottom};
    canvas.DrawTextAligned(Localize(L"sGroupByBoxHint", L"Drag a column header here to group by that column"), text,
                           taLeftJustify);
  }
  for (size_t i = 0; i < l_.GroupButtons.size(); ++i) {
    const LayoutButton &b = l_.GroupButtons[i];
    if (i > 0) {  // a connector from the previous button down to this one
      const RECT &p = l_.GroupButtons[i - 1].Bounds;
      int x = p.right - l_.Scale(6);
      VLine(dc_, x, p.bottom, (b.Bounds.top + b.Bounds.bottom) / 2 + 1, pal_.Text);
      HLine(dc_, x, b.Bounds.left, (b.Bounds.top + b.Bounds.bottom) / 2, pal_.Text);
    }
    HeaderCell(dc_, b.Bounds, b.Column, true);
  }
}

void SitePainter::Headers() {
  if (!l_.HasHeader) return;
  SaveDCScope save(dc_);
  IntersectClipRect(dc_, l_.Header.left, l_.Header.top, l_.Header.right, l_.Header.bottom);
  int right = l_.Columns.empty() ? l_.ColumnsLeft() : l_.Columns.back().Right;
  HeaderCell(dc_, RECT{l_.IndicatorWidth - l_.LeftPos, l_.Header.top, std::max(right, l_.Width), l_.Header.bottom},
             nullptr, false);
  if (l_.IndicatorWidth) {
    HeaderCell(dc_, l_.ChooserButton, nullptr, false);
    // The chooser glyph: three short lines, like a list.
    RECT g = l_.ChooserButton;
    int cx = (g.left + g.right) / 2, cy = (g.top + g.bottom) / 2, half = l_.Scale(3);
    for (int k = -1; k <= 1; ++k) HLine(dc_, cx - half, cx + half + 1, cy + k * l_.Scale(3), pal_.FaceText);
  }
  for (const LayoutColumn &c : l_.Columns)
    if (c.Right > 0 && c.Left < l_.Width)
      HeaderCell(dc_, RECT{c.Left, l_.Header.top, c.Right, l_.Header.bottom}, c.Column, false);
}

void SitePainter::Rows() {
  SaveDCScope save(dc_);
  IntersectClipRect(dc_, l_.RowsArea.left, l_.RowsArea.top, l_.RowsArea.right, l_.RowsArea.bottom);
  if (data_.RowCount() == 0) {
    TcxCanvas canvas(dc_, fonts_, l_.Dpi, pal_.Window, pal_.Gray);
    SetFont(canvas, contentFont_, nullptr);
    canvas.Font.Color = clGrayText;
    RECT r{l_.RowsArea.left, l_.RowsArea.top + l_.Scale(4), l_.RowsArea.right,
           l_.RowsArea.top + l_.Scale(4) + l_.DataRowHeight};
    canvas.DrawTextAligned(Localize(L"sNoData", L"<No data to display>"), r, taCenter);
  }
  for (const LayoutRow &row : l_.Rows) {
    TcxCustomGridRecord record = view_.RecordOfRow(row.RowIndex);
    const RECT &rb = row.Bounds;
    if (l_.IndicatorWidth) Fill(dc_, RECT{-l_.LeftPos, rb.top, l_.IndicatorWidth - l_.LeftPos, rb.bottom}, pal_.Face);
    switch (row.Info.Kind) {
      case core::RowKind::Data: DataRow(row, record); break;
      case core::RowKind::Group: GroupRow(row, record); break;
      case core::RowKind::GroupFooter: GroupFooterRow(row, record); break;
    }
  }
}

void SitePainter::DataRow(const LayoutRow &row, TcxCustomGridRecord &record) {
  const RECT &rb = row.Bounds;
  for (const LayoutColumn &c : l_.Columns) {
    if (c.Right <= 0 || c.Left >= l_.Width) continue;
    TcxCanvas canvas(dc_, fonts_, l_.Dpi, pal_.Window, pal_.Text);
    SetFont(canvas, contentFont_, view_.Styles.Content);
    SelectionColors(canvas, record);
    TcxGridTableDataCellViewInfo info;
    info.GridRecord = &record;
    info.Item = c.Column;
    info.Value = data_.GetValue(row.Info.RecordIndex, c.Column->ItemIndex());
    info.Text = view_.DisplayText(*c.Column, info.Value);
    info.Bounds = RECT{c.Left, rb.top, c.Right - 1, rb.bottom - 1};
    info.Selected = record.Selected;
    info.Focused = record.Focused;
    info.AlignmentHorz = c.Column->Properties.Alignment.Horz;
    SaveDCScope cellSave(dc_);
    IntersectClipRect(dc_, info.Bounds.left, info.Bounds.top, info.Bounds.right, info.Bounds.bottom);
    if (!RaiseDraw(view_.OnCustomDrawCell, &view_, &canvas, &info)) {
      canvas.FillRect(info.Bounds);
      canvas.DrawTextAligned(info.Text, Inner(info.Bounds), info.AlignmentHorz, FitOf(info.Value));
    }
  }
  for (const LayoutColumn &c : l_.Columns) VLine(dc_, c.Right - 1, rb.top, rb.bottom, pal_.GridLine);
  HLine(dc_, l_.ColumnsLeft(), contentRight_, rb.bottom - 1, pal_.GridLine);
}

// The group row's background from its level's indent, its bottom line and its expand button.
void SitePainter::GroupRowBand(const LayoutRow &row, const TcxCustomGridRecord &record, TcxCanvas &rowCanvas,
                               int left) {
  const RECT &rb = row.Bounds;
  rowCanvas.FillRect(RECT{left, rb.top, contentRight_, rb.bottom - 1});
  HLine(dc_, left, contentRight_, rb.bottom - 1, pal_.Shadow);
  int box = l_.Scale(9) | 1;
  int bx = left + (l_.LevelIndent - box) / 2, by = (rb.top + rb.bottom - box) / 2;
  Fill(dc_, RECT{bx, by, bx + box, by + box}, pal_.Window);
  RECT frame{bx, by, bx + box, by + box};
  UniqueBrush frameBrush(CreateSolidBrush(pal_.Shadow));
  FrameRect(dc_, &frame, frameBrush.get());
  HLine(dc_, bx + 2, bx + box - 2, by + box / 2, pal_.Text);
  if (!record.Expanded) VLine(dc_, bx + box / 2, by + 2, by + box - 2, pal_.Text);
}

// The group row's summaries: those shown under their columns (several under one column share its
// width), and in bracket those of the standard layout, which have no place under a column.
std::vector<SitePainter::SummaryCell> SitePainter::GroupSummaryCells(const LayoutRow &row,
                                                                     std::vector<BracketEntry> &bracket) const {
  const RECT &rb = row.Bounds;
  const core::TcxDataSummaryItems &items = data_.Summary.DefaultGroupSummaryItems;
  std::vector<SummaryCell> cells;
  for (int i = 0; i < items.Count(); ++i) {
    core::TcxDataSummaryItem *item = items[i];
    if (item->Position != spGroup) continue;
    std::wstring text = data_.Summary.GroupSummaryTexts(row.Info.DataGroupIndex, i);
    TcxGridColumn *column = view_.ColumnOfItem(item->ItemIndex);
    const LayoutColumn *lc = column ? l_.FindColumn(column) : nullptr;
    if (view_.OptionsView.GroupSummaryLayout != gslStandard && lc) {
      cells.push_back({column, i, RECT{lc->Left, rb.top, lc->Right, rb.bottom - 1}});
    } else if (!text.empty()) {
      bracket.push_back({i, std::move(text)});
    }
  }
  for (size_t i = 0; i < cells.size();) {
    size_t j = i;
    while (j < cells.size() && cells[j].Column == cells[i].Column) ++j;
    int n = static_cast<int>(j - i), w = cells[i].Bounds.right - cells[i].Bounds.left;
    for (int k = 0; k < n; ++k) {
      cells[i + k].Bounds.left = cells[i].Bounds.left + w * k / n;
      cells[i + k].Bounds.right = cells[i].Bounds.left + w * (k + 1) / n;
    }
    i = j;
  }
  return cells;
}

// Paints a summary under its column (the handler, or right-aligned text) and tells where its text
// lies, in the font it was painted with; a handler that paints the cell itself keeps its text within
// a few pixels of the right edge. A blank summary has no text.
SitePainter::SummaryText SitePainter::GroupSummaryCell(const LayoutRow &row, TcxCustomGridRecord &record,
                                                       const TcxCanvas &rowCanvas, const SummaryCell &cell) {
  const RECT &rb = row.Bounds;
  TcxCanvas canvas(dc_, fonts_, l_.Dpi, pal_.Face, pal_.FaceText);
  canvas.Font = rowCanvas.Font;
  canvas.Brush = rowCanvas.Brush;
  TcxGridGroupSummaryCellViewInfo info;
  info.Text = data_.Summary.GroupSummaryTexts(row.Info.DataGroupIndex, cell.Index);
  info.Bounds = cell.Bounds;
  info.AlignmentHorz = taRightJustify;
  {
    SaveDCScope cellSave(dc_);
    IntersectClipRect(dc_, rb.left, rb.top, rb.right, rb.bottom - 1);
    if (!RaiseDraw(view_.OnCustomDrawGroupSummaryCell, &view_, &canvas, &record, cell.Column,
                   data_.Summary.DefaultGroupSummaryItems[cell.Index], &info)) {
      canvas.FillRect(info.Bounds);
      canvas.DrawTextAligned(info.Text, Inner(info.Bounds), info.AlignmentHorz, TextFit::Hashes);
    }
  }
  if (info.Text.find_first_not_of(L" \t\r\n") == std::wstring::npos) return SummaryText{};
  // A text wider than the cell shows "#" within it.
  const int left = info.Bounds.right - std::max(pad_, l_.Scale(6)) - canvas.TextWidth(info.Text);
  return SummaryText{std::max<int>(left, info.Bounds.left + 2), info.Bounds.right - pad_, info.Text};
}

// "Caption : Value", and after it in brackets the first `shown` summaries in their items' order,
// closed by "…" when more follow: "Cari : Ece (71.234.567,89, …)".
std::wstring SitePainter::GroupCaption(const LayoutRow &row, std::vector<BracketEntry> bracket, size_t shown) const {
  TcxGridColumn *groupColumn = view_.ColumnOfItem(data_.Groups.GroupItemIndex(row.Info.DataGroupIndex));
  std::wstring caption;
  if (groupColumn)
    caption = groupColumn->Caption() + L" : " +
              GroupValueText(*groupColumn, data_.Groups.GroupValue(row.Info.DataGroupIndex), data_.Locale());
  if (bracket.empty()) return caption;
  std::sort(bracket.begin(), bracket.end(), [](const BracketEntry &a, const BracketEntry &b) { return a.Index < b.Index; });
  shown = std::min(shown, bracket.size());
  caption += L" (";
  for (size_t i = 0; i < shown; ++i) caption += (i == 0 ? L"" : L", ") + bracket[i].Text;
  if (shown < bracket.size()) caption += shown == 0 ? L"\u2026" : L", \u2026";
  return caption + L")";
}

// The summaries are painted under their columns first; then the caption and the group value, which
// are never cut for a summary: a summary whose text they would reach is taken from under its column
// (its cell is painted over) into the bracket after the value, until the caption reaches none. At the
// row's end the bracket keeps the summaries that fit whole.
void SitePainter::GroupRow(const LayoutRow &row, TcxCustomGridRecord &record) {
  const RECT &rb = row.Bounds;
  const int left = l_.LevelLeft(row.Info.Level);
  TcxCanvas rowCanvas(dc_, fonts_, l_.Dpi, pal_.Face, pal_.FaceText);
  SetFont(rowCanvas, groupFont_, view_.Styles.Group);
  SelectionColors(rowCanvas, record);
  GroupRowBand(row, record, rowCanvas, left);

  std::vector<BracketEntry> bracket;
  const std::vector<SummaryCell> cells = GroupSummaryCells(row, bracket);
  std::vector<SummaryText> texts;
  for (const SummaryCell &cell : cells) texts.push_back(GroupSummaryCell(row, record, rowCanvas, cell));

  // Scrolled sideways past its indent, the caption stays at the left edge, whole.
  const int captionLeft = std::max(left + l_.LevelIndent, pad_);
  // A summary text that lies right of the caption's start and begins before its end (with a gap).
  auto reached = [&](const SummaryText &t, int captionEnd) {
    return !t.Text.empty() && t.Right > captionLeft && t.Left - 2 * pad_ < captionEnd;
  };
  std::wstring caption = GroupCaption(row, bracket);
  for (bool moved = true; moved;) {
    moved = false;
    const int captionEnd = captionLeft + rowCanvas.TextWidth(caption);
    for (size_t i = 0; i < cells.size(); ++i) {
      if (!reached(texts[i], captionEnd)) continue;
      rowCanvas.FillRect(cells[i].Bounds);
      bracket.push_back({cells[i].Index, texts[i].Text});
      texts[i] = SummaryText{};
      moved = true;
    }
    if (moved) caption = GroupCaption(row, bracket);
  }
  // The caption ends where the row or the view ends, whichever comes first: a bracket running on
  // past the view's right edge would show a figure cut there.
  int captionRight = std::min(contentRight_, l_.Width) - pad_;
  for (const SummaryText &t : texts)
    if (!t.Text.empty() && t.Right > captionLeft) captionRight = std::min(captionRight, t.Left - 2 * pad_);
  if (captionRight > captionLeft) {
    // A summary in the bracket is shown whole or not at all: the bracket ends after the last one that
    // fits and says that more follow; where not even that fits, the caption and value stand alone.
    const int room = captionRight - captionLeft;
    for (size_t shown = bracket.size(); shown > 0 && rowCanvas.TextWidth(caption) > room;)
      caption = GroupCaption(row, bracket, --shown);
    if (rowCanvas.TextWidth(caption) > room) caption = GroupCaption(row, {});
    int captionWidth = rowCanvas.TextWidth(caption);
    rowCanvas.FillRect(RECT{captionLeft, rb.top, std::min(captionRight, captionLeft + captionWidth + pad_), rb.bottom - 1});
    rowCanvas.DrawTextAligned(caption, RECT{captionLeft, rb.top, captionRight, rb.bottom - 1}, taLeftJustify);
  }
}

void SitePainter::GroupFooterRow(const LayoutRow &row, TcxCustomGridRecord &record) {
  const RECT &rb = row.Bounds;
  int left = l_.LevelLeft(row.Info.Level + 1);
  TcxCanvas bandCanvas(dc_, fonts_, l_.Dpi, pal_.Face, pal_.FaceText);
  SetFont(bandCanvas, footerFont_, view_.Styles.Footer);
  bandCanvas.FillRect(RECT{left, rb.top, contentRight_, rb.bottom});
  HLine(dc_, left, contentRight_, rb.bottom - 1, pal_.Shadow);
  const core::TcxDataSummaryItems &items = data_.Summary.DefaultGroupSummaryItems;
  for (int i = 0; i < items.Count(); ++i) {
    core::TcxDataSummaryItem *item = items[i];
    if (item->Position != spFooter) continue;
    TcxGridColumn *column = view_.ColumnOfItem(item->ItemIndex);
    const LayoutColumn *lc = column ? l_.FindColumn(column) : nullptr;
    if (!lc) continue;
    TcxGridFooterCellViewInfo info;
    info.Column = column;
    info.SummaryItem = item;
    info.GridRecord = &record;
    info.Text = data_.Summary.GroupSummaryTexts(row.Info.DataGroupIndex, i);
    info.Bounds = RECT{std::max(lc->Left, left) + 1, rb.top + l_.Scale(2), lc->Right - 1, rb.bottom - l_.Scale(2)};
    info.AlignmentHorz = column->Properties.Alignment.Horz;
    FooterCell(info);
  }
}

void SitePainter::Footer() {
  if (!l_.HasFooter) return;
  SaveDCScope save(dc_);
  IntersectClipRect(dc_, l_.Footer.left, l_.Footer.top, l_.Footer.right, l_.Footer.bottom);
  TcxCanvas bandCanvas(dc_, fonts_, l_.Dpi, pal_.Face, pal_.FaceText);
  SetFont(bandCanvas, footerFont_, view_.Styles.Footer);
  bandCanvas.FillRect(l_.Footer);
  HLine(dc_, l_.Footer.left, l_.Footer.right, l_.Footer.top, pal_.Shadow);
  const core::TcxDataSummaryItems &items = data_.Summary.FooterSummaryItems;
  std::vector<int> line(static_cast<size_t>(data_.ItemCount()), 0);
  for (int i = 0; i < items.Count(); ++i) {
    core::TcxDataSummaryItem *item = items[i];
    TcxGridColumn *column = view_.ColumnOfItem(item->ItemIndex);
    const LayoutColumn *lc = column ? l_.FindColumn(column) : nullptr;
    if (!lc) continue;
    int k = line[static_cast<size_t>(item->ItemIndex)]++;
    int top = l_.Footer.top + l_.Scale(3) + k * l_.FooterLineHeight;
    TcxGridFooterCellViewInfo info;
    info.Column = column;
    info.SummaryItem = item;
    info.Text = data_.Summary.FooterSummaryTexts(i);
    info.Bounds = RECT{lc->Left + 1, top, lc->Right - 1, top + l_.FooterLineHeight - 1};
    info.AlignmentHorz = column->Properties.Alignment.Horz;
    FooterCell(info);
  }
}

}  // namespace

void GridSite::Paint(HDC dc, const GridLayout &l, bool focused) {
  TcxGridTableView &view = *View();
  // The handlers may ask for the header cells while they paint.
  view.viewInfo_.HeaderVisible = l.HasHeader;
  view.viewInfo_.HeaderViewInfo.clear();
  for (const LayoutColumn &c : l.Columns)
    view.viewInfo_.HeaderViewInfo.push_back({c.Column, RECT{c.Left, l.Header.top, c.Right, l.Header.bottom}});
  SitePainter painter(dc, l, view, fonts_, focused);
  painter.Background();
  painter.GroupByBox();
  painter.Headers();
  painter.Rows();
  painter.Footer();
  PaintDragImage(dc, l);
}

void GridSite::PaintDragImage(HDC dc, const GridLayout &l) {
  if (drag_.Kind != DragKind::MoveHeader && drag_.Kind != DragKind::MoveGroupButton) return;
  TcxGridTableView &view = *View();
  Palette pal;
  // Where the header would go: an insertion mark in the header row or in the group-by box.
  POINT pt = drag_.Now;
  RECT mark{};
  if (l.HasGroupByBox && PtInRect(&l.GroupByBox, pt) && !drag_.FromChooser) {
    int level = GroupInsertPosition(l, pt);
    int x = l.Scale(4);
    if (!l.GroupButtons.empty())
      x = level < static_cast<int>(l.GroupButtons.size()) ? l.GroupButtons[static_cast<size_t>(level)].Bounds.left - l.Scale(5)
                                                          : l.GroupButtons.back().Bounds.right + l.Scale(4);
    mark = RECT{x - 1, l.GroupByBox.top + l.Scale(3), x + 2, l.GroupByBox.bottom - l.Scale(3)};
  } else if (l.HasHeader && pt.y >= l.Header.top - l.HeaderHeight && pt.y < l.Header.bottom + l.HeaderHeight) {
    int pos = InsertPosition(l, pt);
    int x = l.ColumnsLeft();
    for (const LayoutColumn &c : l.Columns)
      if (c.Column->Index() < pos) x = c.Right;
    mark = RECT{x - 2, l.Header.top, x + 2, l.Header.bottom};
  }
  if (mark.right > mark.left) Fill(dc, mark, RGB(255, 0, 0));
  // The dragged header under the mouse.
  const LayoutColumn *lc = l.FindColumn(drag_.Column);
  int w = lc ? lc->Right - lc->Left : l.Scale(drag_.Column->Width());
  RECT r{pt.x - w / 2, pt.y - l.HeaderHeight / 2, pt.x + w / 2, pt.y + l.HeaderHeight / 2};
  TcxCanvas canvas(dc, fonts_, l.Dpi, pal.Face, pal.FaceText);
  SetFont(canvas, HeaderFont(view), view.Styles.Header);
  canvas.FillRect(r);
  RECT edge = r;
  DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
  canvas.DrawTextAligned(drag_.Column->Caption(), RECT{r.left + l.Scale(4), r.top, r.right - l.Scale(4), r.bottom},
                         taLeftJustify);
}

}  // namespace kit
