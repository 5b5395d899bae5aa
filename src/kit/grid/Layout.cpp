/*
 * Computes a GridLayout from a table view and a client size. It takes row, header and footer
 * heights from the styled fonts at the given DPI, and builds the group-by box with a button per
 * grouped column. It places the visible columns left to right and shifts them by the horizontal
 * position, then adds the header, the footer and the rows from the top row down. Horizontal
 * positions are limited to LeftSpans, one per column: the snapping and stepping methods move any
 * requested position into them, so sideways scrolling stops at column edges except inside a column
 * wider than the area. HitTest maps a client point back to the part under it, and MakeLayout also
 * sets the data controller's group footer mode from the view's options.
 */
#include "kit/grid/Layout.h"

#include <algorithm>

#include "kit/Gdi.h"
#include "kit/grid/Canvas.h"
#include "kit/grid/TableView.h"

namespace kit {

namespace {

// Starts from the view's font. A style overrides the name and the size only when it sets them, but
// it always decides boldness. Name points into the view's or the style's string, so the result
// must not outlive them.
PartFont StyledFont(const TcxGridTableView &view, const TcxStyle *style) {
  PartFont f{view.FontName.c_str(), view.FontSize, false};
  if (style) {
    if (!style->FontName.empty()) f.Name = style->FontName.c_str();
    if (style->FontSize > 0) f.Size = style->FontSize;
    f.Bold = style->Bold;
  }
  return f;
}

int LineHeight(FontCache &fonts, const PartFont &f, int dpi) {
  return fonts.LineHeight(nullptr, f.Name, f.Size, f.Bold ? fsBold : 0, dpi);
}

int TextWidth(FontCache &fonts, const PartFont &f, int dpi, const std::wstring &text) {
  // Measures on a screen DC, so no window is needed; the width is in pixels for the font made at
  // the given DPI.
  WindowDC screen(nullptr);
  SelectObjectScope sel(screen.dc(), fonts.Get(f.Name, f.Size, f.Bold ? fsBold : 0, dpi));
  SIZE size{};
  GetTextExtentPoint32W(screen.dc(), text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

core::GroupFooterRows FooterRowsOf(TcxGridGroupFootersMode mode) {
  switch (mode) {
    case gfVisibleWhenExpanded: return core::GroupFooterRows::WhenExpanded;
    case gfAlwaysVisible: return core::GroupFooterRows::Always;
    // Any other mode shows no group footer rows.
    default: return core::GroupFooterRows::None;
  }
}

int RowHeight(const GridLayout &l, const core::RowInfo &info) {
  switch (info.Kind) {
    case core::RowKind::Group: return l.GroupRowHeight;
    case core::RowKind::GroupFooter: return l.GroupFooterRowHeight;
    default: return l.DataRowHeight;
  }
}

// Half-open: the right and bottom edges lie outside, as with Windows rectangles.
bool Inside(const RECT &r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The span that holds the allowed position pos, or the last one starting at or before pos.
size_t SpanAt(const std::vector<GridLayout::LeftSpan> &spans, int pos) {
  // Linear scan. With spans starting at 0, 300 and 600, pos 450 gives index 1; a pos before the
  // second span, or a list of one span, gives 0.
  size_t i = 0;
  while (i + 1 < spans.size() && spans[i + 1].From <= pos) ++i;
  return i;
}

// The spans of positions the view may scroll to sideways, from the unscrolled columns: a span per
// column, from its left edge (0 for the first, whose indents go with it) to the last position at
// which it still fills the client area, none beyond the position that shows the last column whole.
void PlaceLeftSpans(GridLayout &l) {
  std::vector<int> starts{0};
  for (size_t i = 1; i < l.Columns.size(); ++i) starts.push_back(l.Columns[i].Left);
  int max = -1;
  // With content 1000 wide, an area 400 wide and starts 0, 300, 600 and 800, the first start from
  // which the rest fits is 600, so MaxLeftPos is 600.
  for (int start : starts)
    if (l.ContentWidth - start <= l.Width) {
      max = start;
      break;
    }
  if (max < 0) max = std::max(0, l.ContentWidth - l.Width);  // the last column is wider than the area
  l.MaxLeftPos = max;
  // Each span runs from its start to where the column's right edge meets the area's right edge,
  // but never before its start and never past max. In the example every column is narrower than
  // 400, so the spans are the single points 0, 300 and 600. A single column from 300 to 1000 would
  // give 300..600, letting the view scroll within it.
  for (size_t i = 0; i < starts.size() && starts[i] <= max; ++i) {
    int end = i + 1 < starts.size() ? starts[i + 1] : l.ContentWidth;
    l.LeftSpans.push_back({starts[i], std::min(std::max(starts[i], end - l.Width), max)});
  }
}

}  // namespace

PartFont ContentFont(const TcxGridTableView &view) { return StyledFont(view, view.Styles.Content); }
PartFont HeaderFont(const TcxGridTableView &view) { return StyledFont(view, view.Styles.Header); }
PartFont GroupFont(const TcxGridTableView &view) { return StyledFont(view, view.Styles.Group); }
PartFont FooterFont(const TcxGridTableView &view) { return StyledFont(view, view.Styles.Footer); }

// Level indents start right of the indicator and move with the horizontal position.
int GridLayout::LevelLeft(int level) const { return IndicatorWidth + level * LevelIndent - LeftPos; }

const LayoutColumn *GridLayout::FindColumn(const TcxGridColumn *column) const {
  for (const LayoutColumn &c : Columns)
    if (c.Column == column) return &c;
  return nullptr;
}

// Only laid-out rows, from the top row to the area's bottom, are found; others give null.
const LayoutRow *GridLayout::FindRow(int rowIndex) const {
  for (const LayoutRow &r : Rows)
    if (r.RowIndex == rowIndex) return &r;
  return nullptr;
}

// Gives pos itself when it lies in a span, else the end of the span before it: with spans 0, 300
// and 600, 450 becomes 300. With no spans the result is 0.
int GridLayout::SnapLeftPos(int pos) const {
  if (LeftSpans.empty()) return 0;
  pos = std::clamp(pos, 0, MaxLeftPos);
  return std::min(pos, LeftSpans[SpanAt(LeftSpans, pos)].To);
}

// The first allowed position at or after pos: 450 becomes 600 in the same example; a pos past the
// last span gives MaxLeftPos.
int GridLayout::CeilLeftPos(int pos) const {
  pos = std::clamp(pos, 0, MaxLeftPos);
  for (const LeftSpan &s : LeftSpans)
    if (s.To >= pos) return std::max(pos, s.From);
  return MaxLeftPos;
}

int GridLayout::NearestLeftPos(int pos) const {
  int before = SnapLeftPos(pos), after = CeilLeftPos(pos);
  // Ties go left: 450 gives 300 and 451 gives 600.
  return pos - before <= after - pos ? before : after;
}

int GridLayout::NextLeftPos(int pos) const {
  if (LeftSpans.empty()) return 0;
  pos = SnapLeftPos(pos);
  size_t i = SpanAt(LeftSpans, pos);
  // Inside a wide column the step is 20 pixels at 96 DPI, up to the span's end. At the end of a
  // span it jumps to the next span's start, and at the last span it stays.
  if (pos < LeftSpans[i].To) return std::min(pos + Scale(20), LeftSpans[i].To);
  return i + 1 < LeftSpans.size() ? LeftSpans[i + 1].From : pos;
}

int GridLayout::PrevLeftPos(int pos) const {
  if (LeftSpans.empty()) return 0;
  pos = SnapLeftPos(pos);
  size_t i = SpanAt(LeftSpans, pos);
  // Mirrors NextLeftPos: it steps back within a span, else goes to the end of the nearest earlier
  // span; at the first span it stays.
  if (pos > LeftSpans[i].From) return std::max(pos - Scale(20), LeftSpans[i].From);
  while (i-- > 0)
    if (LeftSpans[i].To < pos) return LeftSpans[i].To;
  return pos;
}

int GridLayout::PageRightPos(int pos) const {
  pos = SnapLeftPos(pos);
  // A page is the client width, snapped back to an edge: from 0, with width 400 and spans 0, 300
  // and 600, it goes to 300. When snapping leaves pos where it was, one step right is taken
  // instead.
  int page = SnapLeftPos(pos + Width);
  return page > pos ? page : NextLeftPos(pos);
}

int GridLayout::PageLeftPos(int pos) const {
  pos = SnapLeftPos(pos);
  // From 600 with width 400, 200 rounds up to 300. If the result is not left of pos, one step left
  // is taken instead.
  int page = CeilLeftPos(pos - Width);
  return page < pos ? page : PrevLeftPos(pos);
}

GridLayout MakeLayout(TcxGridTableView &view, FontCache &fonts, int width, int height, int dpi) {
  GridLayout l;
  l.Width = std::max(width, 0);
  l.Height = std::max(height, 0);
  l.Dpi = dpi > 0 ? dpi : 96;
  core::DataController &dc = view.DataController;
  core::GroupFooterRows footerRows = FooterRowsOf(view.OptionsView.GroupFooters);
  // Set before any row is read, so the row count and the rows follow the view's group footer
  // option; it is only set when it differs.
  if (dc.GroupFooterMode() != footerRows) dc.SetGroupFooterMode(footerRows);

  const PartFont content = ContentFont(view), header = HeaderFont(view), group = GroupFont(view),
                 footer = FooterFont(view);
  // Data rows fit the content font and the bold face that cell handlers commonly switch to.
  int contentLine = std::max(LineHeight(fonts, content, l.Dpi),
                             LineHeight(fonts, PartFont{content.Name, content.Size, true}, l.Dpi));
  l.DataRowHeight = contentLine + l.Scale(5);
  // Group rows are never lower than data rows.
  l.GroupRowHeight = std::max(LineHeight(fonts, group, l.Dpi) + l.Scale(7), l.DataRowHeight);
  l.HeaderHeight = LineHeight(fonts, header, l.Dpi) + l.Scale(7);
  l.FooterLineHeight = LineHeight(fonts, footer, l.Dpi) + l.Scale(6);
  l.GroupFooterRowHeight = l.FooterLineHeight + l.Scale(4);
  l.LevelIndent = l.Scale(18);
  l.GroupLevels = dc.GroupingItemCount();
  bool chooser = view.OptionsCustomize.ColumnsQuickCustomization || view.OptionsCustomize.ColumnHiding;
  // The indicator column, which holds the chooser button, exists only with a header and one of the
  // chooser options.
  l.IndicatorWidth = chooser && view.OptionsView.Header ? l.Scale(14) : 0;

  int y = 0;
  // Group-by box: the hint, or the grouped columns as buttons, each a little lower than the last.
  if (view.OptionsView.GroupByBox) {
    l.HasGroupByBox = true;
    int margin = l.Scale(7);
    int step = l.HeaderHeight / 2;
    int x = margin;
    for (int level = 0; level < l.GroupLevels; ++level) {
      TcxGridColumn *column = view.ColumnOfItem(dc.GroupingItem(level));
      // A grouping item with no column gets no button.
      if (!column) continue;
      int w = TextWidth(fonts, header, l.Dpi, column->Caption()) + l.Scale(28);
      int top = margin + level * step;
      l.GroupButtons.push_back({column, RECT{x, top, x + w, top + l.HeaderHeight}});
      x += w + l.Scale(10);
    }
    int n = static_cast<int>(l.GroupButtons.size());
    // The box is tall enough for the lowest button, each button half a header lower than the last,
    // plus margins, and it is cut at the client height.
    int boxHeight = 2 * margin + l.HeaderHeight + (n > 1 ? (n - 1) * step : 0);
    l.GroupByBox = RECT{0, 0, l.Width, std::min(boxHeight, l.Height)};
    y = l.GroupByBox.bottom;
  }

  // Columns, unscrolled; then scrolled to the allowed position at or before the view's.
  int x = l.ColumnsLeft();
  for (int i = 0; i < view.ColumnCount(); ++i) {
    TcxGridColumn *c = view.Columns(i);
    if (!c->Visible()) continue;
    // Hidden columns take no space; widths are scaled to the DPI.
    int w = l.Scale(c->Width());
    l.Columns.push_back({c, x, x + w});
    x += w;
  }
  l.ContentWidth = x;
  PlaceLeftSpans(l);
  // The view's position is snapped to an allowed one here; Layout() writes it back to the view.
  l.LeftPos = l.SnapLeftPos(view.Controller.LeftPos());
  for (LayoutColumn &c : l.Columns) {
    c.Left -= l.LeftPos;
    c.Right -= l.LeftPos;
  }

  if (view.OptionsView.Header) {
    l.HasHeader = true;
    l.Header = RECT{0, y, l.Width, std::min(y + l.HeaderHeight, l.Height)};
    // The chooser button scrolls sideways with the columns.
    if (l.IndicatorWidth) l.ChooserButton = RECT{-l.LeftPos, l.Header.top, l.IndicatorWidth - l.LeftPos, l.Header.bottom};
    y = l.Header.bottom;
  }

  // Footer: one line per summary of the column that has the most.
  int footerTop = l.Height;
  if (view.OptionsView.Footer) {
    std::vector<int> perItem(static_cast<size_t>(dc.ItemCount()), 0);
    const core::TcxDataSummaryItems &items = dc.Summary.FooterSummaryItems;
    for (int i = 0; i < items.Count(); ++i) {
      int item = items[i]->ItemIndex;
      if (item >= 0 && item < dc.ItemCount()) ++perItem[static_cast<size_t>(item)];
    }
    int lines = 1;
    // Footer lines: the most summaries on any shown column, at least one.
    for (const LayoutColumn &c : l.Columns) lines = std::max(lines, perItem[static_cast<size_t>(c.Column->ItemIndex())]);
    int h = lines * l.FooterLineHeight + l.Scale(6);
    // The footer never overlaps the header; in a short window it loses height from the top.
    footerTop = std::max(y, l.Height - h);
    l.HasFooter = true;
    l.Footer = RECT{0, footerTop, l.Width, l.Height};
  }

  // Rows from the top row down.
  l.RowsArea = RECT{0, y, l.Width, footerTop};
  int rowCount = dc.RowCount();
  int areaHeight = l.RowsArea.bottom - l.RowsArea.top;
  // The greatest top row: the one from which the last row still shows completely.
  int maxTop = rowCount;
  // Walks up from the last row, adding heights until one more row would not fit; the first row is
  // always taken. With an area of 100, ten data rows 20 high give MaxTopRow 5.
  for (int used = 0; maxTop > 0;) {
    int h = RowHeight(l, dc.Row(maxTop - 1));
    if (used + h > areaHeight && used > 0) break;
    used += h;
    --maxTop;
  }
  // With no rows this is 0.
  l.MaxTopRow = std::max(0, std::min(maxTop, rowCount - 1));
  int top = std::clamp(view.Controller.TopRowIndex(), 0, l.MaxTopRow);
  int ry = l.RowsArea.top;
  // The last row may be cut by the area's bottom: it is laid out but not counted in FullRows.
  for (int r = top; r < rowCount && ry < l.RowsArea.bottom; ++r) {
    core::RowInfo info = dc.Row(r);
    int h = RowHeight(l, info);
    l.Rows.push_back({r, info, RECT{0, ry, l.Width, ry + h}});
    if (ry + h <= l.RowsArea.bottom) ++l.FullRows;
    ry += h;
  }
  return l;
}

HitInfo HitTest(const GridLayout &l, POINT p) {
  HitInfo h;
  // Parts are tested top to bottom in this order, and the first that holds the point wins.
  if (l.HasGroupByBox && Inside(l.GroupByBox, p)) {
    for (const LayoutButton &b : l.GroupButtons)
      if (Inside(b.Bounds, p)) return {HitKind::GroupByButton, b.Column, -1};
    return {HitKind::GroupByBox, nullptr, -1};
  }
  if (l.HasHeader && Inside(l.Header, p)) {
    if (Inside(l.ChooserButton, p)) return {HitKind::ChooserButton, nullptr, -1};
    int edge = l.Scale(4);
    // Resize edges, within 4 scaled pixels either side of a column's right edge, are tested before
    // the column bodies, so they win over the start of the next column.
    for (const LayoutColumn &c : l.Columns)
      if (p.x >= c.Right - edge && p.x < c.Right + edge) return {HitKind::HeaderEdge, c.Column, -1};
    for (const LayoutColumn &c : l.Columns)
      if (p.x >= c.Left && p.x < c.Right) return {HitKind::Header, c.Column, -1};
    return {HitKind::HeaderEmpty, nullptr, -1};
  }
  if (l.HasFooter && Inside(l.Footer, p)) {
    for (const LayoutColumn &c : l.Columns)
      if (p.x >= c.Left && p.x < c.Right) return {HitKind::Footer, c.Column, -1};
    // In the footer beyond the last column, the hit has no column.
    return {HitKind::Footer, nullptr, -1};
  }
  if (Inside(l.RowsArea, p)) {
    for (const LayoutRow &r : l.Rows) {
      if (p.y < r.Bounds.top || p.y >= r.Bounds.bottom) continue;
      switch (r.Info.Kind) {
        case core::RowKind::Group: {
          int left = l.LevelLeft(r.Info.Level);
          // The expand button is the indent slot for the group's level.
          if (p.x >= left && p.x < left + l.LevelIndent) return {HitKind::ExpandButton, nullptr, r.RowIndex};
          return {HitKind::GroupRow, nullptr, r.RowIndex};
        }
        case core::RowKind::GroupFooter:
          return {HitKind::GroupFooterRow, nullptr, r.RowIndex};
        default:
          for (const LayoutColumn &c : l.Columns)
            if (p.x >= c.Left && p.x < c.Right) return {HitKind::DataCell, c.Column, r.RowIndex};
          return {HitKind::DataRowIndent, nullptr, r.RowIndex};
      }
    }
    // Below the last row shown, the hit has no row.
    return {HitKind::RowsEmpty, nullptr, -1};
  }
  // Outside every part the default HitInfo is returned.
  return h;
}

}  // namespace kit
