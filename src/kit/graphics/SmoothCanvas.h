// Smooth edges for shapes drawn with GDI: a square of a device context is drawn at kScale times its
// size over an enlarged copy of what the context holds there, then shrunk back, each pixel taking
// the mean of the kScale x kScale pixels it was drawn as. Edges come out antialiased, and pixels the
// shapes do not touch come back exactly as they were. (GDI draws no smooth edges, and neither does
// GDI+ under Wine, where these programs are tested.)
#pragma once
#include <windows.h>

#include <cstdint>

#include "kit/Gdi.h"

namespace kit {

class SmoothCanvas {
 public:
  static constexpr int kScale = 4;

  // The square of target from (0, 0), size pixels wide and high. An empty canvas (false) when the
  // pictures cannot be made: then nothing is drawn.
  SmoothCanvas(HDC target, int size);
  SmoothCanvas(const SmoothCanvas &) = delete;
  SmoothCanvas &operator=(const SmoothCanvas &) = delete;

  explicit operator bool() const { return fine_.dc(); }
  // The enlarged picture to draw on: coordinates are target coordinates times kScale.
  HDC dc() const { return fine_.dc(); }
  // A target coordinate on the enlarged picture.
  static int At(double v);

  // Shrinks the enlarged picture back into target.
  void Commit();

 private:
  struct Picture {
    UniqueMemoryDC dc_;
    UniqueBitmap bitmap_;
    std::uint32_t *bits_ = nullptr;
    HGDIOBJ old_ = nullptr;
    bool Make(HDC reference, int size);
    HDC dc() const { return bits_ ? dc_.get() : nullptr; }
    ~Picture();
  };
  HDC target_;
  int size_;
  Picture coarse_, fine_;
};

}  // namespace kit
