#include "kit/Placement.h"

#include <algorithm>

namespace kit {

RECT WorkAreaOf(HWND window) {
  HMONITOR monitor = window && IsWindow(window) ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                                                : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitor && GetMonitorInfoW(monitor, &info)) return info.rcWork;
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

POINT CentredOn(const RECT &around, SIZE size) {
  return POINT{around.left + ((around.right - around.left) - size.cx) / 2,
               around.top + ((around.bottom - around.top) - size.cy) / 2};
}

POINT KeptInside(POINT topLeft, SIZE size, const RECT &area) {
  // First off the right and bottom edges, then onto the left and top ones, which win.
  return POINT{std::max(area.left, std::min(topLeft.x, area.right - size.cx)),
               std::max(area.top, std::min(topLeft.y, area.bottom - size.cy))};
}

}  // namespace kit
