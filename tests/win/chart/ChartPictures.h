// Helpers of the chart tests: a chart painted into a 32-bit picture, pixel scans by colour, and the
// opt-in screenshots (VELMORA_SHOT=<folder> saves every picture a test names as a PNG there).
#pragma once
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "kit/chart/ChartControl.h"
#include "win/kit/GridFixture.h"

namespace charttest {

// The folder VELMORA_SHOT names, or "" when screenshots are not asked for.
inline std::wstring ShotFolder() {
  wchar_t folder[MAX_PATH] = {};
  return GetEnvironmentVariableW(L"VELMORA_SHOT", folder, MAX_PATH) > 0 ? std::wstring(folder) : std::wstring();
}

inline std::unique_ptr<gridtest::Picture> PaintChart(kit::TdxChartControl &chart, const wchar_t *shotName = nullptr) {
  auto picture = std::make_unique<gridtest::Picture>(chart.Width(), chart.Height());
  chart.PaintTo(picture->dc());
  if (shotName && !ShotFolder().empty()) picture->SavePng(ShotFolder() + L"\\" + shotName + L".png");
  return picture;
}

// Saves what the screen shows of a window, when screenshots are asked for.
inline void ShootWindow(HWND hwnd, const wchar_t *shotName) {
  if (ShotFolder().empty()) return;
  UpdateWindow(hwnd);
  RECT r;
  GetWindowRect(hwnd, &r);
  gridtest::Picture picture(r.right - r.left, r.bottom - r.top);
  HDC screen = GetDC(nullptr);
  BitBlt(picture.dc(), 0, 0, picture.Width(), picture.Height(), screen, r.left, r.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  picture.SavePng(ShotFolder() + L"\\" + shotName + L".png");
}

inline RECT Whole(const gridtest::Picture &p) { return RECT{0, 0, p.Width(), p.Height()}; }

// The smallest rectangle holding every pixel of the colour in r (empty when there is none).
inline RECT BoundsOf(const gridtest::Picture &p, COLORREF color, RECT r) {
  RECT out{r.right, r.bottom, r.left, r.top};
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (p.Pixel(x, y) == color) {
        out.left = std::min<LONG>(out.left, x);
        out.top = std::min<LONG>(out.top, y);
        out.right = std::max<LONG>(out.right, x + 1);
        out.bottom = std::max<LONG>(out.bottom, y + 1);
      }
  if (out.left >= out.right) return RECT{0, 0, 0, 0};
  return out;
}

}  // namespace charttest
