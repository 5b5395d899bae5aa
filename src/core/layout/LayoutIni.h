// The layout sections of a settings file, read and written over an IniDocument.
//
// For a view stored under the name S the file holds:
//   [Main]                                   Version=2 (one for the whole file)
//   [S: TcxGridTableView]                    the view's options
//   [S/n: TcxGridColumn]                     one per column; n is the column's stored name
//   [S/ConditionalFormattingProvider: TcxGridConditionalFormattingProvider]
// Each of the last three begins with an entry of empty name and value ("="). Values are written
// numbers bare ("96", "-1"), truth values and names in double quotes ("\"True\"", "\"soAscending\"").
// Reading accepts a value with or without the quotes and truth values and names in any letter case;
// a value that cannot be read counts as missing.
#pragma once
#include <string>
#include <vector>

#include "core/ini/IniDocument.h"
#include "core/layout/ViewLayout.h"

namespace core::layout {

inline constexpr wchar_t kMainSection[] = L"Main";
// The view name used when the caller gives none.
inline constexpr wchar_t kDefaultViewName[] = L"DefaultGridSettings";

// `view`, or kDefaultViewName when it is empty.
std::wstring LayoutViewName(const std::wstring &view);

std::wstring ViewSection(const std::wstring &view);
std::wstring ColumnSection(const std::wstring &view, const std::wstring &columnName);
std::wstring ConditionalFormattingSection(const std::wstring &view);

// Reads the stored layout of `view` for the columns named in `columnNames`: only their sections are
// read, so a column stored in the file that is not named here is never part of the result, and a named
// column without a section is left out. Result columns follow the order of `columnNames`.
ViewLayout ReadViewLayout(const IniDocument &doc, const std::wstring &view,
                          const std::vector<std::wstring> &columnNames);

// Writes "Main" / "Version" = 2 and the sections of `layout` under `view`. Only the values that are set
// are written; other sections and keys of the document stay. New column sections are added in the order
// of the columns' Index.
void WriteViewLayout(IniDocument &doc, const std::wstring &view, const ViewLayout &layout);

// The value forms of the layout sections.
std::wstring QuoteValue(const std::wstring &text);    // "text", inner quotes doubled
std::wstring UnquoteValue(const std::wstring &value);  // the text of a quoted value; other values as they are

}  // namespace core::layout
