// The DLL boundary: texts from the host, and errors that the library lets reach the host.
#pragma once
#include <string>

// A NUL-terminated text in the ANSI code page as Unicode text; null gives the empty text.
std::wstring AnsiMetin(const char *text);
// Unicode text in the ANSI code page. A character the code page lacks becomes '?', never a look-alike
// ("best fit"), so an inexpressible path cannot silently name another, existing file.
std::string AnsiyeCevir(const std::wstring &text);

// Raises the library's structured exception (VELMORA_EXCEPTION_CODE) to the host, carrying the message
// kept by HataMesajiniSakla. The host's handler never returns into the frames it skips, so nothing
// on the way may own memory: the message lives in the library's own buffers until the next raise.
[[noreturn]] void SaklananHatayiGonder();
// Keeps the message of the exception being handled (inside a catch block) for SaklananHatayiGonder.
void HataMesajiniSakla();

// Runs body; a C++ exception that escapes it becomes the library's structured exception.
template <class F>
void HostaGecir(F &&body);

// The message of the exception being handled (inside a catch block).
std::wstring YakalananMesaj();

#include "frame/Sinir.inl"
