// The library's icon resources: each one loads into an image list, by any case of its name, and
// paints a real picture at 16 x 16, in greys when disabled. With VELMORA_SHOT set to a file path,
// the test also writes a PNG of every icon (16, 32, 64 and disabled) to look at.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <string>

#include "GridFixture.h"
#include "kit/graphics/Icons.h"
#include "kit/graphics/ImageList.h"

namespace {

using gridtest::Picture;
namespace icons = kit::icons;

constexpr COLORREF kWhite = RGB(255, 255, 255);

const wchar_t *const kAllIcons[] = {
    icons::Kaydet,     icons::Excel, icons::GrafikBar, icons::GrafikLines, icons::GrafikPasta, icons::GrafikSimit,
    icons::Takvim,     icons::Ayar,  icons::VarsayilanAyar, icons::GrafikAlan, icons::OkSol,   icons::OkSag,
    icons::OkYukari,   icons::OkAsagi, icons::Yenile, icons::Tamam, icons::Iptal};

void Clear(const Picture &picture) {
  kit::UniqueBrush brush(CreateSolidBrush(kWhite));
  const RECT all{0, 0, picture.Width(), picture.Height()};
  FillRect(picture.dc(), &all, brush.get());
}

std::string Narrow(const std::wstring &text) { return std::string(text.begin(), text.end()); }

TEST(IconImages, EveryIconLoadsAndPaintsAPicture) {
  const HMODULE module = GetModuleHandleW(nullptr);
  kit::TcxImageList list;
  for (const wchar_t *name : kAllIcons) ASSERT_TRUE(list.AddFromResource(module, name)) << Narrow(name);
  ASSERT_EQ(list.Count(), static_cast<int>(std::size(kAllIcons)));
  for (int i = 0; i < list.Count(); ++i) {
    const std::string name = Narrow(kAllIcons[i]);
    Picture picture(16, 16);
    Clear(picture);
    list.Draw(picture.dc(), 0, 0, i);
    const int painted = picture.CountOther(RECT{0, 0, 16, 16}, kWhite);
    EXPECT_GE(painted, 40) << name;
    // Coloured, not just black outlines.
    int coloured = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const COLORREF c = picture.Pixel(x, y);
        const int spread = std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) -
                           std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
        if (spread > 60) ++coloured;
      }
    EXPECT_GE(coloured, 10) << name;

    Clear(picture);
    list.Draw(picture.dc(), 0, 0, i, false);
    int grey = 0, other = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const COLORREF c = picture.Pixel(x, y);
        if (c == kWhite) continue;
        const bool isGrey = std::abs(GetRValue(c) - GetGValue(c)) <= 1 && std::abs(GetGValue(c) - GetBValue(c)) <= 1;
        ++(isGrey ? grey : other);
      }
    EXPECT_GE(grey, 20) << name;
    EXPECT_EQ(other, 0) << name;
  }
}

TEST(IconImages, ResourceNamesMatchWithoutRegardToCase) {
  const HMODULE module = GetModuleHandleW(nullptr);
  kit::TcxImageList list;
  for (const wchar_t *name : {icons::Kaydet, icons::VarsayilanAyar}) {
    std::wstring upper = name, lower = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](wchar_t c) { return std::towupper(c); });
    std::transform(lower.begin(), lower.end(), lower.begin(), [](wchar_t c) { return std::towlower(c); });
    EXPECT_TRUE(list.AddFromResource(module, upper.c_str())) << Narrow(upper);
    EXPECT_TRUE(list.AddFromResource(module, lower.c_str())) << Narrow(lower);
  }
  EXPECT_EQ(list.Count(), 4);
}

TEST(IconImages, ShotOfAllIconsWhenAsked) {
  char path[MAX_PATH];
  const DWORD length = GetEnvironmentVariableA("VELMORA_SHOT", path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) GTEST_SKIP() << "VELMORA_SHOT is not set";
  const HMODULE module = GetModuleHandleW(nullptr);
  const int count = static_cast<int>(std::size(kAllIcons));
  Picture picture(8 + 16 + 8 + 32 + 8 + 64 + 8 + 16 + 8, count * 72);
  Clear(picture);
  for (int i = 0; i < count; ++i) {
    kit::TdxSmartImage image;
    HRSRC info = FindResourceW(module, kAllIcons[i], RT_RCDATA);
    ASSERT_TRUE(info);
    ASSERT_TRUE(image.LoadFromBytes(LockResource(LoadResource(module, info)), SizeofResource(module, info)));
    const int y = i * 72 + 4;
    image.Draw(picture.dc(), RECT{8, y, 24, y + 16});
    image.Draw(picture.dc(), RECT{32, y, 64, y + 32});
    image.Draw(picture.dc(), RECT{72, y, 136, y + 64});
    image.Draw(picture.dc(), RECT{144, y, 160, y + 16}, false);
  }
  EXPECT_TRUE(picture.SavePng(std::wstring(path, path + length)));
}

}  // namespace
