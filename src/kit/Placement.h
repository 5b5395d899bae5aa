// Where the kit puts the windows it opens over the host's (forms, message boxes): centred on a
// window, then moved as little as needed to lie wholly on the usable part of one monitor.
#pragma once
#include <windows.h>

namespace kit {

// The work area (the monitor less its task bars) of the monitor that holds most of the window, or
// of the primary monitor when there is no window.
RECT WorkAreaOf(HWND window);

// The top left corner of a window of that size centred on around.
POINT CentredOn(const RECT &around, SIZE size);

// The top left corner nearest to topLeft at which a window of that size lies wholly inside area. A
// window larger than the area keeps its top left corner (title bar, close box side) inside it.
POINT KeptInside(POINT topLeft, SIZE size, const RECT &area);

}  // namespace kit
