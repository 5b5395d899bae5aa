#include "kit/graphics/SmoothCanvas.h"

#include <cmath>

namespace kit {

bool SmoothCanvas::Picture::Make(HDC reference, int size) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = size;
  bi.bmiHeader.biHeight = -size;  // top-down rows
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void *bits = nullptr;
  bitmap_.reset(CreateDIBSection(reference, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  dc_.reset(CreateCompatibleDC(reference));
  if (!bitmap_ || !dc_ || !bits) return false;
  old_ = SelectObject(dc_.get(), bitmap_.get());
  bits_ = static_cast<std::uint32_t *>(bits);
  return true;
}

SmoothCanvas::Picture::~Picture() {
  if (old_) SelectObject(dc_.get(), old_);
}

SmoothCanvas::SmoothCanvas(HDC target, int size) : target_(target), size_(size > 0 ? size : 1) {
  if (!coarse_.Make(target, size_) || !fine_.Make(target, size_ * kScale)) {
    fine_.bits_ = nullptr;
    return;
  }
  // What the target holds, each pixel as a block of kScale x kScale.
  BitBlt(coarse_.dc(), 0, 0, size_, size_, target, 0, 0, SRCCOPY);
  GdiFlush();
  const int fine = size_ * kScale;
  for (int y = 0; y < fine; ++y) {
    const std::uint32_t *from = coarse_.bits_ + static_cast<size_t>(y / kScale) * size_;
    std::uint32_t *to = fine_.bits_ + static_cast<size_t>(y) * fine;
    for (int x = 0; x < fine; ++x) to[x] = from[x / kScale];
  }
}

int SmoothCanvas::At(double v) { return static_cast<int>(std::lround(v * kScale)); }

void SmoothCanvas::Commit() {
  if (!fine_.dc()) return;
  GdiFlush();
  const int fine = size_ * kScale;
  constexpr int kCount = kScale * kScale;
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      unsigned sum[3] = {0, 0, 0};
      for (int dy = 0; dy < kScale; ++dy) {
        const std::uint32_t *row = fine_.bits_ + static_cast<size_t>(y * kScale + dy) * fine + x * kScale;
        for (int dx = 0; dx < kScale; ++dx) {
          sum[0] += row[dx] & 0xFF;
          sum[1] += (row[dx] >> 8) & 0xFF;
          sum[2] += (row[dx] >> 16) & 0xFF;
        }
      }
      coarse_.bits_[static_cast<size_t>(y) * size_ + x] = ((sum[2] + kCount / 2) / kCount) << 16 |
                                                          ((sum[1] + kCount / 2) / kCount) << 8 |
                                                          ((sum[0] + kCount / 2) / kCount);
    }
  }
  BitBlt(target_, 0, 0, size_, size_, coarse_.dc(), 0, 0, SRCCOPY);
}

}  // namespace kit
