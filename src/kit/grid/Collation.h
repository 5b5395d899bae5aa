// The order of texts in the user's language, as the grid sorts and groups them: CompareStringW of the
// user's locale (string sort: hyphens and apostrophes count; letter case ignored), and where the
// language calls two texts equal, the data controller's own comparison (the library's one case mapping,
// then code points), so that only texts differing in letter case share a group.
#pragma once
#include <string>
#include <string_view>

namespace kit {

int CompareUserText(std::wstring_view a, std::wstring_view b);

// Appends the sort key of text in the same collation (LCMapStringW with LCMAP_SORTKEY and the same
// flags): keys compared as bytes order texts as CompareStringW does, and two texts have equal keys
// exactly when CompareStringW calls them equal. False when Windows gives no key.
bool UserSortKey(std::wstring_view text, std::string &key);

}  // namespace kit
