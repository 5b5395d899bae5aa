// Whole files: reading one at once, and replacing one so that it is never seen half-written.
#pragma once
#include <string>
#include <string_view>

namespace kit {

// True when path names an existing file (not a folder).
bool FileExists(const std::wstring &path);

// The whole content of a file. Throws core::Exception when it cannot be opened or read.
std::string ReadWholeFile(const std::wstring &path);

// Makes bytes the whole content of the file at path, creating it when missing. The bytes go to a new
// temporary file in the same folder, which is flushed to the disk and then moved over the target in one
// step (MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH). A crash, a full disk or a
// failed replacement leaves the old file as it was; the temporary file is removed on failure. Throws
// core::Exception when the file could not be written.
void WriteWholeFile(const std::wstring &path, std::string_view bytes);

}  // namespace kit
