// The one letter-case mapping of the library. Every comparison that ignores letter case (settings-file
// section and key names, the summed/counted/special column lists, column names, colour-rule texts)
// goes through these functions, so both sides of a comparison are always mapped alike.
//
// The mapping is the simple (one code point to one code point) Unicode case mapping of every letter,
// independent of the user's locale, with one change for Turkish data: the four letters I, i, İ (U+0130)
// and ı (U+0131) are one letter in every case. Lower-casing gives 'i' for all four, upper-casing 'I'.
//  - ASCII identifiers keep working as in any locale: "ISLEM_TURU_C" and "islem_turu_c" are equal, and
//    "Col_BLKODU" lower-cases to "col_blkodu".
//  - Turkish texts match whichever way they were typed: "ONAYLANDI" (the Turkish upper case of
//    "onaylandı"), "Onaylandı" and "Onaylandi" all lower-case to "onaylandi"; "İrsaliye" and "IRSALIYE"
//    both give "irsaliye".
// The mapped text is meant for comparing, never for showing. Its length in code units equals the
// input's (no mapping turns one letter into two).
#pragma once
#include <string>
#include <string_view>

namespace core::text {

char32_t ToLowerChar(char32_t c);
char32_t ToUpperChar(char32_t c);

std::wstring ToLower(std::wstring_view s);
std::wstring ToUpper(std::wstring_view s);

// True when ToUpper(a) == ToUpper(b), without building either.
bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b);

// Substring test of the colour rules and the double-click tags: an empty needle is contained in
// nothing, and nothing is contained in an empty haystack. Letters are compared exactly.
bool Contains(std::wstring_view haystack, std::wstring_view needle);

}  // namespace core::text
