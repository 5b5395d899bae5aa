// INI files opened for one call: the whole file read into a core::IniDocument, changed in memory and
// written back whole (the stand-in for the run-time library's in-memory INI file).
#pragma once
#include <string>

#include "core/ini/IniDocument.h"

namespace kit {

// How the bytes of a file are decoded.
enum class IniEncoding {
  Utf8,       // UTF-8, a leading byte-order mark skipped (the settings file's readers)
  BomOrAnsi,  // by its byte-order mark (UTF-8, UTF-16 LE or BE), else the ANSI code page (layout store)
};

// The document of the file at path; a missing file gives an empty document. Throws core::Exception
// when the file exists but cannot be opened or read.
core::IniDocument LoadIniFile(const std::wstring &path, IniEncoding encoding = IniEncoding::Utf8);

// Writes the document as the file's whole content (UTF-8 with byte-order mark, CR LF), replacing the
// file in one step (WriteWholeFile). Throws core::Exception when it cannot be written.
void SaveIniFile(const std::wstring &path, const core::IniDocument &doc);

}  // namespace kit
