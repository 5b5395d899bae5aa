// INI files opened for one call: the whole file read into a core::IniDocument, changed in memory and
// written back, either whole or, where a writer means to keep the rest of the file as it was, only the
// entries it sets (core/ini/IniEdit.h).
#pragma once
#include <functional>
#include <string>

#include "core/ini/IniDocument.h"

namespace kit {

// How the bytes of a file are decoded.
enum class IniEncoding {
  Utf8,       // UTF-8, a leading byte-order mark skipped (the settings file's readers)
  BomOrUtf8,  // by its byte-order mark (UTF-8, UTF-16 LE or BE), else UTF-8 as well (layout store)
};

// The document of the file at path; a missing file gives an empty document. Throws core::Exception
// when the file exists but cannot be opened or read.
core::IniDocument LoadIniFile(const std::wstring &path, IniEncoding encoding = IniEncoding::Utf8);

// Sets values in the file at path through `change` on its document (read as IniEncoding::BomOrUtf8) and
// writes back only the entries that `change` sets anew: every other line stays byte for byte as it was
// (core::EditIniBytes); a missing file is created. A file with a UTF-16 byte-order mark is written whole
// instead, as UTF-8 with a byte-order mark and CR LF. The file is replaced in one step, and only when its
// content changes.
// Throws core::Exception when the file cannot be read or written.
void UpdateIniFile(const std::wstring &path, const std::function<void(core::IniDocument &)> &change);

}  // namespace kit
