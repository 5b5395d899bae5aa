// The grid event handlers drop every error, of the library's Exception class and of any other
// (running out of memory too): the grid goes on as if the handler had done nothing more, and nothing
// unwinds into the grid's window procedure or into the host's call that raised the event.
#pragma once

template <class F>
void OlayiKoru(F &&govde) noexcept {
  try {
    govde();
  } catch (...) {
  }
}
