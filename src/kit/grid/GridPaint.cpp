// Painting of the site: group-by box, headers, rows (data, group and group footer rows) and footer,
// from the layout, with the view's custom-draw events for data, footer and group summary cells.
#include <algorithm>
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

}  // namespace

void GridSite::Paint(HDC dc, const GridLayout &l, bool focused) {
  TcxGridTableView &view = *View();
  core::DataController &data = view.DataController;
  Palette pal;
  Fill(dc, RECT{0, 0, l.Width, l.Height}, pal.Window);
  SetBkMode(dc, TRANSPARENT);

  // The handlers may ask for the header cells while they paint.
  view.viewInfo_.HeaderVisible = l.HasHeader;
  view.viewInfo_.HeaderViewInfo.clear();
  for (const LayoutColumn &c : l.Columns)
    view.viewInfo_.HeaderViewInfo.push_back({c.Column, RECT{c.Left, l.Header.top, c.Right, l.Header.bottom}});

  const PartFont contentFont = ContentFont(view), headerFont = HeaderFont(view), groupFont = GroupFont(view),
                 footerFont = FooterFont(view);
  const int pad = l.Scale(3);
  const int glyph = l.Scale(8);

  // A footer or group-footer cell: the handler paints it, or it is a sunken cell with aligned text.
  auto paintFooterCell = [&](TcxGridFooterCellViewInfo &info) {
    TcxCanvas canvas(dc, fonts_, l.Dpi, pal.Face, pal.FaceText);
    SetFont(canvas, footerFont, view.Styles.Footer);
    SaveDCScope cellSave(dc);
    IntersectClipRect(dc, info.Bounds.left, info.Bounds.top, info.Bounds.right, info.Bounds.bottom);
    if (RaiseDraw(view.OnCustomDrawFooterCell, &view, &canvas, &info)) return;
    canvas.FillRect(info.Bounds);
    RECT edge = info.Bounds;
    DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    canvas.DrawTextAligned(info.Text, RECT{info.Bounds.left + pad, info.Bounds.top, info.Bounds.right - pad,
                                           info.Bounds.bottom}, info.AlignmentHorz);
  };

  auto paintHeaderCell = [&](HDC target, const RECT &r, TcxGridColumn *column, bool inBox) {
    TcxCanvas canvas(target, fonts_, l.Dpi, pal.Face, pal.FaceText);
    SetFont(canvas, headerFont, view.Styles.Header);
    canvas.FillRect(r);
    RECT edge = r;
    DrawEdge(target, &edge, BDR_RAISEDINNER, BF_RECT);
    if (!column) return;
    RECT text{r.left + pad + 1, r.top, r.right - pad - 1, r.bottom};
    // The caption keeps a gap before the sort arrow.
    if (column->SortOrder() != soNone) text.right = std::min<LONG>(text.right, SortGlyphLeft(r, glyph) - pad - 1);
    canvas.DrawTextAligned(column->Caption(), text, inBox ? taLeftJustify : column->HeaderAlignmentHorz);
    SortGlyph(target, r, column->SortOrder(), glyph, pal.Shadow);
  };

  // Group-by box.
  if (l.HasGroupByBox) {
    Fill(dc, l.GroupByBox, pal.Shadow);
    if (l.GroupButtons.empty()) {
      // Dark text on the mid-grey box: the button face's light grey would hardly show on it.
      TcxCanvas canvas(dc, fonts_, l.Dpi, pal.Shadow, pal.FaceText);
      SetFont(canvas, headerFont, nullptr);
      canvas.Font.Style = 0;
      RECT text{l.GroupByBox.left + l.Scale(10), l.GroupByBox.top, l.GroupByBox.right - l.Scale(4), l.GroupByBox.bottom};
      canvas.DrawTextAligned(Localize(L"sGroupByBoxHint", L"Drag a column header here to group by that column"), text,
                             taLeftJustify);
    }
    for (size_t i = 0; i < l.GroupButtons.size(); ++i) {
      const LayoutButton &b = l.GroupButtons[i];
      if (i > 0) {  // a connector from the previous button down to this one
        const RECT &p = l.GroupButtons[i - 1].Bounds;
        int x = p.right - l.Scale(6);
        VLine(dc, x, p.bottom, (b.Bounds.top + b.Bounds.bottom) / 2 + 1, pal.Text);
        HLine(dc, x, b.Bounds.left, (b.Bounds.top + b.Bounds.bottom) / 2, pal.Text);
      }
      paintHeaderCell(dc, b.Bounds, b.Column, true);
    }
  }

  // Headers.
  if (l.HasHeader) {
    SaveDCScope save(dc);
    IntersectClipRect(dc, l.Header.left, l.Header.top, l.Header.right, l.Header.bottom);
    int right = l.Columns.empty() ? l.ColumnsLeft() : l.Columns.back().Right;
    paintHeaderCell(dc, RECT{l.IndicatorWidth - l.LeftPos, l.Header.top, std::max(right, l.Width), l.Header.bottom}, nullptr,
                    false);
    if (l.IndicatorWidth) {
      paintHeaderCell(dc, l.ChooserButton, nullptr, false);
      // The chooser glyph: three short lines, like a list.
      RECT g = l.ChooserButton;
      int cx = (g.left + g.right) / 2, cy = (g.top + g.bottom) / 2, half = l.Scale(3);
      for (int k = -1; k <= 1; ++k) HLine(dc, cx - half, cx + half + 1, cy + k * l.Scale(3), pal.FaceText);
    }
    for (const LayoutColumn &c : l.Columns)
      if (c.Right > 0 && c.Left < l.Width) paintHeaderCell(dc, RECT{c.Left, l.Header.top, c.Right, l.Header.bottom}, c.Column, false);
  }

  // Rows.
  {
    SaveDCScope save(dc);
    IntersectClipRect(dc, l.RowsArea.left, l.RowsArea.top, l.RowsArea.right, l.RowsArea.bottom);
    const bool showSelection = focused || !view.OptionsSelection.HideSelection;
    const int contentRight = std::max(l.Columns.empty() ? l.ColumnsLeft() : l.Columns.back().Right, l.Width);
    if (data.RowCount() == 0) {
      TcxCanvas canvas(dc, fonts_, l.Dpi, pal.Window, pal.Gray);
      SetFont(canvas, contentFont, nullptr);
      canvas.Font.Color = clGrayText;
      RECT r{l.RowsArea.left, l.RowsArea.top + l.Scale(4), l.RowsArea.right, l.RowsArea.top + l.Scale(4) + l.DataRowHeight};
      canvas.DrawTextAligned(Localize(L"sNoData", L"<No data to display>"), r, taCenter);
    }
    for (const LayoutRow &row : l.Rows) {
      TcxCustomGridRecord record = view.RecordOfRow(row.RowIndex);
      const RECT &rb = row.Bounds;
      if (l.IndicatorWidth) Fill(dc, RECT{-l.LeftPos, rb.top, l.IndicatorWidth - l.LeftPos, rb.bottom}, pal.Face);
      switch (row.Info.Kind) {
        case core::RowKind::Data: {
          for (const LayoutColumn &c : l.Columns) {
            if (c.Right <= 0 || c.Left >= l.Width) continue;
            RECT cell{c.Left, rb.top, c.Right, rb.bottom};
            TcxCanvas canvas(dc, fonts_, l.Dpi, pal.Window, pal.Text);
            SetFont(canvas, contentFont, view.Styles.Content);
            if (record.Focused && showSelection) {
              canvas.Brush.Color = focused ? clHighlight : clBtnFace;
              canvas.Font.Color = focused ? clHighlightText : clWindowText;
            }
            TcxGridTableDataCellViewInfo info;
            info.GridRecord = &record;
            info.Item = c.Column;
            info.Value = data.GetValue(row.Info.RecordIndex, c.Column->ItemIndex());
            info.Text = view.DisplayText(*c.Column, info.Value);
            info.Bounds = RECT{cell.left, cell.top, cell.right - 1, cell.bottom - 1};
            info.Selected = record.Selected;
            info.Focused = record.Focused;
            info.AlignmentHorz = c.Column->Properties.Alignment.Horz;
            SaveDCScope cellSave(dc);
            IntersectClipRect(dc, info.Bounds.left, info.Bounds.top, info.Bounds.right, info.Bounds.bottom);
            if (!RaiseDraw(view.OnCustomDrawCell, &view, &canvas, &info)) {
              canvas.FillRect(info.Bounds);
              canvas.DrawTextAligned(info.Text, RECT{info.Bounds.left + pad, info.Bounds.top, info.Bounds.right - pad,
                                                     info.Bounds.bottom}, info.AlignmentHorz);
            }
          }
          for (const LayoutColumn &c : l.Columns) VLine(dc, c.Right - 1, rb.top, rb.bottom, pal.GridLine);
          HLine(dc, l.ColumnsLeft(), contentRight, rb.bottom - 1, pal.GridLine);
          break;
        }
        case core::RowKind::Group: {
          const TcxStyle *style = view.Styles.Group;
          int left = l.LevelLeft(row.Info.Level);
          RECT band{left, rb.top, contentRight, rb.bottom - 1};
          TcxCanvas rowCanvas(dc, fonts_, l.Dpi, pal.Face, pal.FaceText);
          SetFont(rowCanvas, groupFont, style);
          if (record.Focused && showSelection) {
            rowCanvas.Brush.Color = focused ? clHighlight : clBtnFace;
            rowCanvas.Font.Color = focused ? clHighlightText : clWindowText;
          }
          rowCanvas.FillRect(band);
          HLine(dc, left, contentRight, rb.bottom - 1, pal.Shadow);
          // Expand button.
          int box = l.Scale(9) | 1;
          int bx = left + (l.LevelIndent - box) / 2, by = (rb.top + rb.bottom - box) / 2;
          Fill(dc, RECT{bx, by, bx + box, by + box}, pal.Window);
          RECT frame{bx, by, bx + box, by + box};
          UniqueBrush frameBrush(CreateSolidBrush(pal.Shadow));
          FrameRect(dc, &frame, frameBrush.get());
          HLine(dc, bx + 2, bx + box - 2, by + box / 2, pal.Text);
          if (!record.Expanded) VLine(dc, bx + box / 2, by + 2, by + box - 2, pal.Text);

          // Summaries under their columns, the others in brackets after the caption.
          const core::TcxDataSummaryItems &items = data.Summary.DefaultGroupSummaryItems;
          struct Cell { TcxGridColumn *Column; int Index; RECT Bounds; };
          std::vector<Cell> cells;
          std::wstring bracket;
          for (int i = 0; i < items.Count(); ++i) {
            core::TcxDataSummaryItem *item = items[i];
            if (item->Position != spGroup) continue;
            std::wstring text = data.Summary.GroupSummaryTexts(row.Info.DataGroupIndex, i);
            TcxGridColumn *column = view.ColumnOfItem(item->ItemIndex);
            const LayoutColumn *lc = column ? l.FindColumn(column) : nullptr;
            if (view.OptionsView.GroupSummaryLayout != gslStandard && lc) {
              cells.push_back({column, i, RECT{lc->Left, rb.top, lc->Right, rb.bottom - 1}});
            } else if (!text.empty()) {
              bracket += (bracket.empty() ? L"" : L", ") + text;
            }
          }
          // Several summaries under one column share its width.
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
          TcxGridColumn *groupColumn = view.ColumnOfItem(data.Groups.GroupItemIndex(row.Info.DataGroupIndex));
          std::wstring caption;
          if (groupColumn)
            caption = groupColumn->Caption() + L" : " +
                      GroupValueText(*groupColumn, data.Groups.GroupValue(row.Info.DataGroupIndex), data.Locale());
          if (!bracket.empty()) caption += L" (" + bracket + L")";
          // The summaries first, right-aligned in their cells; then the caption, which runs across the
          // row over the free part of the cells and stops, with an ellipsis, short of the first
          // summary text it would meet.
          const int captionLeft = left + l.LevelIndent;
          int captionRight = contentRight - pad;
          for (const Cell &cell : cells) {
            TcxCanvas canvas(dc, fonts_, l.Dpi, pal.Face, pal.FaceText);
            canvas.Font = rowCanvas.Font;
            canvas.Brush = rowCanvas.Brush;
            TcxGridGroupSummaryCellViewInfo info;
            info.Text = data.Summary.GroupSummaryTexts(row.Info.DataGroupIndex, cell.Index);
            info.Bounds = cell.Bounds;
            info.AlignmentHorz = taRightJustify;
            {
              SaveDCScope cellSave(dc);
              IntersectClipRect(dc, rb.left, rb.top, rb.right, rb.bottom - 1);
              if (!RaiseDraw(view.OnCustomDrawGroupSummaryCell, &view, &canvas, &record, cell.Column, items[cell.Index],
                             &info)) {
                canvas.FillRect(info.Bounds);
                canvas.DrawTextAligned(info.Text, RECT{info.Bounds.left + pad, info.Bounds.top, info.Bounds.right - pad,
                                                       info.Bounds.bottom}, info.AlignmentHorz);
              }
            }
            // Where the summary's text begins, in the font it was painted with; a handler that
            // paints the cell itself keeps its text within a few pixels of the right edge.
            if (info.Text.find_first_not_of(L" \t\r\n") == std::wstring::npos) continue;
            int textRight = info.Bounds.right - pad;
            int textLeft = info.Bounds.right - std::max(pad, l.Scale(6)) - canvas.TextWidth(info.Text);
            if (textRight > captionLeft) captionRight = std::min(captionRight, textLeft - 2 * pad);
          }
          if (captionRight > captionLeft) {
            int captionWidth = rowCanvas.TextWidth(caption);
            rowCanvas.FillRect(RECT{captionLeft, rb.top, std::min(captionRight, captionLeft + captionWidth + pad), rb.bottom - 1});
            rowCanvas.DrawTextAligned(caption, RECT{captionLeft, rb.top, captionRight, rb.bottom - 1}, taLeftJustify);
          }
          break;
        }
        case core::RowKind::GroupFooter: {
          int left = l.LevelLeft(row.Info.Level + 1);
          RECT band{left, rb.top, contentRight, rb.bottom};
          TcxCanvas bandCanvas(dc, fonts_, l.Dpi, pal.Face, pal.FaceText);
          SetFont(bandCanvas, footerFont, view.Styles.Footer);
          bandCanvas.FillRect(band);
          HLine(dc, left, contentRight, rb.bottom - 1, pal.Shadow);
          const core::TcxDataSummaryItems &items = data.Summary.DefaultGroupSummaryItems;
          for (int i = 0; i < items.Count(); ++i) {
            core::TcxDataSummaryItem *item = items[i];
            if (item->Position != spFooter) continue;
            TcxGridColumn *column = view.ColumnOfItem(item->ItemIndex);
            const LayoutColumn *lc = column ? l.FindColumn(column) : nullptr;
            if (!lc) continue;
            TcxGridFooterCellViewInfo info;
            info.Column = column;
            info.SummaryItem = item;
            info.GridRecord = &record;
            info.Text = data.Summary.GroupSummaryTexts(row.Info.DataGroupIndex, i);
            info.Bounds = RECT{std::max(lc->Left, left) + 1, rb.top + l.Scale(2), lc->Right - 1, rb.bottom - l.Scale(2)};
            info.AlignmentHorz = column->Properties.Alignment.Horz;
            paintFooterCell(info);
          }
          break;
        }
      }
    }
  }

  // Footer.
  if (l.HasFooter) {
    SaveDCScope save(dc);
    IntersectClipRect(dc, l.Footer.left, l.Footer.top, l.Footer.right, l.Footer.bottom);
    TcxCanvas bandCanvas(dc, fonts_, l.Dpi, pal.Face, pal.FaceText);
    SetFont(bandCanvas, footerFont, view.Styles.Footer);
    bandCanvas.FillRect(l.Footer);
    HLine(dc, l.Footer.left, l.Footer.right, l.Footer.top, pal.Shadow);
    const core::TcxDataSummaryItems &items = data.Summary.FooterSummaryItems;
    std::vector<int> line(static_cast<size_t>(data.ItemCount()), 0);
    for (int i = 0; i < items.Count(); ++i) {
      core::TcxDataSummaryItem *item = items[i];
      TcxGridColumn *column = view.ColumnOfItem(item->ItemIndex);
      const LayoutColumn *lc = column ? l.FindColumn(column) : nullptr;
      if (!lc) continue;
      int k = line[static_cast<size_t>(item->ItemIndex)]++;
      int top = l.Footer.top + l.Scale(3) + k * l.FooterLineHeight;
      TcxGridFooterCellViewInfo info;
      info.Column = column;
      info.SummaryItem = item;
      info.Text = data.Summary.FooterSummaryTexts(i);
      info.Bounds = RECT{lc->Left + 1, top, lc->Right - 1, top + l.FooterLineHeight - 1};
      info.AlignmentHorz = column->Properties.Alignment.Horz;
      paintFooterCell(info);
    }
  }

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
