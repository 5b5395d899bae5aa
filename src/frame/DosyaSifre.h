// The settings-file cipher: RC4 with the first 3072 keystream bytes dropped, applied to a whole file
// in blocks of 1024 bytes. Enciphering and deciphering are the same transformation; the enciphered
// file has exactly the plain file's length, with no header of any kind.
#pragma once
#include <string>

// Transforms the file source into the file destination with key (three NUL-terminated texts in the
// ANSI code page). Does nothing, and touches no file, for an empty key or a source that cannot be
// opened. The result is written to a temporary file beside destination, which then replaces it;
// when anything fails on the way (no temporary file can be created, a read or write fails, the
// destination cannot be replaced) the temporary file is removed and an existing destination keeps
// its content. Memory use does not depend on the file's size.
void Rc4DosyaIsle(const char *kaynak, const char *hedef, const char *anahtar);

// islem "Sifrele" enciphers, "SifreCoz" deciphers (compared exactly, letter case included); any
// other operation does nothing. The paths and the key are converted to the ANSI code page; a path
// that cannot be expressed there cannot be opened.
void DosyaSifreIslemi(const std::wstring &hedef, const std::wstring &kaynak, const std::wstring &islem,
                      const std::wstring &anahtar);
