// The grid event handlers drop the library's errors (core::Exception and its descendants): the grid
// goes on as if the handler had done nothing more. Errors of other classes pass on.
#pragma once
#include "core/Exception.h"

template <class F>
void OlayiKoru(F &&govde) {
  try {
    govde();
  } catch (const core::Exception &) {
  }
}
