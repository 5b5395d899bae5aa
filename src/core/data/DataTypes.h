// The small types the data controller shares with its users: item value types, sort orders, date
// grouping, summary kinds and positions, the display-row kinds, and the locale hooks.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace core {

// The value type of an item (a column's data). Every value stored in an item is converted to it:
//
//   stored \ item  Text                 Integer                 Float              DateTime
//   Empty          no value             no value                no value           no value
//   Text           as is                number text, rounded    number text        date text (ParseDateTime)
//   Integer        decimal digits       as is                   as is              day number
//   Double         number text          rounded half away       as is              as is
//   DateTime       FormatDateTime       rounded serial          serial             as is
//
// - "number text" is read by DataLocale::ParseNumber (default: optional sign, digits, one decimal
//   separator (the locale's, or "." when the locale's is another), optional exponent; blanks at
//   both ends ignored; at most 64 characters; a number too small for a double reads as 0, one too
//   large is none). A text that is no number stays no value.
// - Rounding is half away from zero (2.5 -> 3, -2.5 -> -3); a number outside the 32-bit range, NaN
//   or an infinity stays no value in an integer item.
// - A double that is NaN is stored as no value everywhere (it has no place in an order); -0 is 0.
// - A number stored into a text item becomes its shortest exact text with the locale's decimal
//   separator; a date-time becomes DataLocale::FormatDateTime's text.
enum class ItemType : std::uint8_t { Text, Integer, Float, DateTime };

// Sort order of an item. The values are those of the stored layouts (core/layout), in this order.
enum TcxDataSortOrder { soNone, soAscending, soDescending };

// Which part of a date-time value groups it. dtgDefault groups by the whole value (date and time).
enum TcxDataDateTimeGrouping { dtgDefault, dtgByDate, dtgByMonth, dtgByYear };

// Summary kinds of the footer and group summary items.
enum TcxSummaryKind { skNone = 0, skSum = 1, skMin = 2, skMax = 3, skCount = 4, skAverage = 5 };

// Where a group summary is shown: in the group row (spGroup) or in the group footer (spFooter).
enum TcxSummaryPosition { spGroup = 0, spFooter = 1 };

// Kinds of display rows.
enum class RowKind : std::uint8_t { Data, Group, GroupFooter };

// Which group footer rows the flattened rows hold.
enum class GroupFooterRows : std::uint8_t {
  None,           // no footer rows
  WhenExpanded,   // a footer row after the last row of every expanded group
  Always,         // a footer row for every group shown, expanded or not
};

// Locale-dependent behaviour, passed in by whoever knows the user's locale. Empty hooks fall back
// to the defaults described on each.
struct DataLocale {
  wchar_t DecimalSeparator = L'.';
  wchar_t ThousandSeparator = L',';
  // Compares two texts for sorting and grouping: < 0, 0 (same group), > 0. Default: code point by
  // code point after the library's one lower-case mapping (core/text/CaseMap.h), so letter case never
  // parts two texts and the Turkish I, i, İ and ı are one letter ("ONAYLANDI" groups with "onaylandı").
  std::function<int(std::wstring_view, std::wstring_view)> CompareText;
  // Optional, with CompareText: appends the sort key of a text to key and returns true, or false when
  // it has none. Keys compared as unsigned bytes (a key that is a prefix of another first) must order
  // texts as CompareText does, except that texts with equal keys may still differ (CompareText then
  // decides). Sorting then makes one key per distinct text instead of comparing texts many times.
  // For many texts it is called from several threads at once.
  std::function<bool(std::wstring_view, std::string &key)> SortKey;
  // Reads a date text; false when it is none. Default: "d.m.yyyy", "d/m/yyyy" or "d-m-yyyy", or
  // "yyyy-mm-dd", each optionally followed by a blank (or "T") and "h:n" or "h:n:s".
  std::function<bool(std::wstring_view, double &)> ParseDateTime;
  // Writes a date-time as text. Default: "dd.mm.yyyy", with " hh:nn:ss" when it has a time of day.
  std::function<std::wstring(double)> FormatDateTime;
  // Reads a number text; false when it is none. Default: see ItemType.
  std::function<bool(std::wstring_view, double &)> ParseNumber;
};

}  // namespace core
