// The grid event handlers drop every error, of the library's Exception class and of any other
// (running out of memory too): the grid goes on as if the handler had done nothing more, and nothing
// unwinds into the grid's window procedure or into the host's call that raised the event. The error
// is only reported to the debugger's output, with the place of the call (yer).
#pragma once
#include <source_location>

#include "kit/Dropped.h"

template <class F>
void OlayiKoru(F &&govde, std::source_location yer = std::source_location::current()) noexcept {
  try {
    govde();
  } catch (...) {
    kit::ReportDropped(yer);
  }
}
