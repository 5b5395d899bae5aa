#include "kit/graphics/ImageList.h"

namespace kit {

// Placeholder until the SVG renderer lands: no document is read and nothing is painted.
class SvgDocument {};

TdxSmartImage::TdxSmartImage() = default;
TdxSmartImage::~TdxSmartImage() = default;
bool TdxSmartImage::LoadFromBytes(const void *, size_t) { return false; }
bool TdxSmartImage::Empty() const { return !doc_; }
void TdxSmartImage::Draw(HDC, const RECT &, bool) const {}

int TcxImageList::Add(std::unique_ptr<TdxSmartImage> image) {
  images_.push_back(std::move(image));
  return Count() - 1;
}
bool TcxImageList::AddFromResource(HMODULE, const wchar_t *) { return false; }
void TcxImageList::Draw(HDC, int, int, int, bool) const {}

}  // namespace kit
