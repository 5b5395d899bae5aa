// Vector images and image lists. A TdxSmartImage holds one SVG document and paints it scaled into any
// rectangle; a TcxImageList holds images of one size that menus, buttons and choosers draw by index.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace kit {

class SvgDocument;

class TdxSmartImage {
 public:
  TdxSmartImage();
  ~TdxSmartImage();
  TdxSmartImage(const TdxSmartImage &) = delete;
  TdxSmartImage &operator=(const TdxSmartImage &) = delete;
  // Reads an SVG document (UTF-8 text); false, and the image stays empty, when it is none.
  bool LoadFromBytes(const void *data, size_t size);
  bool Empty() const;
  // Paints the picture scaled into the rectangle; a disabled picture is painted in greys.
  void Draw(HDC dc, const RECT &bounds, bool enabled = true) const;

 private:
  std::unique_ptr<SvgDocument> doc_;
};

class TcxImageList {
 public:
  int Width = 16;
  int Height = 16;
  int Count() const { return static_cast<int>(images_.size()); }
  // Appends the image (taken over); returns its index.
  int Add(std::unique_ptr<TdxSmartImage> image);
  // Appends the SVG document of a raw-data resource of the module (name matched without regard to
  // case); false, and nothing is added, when the resource is missing, empty or no SVG.
  bool AddFromResource(HMODULE module, const wchar_t *resourceName);
  // Paints image index at (x, y) in Width x Height; an index outside the list paints nothing.
  void Draw(HDC dc, int x, int y, int index, bool enabled = true) const;

 private:
  std::vector<std::unique_ptr<TdxSmartImage>> images_;
};

}  // namespace kit
