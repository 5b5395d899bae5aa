// The stored layout of a table view and its columns: what the grid writes into the layout sections of a
// settings file and reads back. A plain description, independent of any window or control: the grid maps
// its view and columns to it when it stores a layout, and applies a restored one (LayoutRestore.h).
//
// Every value is optional: a file may hold only some of the keys, and a key that is missing (or holds
// a value that cannot be read) leaves the matching property of the view or column as it is.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace core::layout {

// Horizontal alignment, stored as "taLeftJustify", "taRightJustify", "taCenter".
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
// Sort direction of a column, stored as "soNone", "soAscending", "soDescending".
enum class TcxDataSortOrder { soNone, soAscending, soDescending };
// When group footers show, stored as "gfInvisible", "gfVisibleWhenExpanded", "gfAlwaysVisible".
enum class TcxGridGroupFootersMode { gfInvisible, gfVisibleWhenExpanded, gfAlwaysVisible };

// One column. `Name` is the name its section is stored under: the column's number in the order of
// creation, in decimal ("0", "1", ...). Columns are matched by it, never created from it.
struct ColumnLayout {
  std::wstring Name;
  std::optional<int> SourceDPI;  // the screen resolution `Width` was measured at
  std::optional<std::wstring> FilterRowOperator;  // a name such as "foEqual", kept as written
  std::optional<int> GroupIndex;  // position among the grouped columns; -1 when not grouped
  std::optional<bool> IsChildInMergedGroup;
  std::optional<int> Width;  // pixels at SourceDPI
  std::optional<TAlignment> AlignmentHorz;
  std::optional<int> Index;  // position among the view's columns, from 0
  std::optional<bool> Visible;
  std::optional<TcxDataSortOrder> SortOrder;
  std::optional<int> SortIndex;  // position among the sorted columns; -1 when not sorted
  std::optional<bool> WasVisibleBeforeGrouping;
  std::optional<std::wstring> Expression;

  bool operator==(const ColumnLayout &) const = default;
};

// The table view: its options and its columns.
struct ViewLayout {
  std::optional<int> SourceDPI;
  std::optional<bool> Footer;
  std::optional<bool> GroupByBox;
  std::optional<TcxGridGroupFootersMode> GroupFooters;
  std::optional<bool> NewItemRow;
  std::optional<bool> EditFormUseDefaultLayout;
  std::optional<bool> RowUseDefaultLayout;
  std::optional<bool> ColumnsQuickCustomizationSorted;
  std::optional<int> Version;  // the view's own version number (kTableViewVersion when written)
  std::vector<ColumnLayout> Columns;
  std::optional<int> ConditionalFormattingCount;  // number of conditional formatting rules

  bool operator==(const ViewLayout &) const = default;

  // The column stored under `name` (exact comparison), or nullptr.
  const ColumnLayout *FindColumn(const std::wstring &name) const;
};

// The number written as "Main" / "Version" (the version of the layout format).
constexpr int kLayoutFormatVersion = 2;
// The view's own version number that this library writes.
constexpr int kTableViewVersion = 1;
// The resolution a width belongs to when a section names none.
constexpr int kDefaultDPI = 96;

// Stored names of truth values and of the enumerations, and back (names compare without regard to letter
// case; an unknown name gives nothing).
std::wstring BoolName(bool value);  // "True", "False"
std::optional<bool> BoolFromName(const std::wstring &name);
std::wstring ToName(TAlignment value);
std::wstring ToName(TcxDataSortOrder value);
std::wstring ToName(TcxGridGroupFootersMode value);
std::optional<TAlignment> AlignmentFromName(const std::wstring &name);
std::optional<TcxDataSortOrder> SortOrderFromName(const std::wstring &name);
std::optional<TcxGridGroupFootersMode> GroupFootersFromName(const std::wstring &name);

}  // namespace core::layout
