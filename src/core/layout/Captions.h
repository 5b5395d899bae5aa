// The caption section of a stored layout: view name + "_Captions", one entry per named column,
// keyed by the column's full name ("Col_GRUBU=Grubu").
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/ini/IniDocument.h"

namespace core::layout {

struct ColumnCaption {
  std::wstring Name;  // the column's name; a column without one is not stored
  std::wstring Caption;
};

std::wstring CaptionSection(const std::wstring &view);

// Writes one entry per column with a name, in the given order (a later column of the same name overwrites
// an earlier one's entry). A caption with a line break keeps it (the document writes such a value on one
// line in its escaped form).
// Entries of columns not given stay in the document.
void WriteCaptions(IniDocument &doc, const std::wstring &view, const std::vector<ColumnCaption> &columns);

// For each name, the stored caption, or nothing when the name is empty or its entry is missing or empty
// (then the column keeps its caption). Names compare without regard to letter case.
std::vector<std::optional<std::wstring>> ReadCaptions(const IniDocument &doc, const std::wstring &view,
                                                      const std::vector<std::wstring> &names);

}  // namespace core::layout
