// Errors the library drops on purpose (its callers and the clerk see nothing of them) still leave one
// line on the debugger's output, so that a developer who runs the host under a debugger sees why a
// cell did not paint or a command did nothing.
#pragma once
#include <source_location>

namespace kit {

// Call only inside a catch block: writes where the error was dropped (file, line, function) and what
// it was (the library's message, a standard exception's text, or that it was of another class) with
// OutputDebugStringW. Never throws, never logs, never shows anything.
void ReportDropped(std::source_location where = std::source_location::current()) noexcept;

}  // namespace kit
