#include "kit/graphics/ImageList.h"

#include <string_view>

#include "core/svg/Document.h"
#include "kit/graphics/SvgPainter.h"

namespace kit {

class SvgDocument {
 public:
  explicit SvgDocument(core::svg::Document model) : model_(std::move(model)) {}
  const core::svg::Document &Model() const { return model_; }

 private:
  core::svg::Document model_;
};

TdxSmartImage::TdxSmartImage() = default;
TdxSmartImage::~TdxSmartImage() = default;

bool TdxSmartImage::LoadFromBytes(const void *data, size_t size) {
  doc_.reset();
  if (!data || size == 0) return false;
  auto model = core::svg::ParseDocument(std::string_view(static_cast<const char *>(data), size));
  if (!model) return false;
  doc_ = std::make_unique<SvgDocument>(std::move(*model));
  return true;
}

bool TdxSmartImage::Empty() const { return !doc_; }

void TdxSmartImage::Draw(HDC dc, const RECT &bounds, bool enabled) const {
  if (doc_) PaintSvg(dc, doc_->Model(), bounds, enabled);
}

int TcxImageList::Add(std::unique_ptr<TdxSmartImage> image) {
  images_.push_back(std::move(image));
  return Count() - 1;
}

bool TcxImageList::AddFromResource(HMODULE module, const wchar_t *resourceName) {
  if (!module || !resourceName) return false;
  HRSRC info = FindResourceW(module, resourceName, RT_RCDATA);
  if (!info) return false;
  const DWORD size = SizeofResource(module, info);
  HGLOBAL handle = LoadResource(module, info);
  const void *bytes = handle ? LockResource(handle) : nullptr;
  if (!bytes || size == 0) return false;
  auto image = std::make_unique<TdxSmartImage>();
  if (!image->LoadFromBytes(bytes, size)) return false;
  Add(std::move(image));
  return true;
}

void TcxImageList::Draw(HDC dc, int x, int y, int index, bool enabled) const {
  if (index < 0 || index >= Count() || !images_[static_cast<size_t>(index)]) return;
  const RECT bounds{x, y, x + Width, y + Height};
  images_[static_cast<size_t>(index)]->Draw(dc, bounds, enabled);
}

}  // namespace kit
