// The layout of a table view in a client area of a given size: where the group-by box, its buttons,
// the headers, the rows shown and the footer lie. Painting and hit-testing only read it; it is made
// again whenever the view, its data or the window size change. Its cost depends on the columns and
// the rows that fit in the window, never on the number of records.
#pragma once
#include <windows.h>

#include <vector>

#include "core/data/DataController.h"

namespace kit {

class TcxGridTableView;
class TcxGridColumn;
class FontCache;

struct LayoutColumn {
  TcxGridColumn *Column;
  int Left, Right;  // client x, after horizontal scrolling
};

struct LayoutRow {
  int RowIndex;
  core::RowInfo Info;
  RECT Bounds;
};

struct LayoutButton {
  TcxGridColumn *Column;
  RECT Bounds;
};

// Font and sizes of one part of the view.
struct PartFont {
  const wchar_t *Name;
  int Size;
  bool Bold;
};

struct GridLayout {
  int Width = 0, Height = 0, Dpi = 96;

  bool HasGroupByBox = false;
  RECT GroupByBox{};
  std::vector<LayoutButton> GroupButtons;  // grouped columns, in grouping order

  bool HasHeader = false;
  RECT Header{};
  RECT ChooserButton{};  // empty when the view offers no column chooser
  std::vector<LayoutColumn> Columns;  // shown columns, left to right

  RECT RowsArea{};
  std::vector<LayoutRow> Rows;  // rows shown from the top row down (the last may be cut off)
  int FullRows = 0;             // rows shown completely
  int MaxTopRow = 0;            // the top row that shows the last row at the bottom

  bool HasFooter = false;
  RECT Footer{};

  int IndicatorWidth = 0;  // the chooser button's column left of everything else
  int LevelIndent = 0;     // width of one grouping level's indent
  int GroupLevels = 0;
  int ContentWidth = 0;    // width of indents and columns, unscrolled

  // Sideways the view moves by whole columns, so that the column at the left edge is never cut: the
  // positions it takes (in content x) are 0 and the left edges of the shown columns after the first,
  // and within a column wider than the client area (the first one with the indents left of it) every
  // position at which that column still fills the area. Spans of those positions, ascending.
  struct LeftSpan {
    int From, To;
  };
  std::vector<LeftSpan> LeftSpans;
  int MaxLeftPos = 0;  // the position at which the last column shows whole, at the right
  int LeftPos = 0;     // the position shown: one of those

  int HeaderHeight = 0, DataRowHeight = 0, GroupRowHeight = 0, GroupFooterRowHeight = 0, FooterLineHeight = 0;

  int Scale(int pixels) const { return MulDiv(pixels, Dpi, 96); }
  // Left edge of the indent for a grouping level (client x).
  int LevelLeft(int level) const;
  // Left edge of the columns (client x).
  int ColumnsLeft() const { return LevelLeft(GroupLevels); }
  const LayoutColumn *FindColumn(const TcxGridColumn *column) const;
  const LayoutRow *FindRow(int rowIndex) const;

  // The position the view may take at or before pos (at or after it: CeilLeftPos; the nearer of the
  // two: NearestLeftPos), within 0..MaxLeftPos.
  int SnapLeftPos(int pos) const;
  int CeilLeftPos(int pos) const;
  int NearestLeftPos(int pos) const;
  // One step right or left from the position pos: to the next column's left edge, or by a little
  // within a column wider than the client area.
  int NextLeftPos(int pos) const;
  int PrevLeftPos(int pos) const;
  // A page right brings the column cut at the right edge to the left edge; a page left shows the
  // columns left of the view that fit in it.
  int PageRightPos(int pos) const;
  int PageLeftPos(int pos) const;
};

// Lays the view out in a client area of width x height pixels at dpi, from its controller's top row
// and horizontal position; a horizontal position that falls inside a column becomes that column's
// left edge (SnapLeftPos).
GridLayout MakeLayout(TcxGridTableView &view, FontCache &fonts, int width, int height, int dpi);

// Fonts of the parts, from the view's font and styles.
PartFont ContentFont(const TcxGridTableView &view);
PartFont HeaderFont(const TcxGridTableView &view);
PartFont GroupFont(const TcxGridTableView &view);
PartFont FooterFont(const TcxGridTableView &view);

// What lies under a point of the client area.
enum class HitKind {
  None,
  GroupByBox,        // the box's empty area
  GroupByButton,     // Column
  ChooserButton,
  Header,            // Column
  HeaderEdge,        // Column: the right edge, for resizing
  HeaderEmpty,       // header area right of the last column, or the indents
  ExpandButton,      // Row: a group row's button
  GroupRow,          // Row
  DataCell,          // Row, Column
  DataRowIndent,     // Row: left of the columns
  GroupFooterRow,    // Row
  Footer,            // Column (may be null)
  RowsEmpty,         // the rows area below the last row
};

struct HitInfo {
  HitKind Kind = HitKind::None;
  TcxGridColumn *Column = nullptr;
  int Row = -1;
};

HitInfo HitTest(const GridLayout &layout, POINT pt);

}  // namespace kit
