#include "kit/chart/ChartPicture.h"

#include <windows.h>

#include <cstring>

#include "core/Exception.h"
#include "kit/Gdi.h"
#include "kit/chart/ChartControl.h"

namespace kit {

std::string ChartBitmapFile(TdxChartControl &chart) {
  const int width = chart.Width(), height = chart.Height();
  if (width <= 0 || height <= 0) throw core::Exception(L"Geçersiz resim boyutu");
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = height;  // bottom-up, as the file stores it
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  bi.bmiHeader.biCompression = BI_RGB;
  void *bits = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
  if (!bitmap || !dc || !bits) throw core::Exception(L"Resim oluşturulamadı");
  {
    SelectObjectScope select(dc.get(), bitmap.get());
    chart.PaintTo(dc.get());
    GdiFlush();
  }
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
  const size_t imageSize = stride * static_cast<size_t>(height);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file.bfSize = static_cast<DWORD>(file.bfOffBits + imageSize);
  BITMAPINFOHEADER info = bi.bmiHeader;
  info.biSizeImage = static_cast<DWORD>(imageSize);
  std::string out(file.bfSize, '\0');
  std::memcpy(out.data(), &file, sizeof file);
  std::memcpy(out.data() + sizeof file, &info, sizeof info);
  std::memcpy(out.data() + file.bfOffBits, bits, imageSize);
  return out;
}

}  // namespace kit
