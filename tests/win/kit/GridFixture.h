// A grid in a host window for the kit's grid tests: columns of the four value types, generated
// records, helpers that send real mouse and keyboard messages to the site window, and a painted
// picture whose pixels can be read.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/Gdi.h"
#include "kit/grid/Grid.h"

namespace gridtest {

// A 32-bit top-down picture of the site's client area as PaintTo draws it.
class Picture {
 public:
  Picture(int width, int height);
  HDC dc() const { return dc_.get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  COLORREF Pixel(int x, int y) const;  // as RGB()
  // Pixels of r whose colour differs from background.
  int CountOther(const RECT &r, COLORREF background) const;
  // Pixels of r of exactly this colour.
  int Count(const RECT &r, COLORREF color) const;
  bool SavePng(const std::wstring &path) const;

 private:
  int width_, height_;
  kit::UniqueMemoryDC dc_;
  kit::UniqueBitmap bitmap_;
  std::uint32_t *bits_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// The smallest rectangle around the pixels of r that differ from background (empty when none).
RECT InkBox(const Picture &p, const RECT &r, COLORREF background);
// Whether two ink boxes hold the same pixels.
bool SamePixels(const Picture &a, const RECT &ra, const Picture &b, const RECT &rb);
// Text drawn by the canvas alone, left-aligned in a wide picture with nothing to cut it: the ink
// box of the result, in *alone.
RECT DrawnAlone(std::unique_ptr<Picture> &alone, const std::wstring &text, const kit::TcxFont &font,
                COLORREF background, int height, int dpi);

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Columns: Name (text), City (text), Amount (float, currency ",0.00"), Day (date-time).
  void AddColumns();
  // n records: Name "N<i>", City one of four, Amount i % 7 + 0.5, Day 1 Jan 2024 + i % 40.
  void Fill(int n);

  HWND Site() const { return grid->SiteHandle(); }
  const kit::GridLayout &Layout() { return grid->Site().Layout(); }
  POINT CellCenter(int row, const kit::TcxGridColumn *column);
  POINT RowCenter(int row);
  POINT HeaderCenter(const kit::TcxGridColumn *column);

  void Click(POINT pt, WPARAM keys = 0);
  void DoubleClick(POINT pt, WPARAM keys = 0);
  void Drag(POINT from, POINT to);
  void Key(WPARAM vk);
  void Wheel(int notches);
  std::unique_ptr<Picture> Paint();

  HWND host = nullptr;
  std::unique_ptr<kit::TcxGrid> grid;
  kit::TcxGridTableView *view = nullptr;
  kit::TcxGridColumn *name = nullptr, *city = nullptr, *amount = nullptr, *day = nullptr;
  static constexpr int kWidth = 640, kHeight = 420;
};

}  // namespace gridtest
