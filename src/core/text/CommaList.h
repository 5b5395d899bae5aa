// Comma lists of the settings file ("KPB_ATUT,KPB_BTUT").
//  - The text is split at every ','; blanks do not separate and stay in the pieces.
//  - A piece that begins with a double quote runs to the next single double quote and loses both
//    quotes; two double quotes inside stand for one, so a quoted piece may hold a comma. Text after the
//    closing quote, up to the next comma, belongs to the same piece. A quote that is never closed runs
//    to the end of the text.
//  - A comma at the end gives a last, empty piece; an empty text gives no piece.
// Trimming, case mapping and dropping empty pieces are the reader's business.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace core::text {

std::vector<std::wstring> SplitCommaList(std::wstring_view text);
// The inverse: pieces holding a comma or beginning with a double quote are quoted, and so is the one
// piece of a list that holds only an empty piece ("" rather than the empty text, which has no piece).
std::wstring JoinCommaList(const std::vector<std::wstring> &pieces);

}  // namespace core::text
