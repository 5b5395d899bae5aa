// Changing an INI file in place: a writer that means to set a few values leaves the rest of the file as
// it was, byte for byte (the user's own lines, comments, blanks, line ends, a missing byte-order mark,
// and bytes that are not UTF-8 at all).
//
// The bytes are read as the settings file's readers read them (IniDocument::FromUtf8: UTF-8, a leading
// byte-order mark skipped), the change is made on that document, and only the entries whose value the
// change sets anew are written back:
//  - an entry that exists (the first of its name in the first occurrence of its section, as the document
//    reads it) has its line replaced by "name=value", keeping the line's end;
//  - a new entry goes on a new line after the last entry of that section occurrence;
//  - a new section goes at the end, after an empty line, as "[name]", its entries and an empty line;
//  - new lines end as the file's first line does (CR LF in a file without line ends);
//  - an empty input starts with the byte-order mark, as every writer of the settings file writes it.
// Values are written in the document's value form (IniDocument::EncodeValue). A change that removes a
// section or an entry cannot be made in place: the whole document is then written as IniDocument writes
// it. A change that sets nothing new gives the input back unchanged.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/ini/IniDocument.h"

namespace core {

std::string EditIniBytes(std::string_view bytes, const std::function<void(IniDocument &)> &change);

}  // namespace core
