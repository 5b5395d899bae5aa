// The faces the library asks for, as the Wine prefixes of scripts/wine-run give them: the same
// letters on every machine, whatever fonts it holds, in the tests and in the README's pictures. Wine
// has no "Segoe UI" (the forms and the charts); the prefixes stand Arimo in for it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/Gdi.h"
#include "kit/chart/ChartLayout.h"

namespace {

struct Face {
  std::wstring fullName;  // the name of the font file's face: "Arimo Bold"
  bool turkishLetters = false;
};

Face FaceOf(HDC dc, HFONT font) {
  kit::SelectObjectScope selected(dc, font);
  Face face;
  const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
  std::vector<char> metrics(size);
  auto *otm = reinterpret_cast<OUTLINETEXTMETRICW *>(metrics.data());
  if (size && GetOutlineTextMetricsW(dc, size, otm))
    face.fullName = reinterpret_cast<const wchar_t *>(metrics.data() + reinterpret_cast<size_t>(otm->otmpFaceName));
  const std::wstring letters = L"\u011f\u011e\u0131\u0130\u015f\u015e\u00e7\u00c7\u00f6\u00d6\u00fc\u00dc";
  std::vector<WORD> glyphs(letters.size());
  const DWORD found = GetGlyphIndicesW(dc, letters.c_str(), static_cast<int>(letters.size()), glyphs.data(),
                                       GGI_MARK_NONEXISTING_GLYPHS);
  face.turkishLetters =
      found == letters.size() && std::none_of(glyphs.begin(), glyphs.end(), [](WORD g) { return g == 0xFFFF; });
  return face;
}

HFONT Named(const wchar_t *name, int weight) {
  return CreateFontW(-12, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH, name);
}

TEST(Fonts, TheFacesTheLibraryAsksForAreTheOnesThePrefixInstalls) {
  kit::WindowDC screen(nullptr);
  kit::ChartFonts chart = kit::MakeChartFonts(screen.dc());
  kit::UniqueFont tahoma(Named(L"Tahoma", FW_NORMAL)), tahomaBold(Named(L"Tahoma", FW_BOLD));
  kit::UniqueFont segoe(Named(L"Segoe UI", FW_NORMAL)), segoeBold(Named(L"Segoe UI", FW_BOLD));
  struct Case {
    const char *name;
    HFONT font;
    const wchar_t *fullName;
  };
  const Case cases[] = {
      {"Tahoma", tahoma.get(), L"Tahoma"},
      {"Tahoma bold", tahomaBold.get(), L"Tahoma Bold"},
      {"Segoe UI", segoe.get(), L"Arimo Regular"},
      {"Segoe UI bold", segoeBold.get(), L"Arimo Bold"},  // a face of its own, not the regular one made bolder
      {"chart legend", chart.Legend.get(), L"Arimo Regular"},
      {"chart's bold value labels", chart.Label(9, true), L"Arimo Bold"},
  };
  for (const Case &c : cases) {
    const Face face = FaceOf(screen.dc(), c.font);
    EXPECT_EQ(face.fullName, c.fullName) << c.name;
    EXPECT_TRUE(face.turkishLetters) << c.name;
  }
}

}  // namespace
