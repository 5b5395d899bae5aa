// The faces the library asks for, as the Wine prefixes of scripts/wine-run give them: the same
// letters on every machine, whatever fonts it holds, in the tests and in the README's pictures. Wine
// has no "Segoe UI" (the forms and the charts); the prefixes stand Arimo in for it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/Gdi.h"

namespace {

struct Face {
  std::wstring fullName;  // the name of the font file's face: "Arimo Bold"
  bool turkishLetters = false;
};

Face FaceOf(const wchar_t *name, int weight) {
  kit::WindowDC screen(nullptr);
  kit::UniqueFont font(CreateFontW(-12, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH, name));
  kit::SelectObjectScope selected(screen.dc(), font.get());
  Face face;
  const UINT size = GetOutlineTextMetricsW(screen.dc(), 0, nullptr);
  std::vector<char> metrics(size);
  auto *otm = reinterpret_cast<OUTLINETEXTMETRICW *>(metrics.data());
  if (size && GetOutlineTextMetricsW(screen.dc(), size, otm))
    face.fullName = reinterpret_cast<const wchar_t *>(metrics.data() + reinterpret_cast<size_t>(otm->otmpFaceName));
  const std::wstring letters = L"\u011f\u011e\u0131\u0130\u015f\u015e\u00e7\u00c7\u00f6\u00d6\u00fc\u00dc";
  std::vector<WORD> glyphs(letters.size());
  const DWORD found = GetGlyphIndicesW(screen.dc(), letters.c_str(), static_cast<int>(letters.size()), glyphs.data(),
                                       GGI_MARK_NONEXISTING_GLYPHS);
  face.turkishLetters =
      found == letters.size() && std::none_of(glyphs.begin(), glyphs.end(), [](WORD g) { return g == 0xFFFF; });
  return face;
}

TEST(Fonts, TheFacesTheLibraryAsksForAreTheOnesThePrefixInstalls) {
  struct Case {
    const wchar_t *name;
    int weight;
    const wchar_t *fullName;
  };
  const Case cases[] = {
      {L"Tahoma", FW_NORMAL, L"Tahoma"},
      {L"Tahoma", FW_BOLD, L"Tahoma Bold"},
      {L"Segoe UI", FW_NORMAL, L"Arimo Regular"},
      {L"Segoe UI", FW_BOLD, L"Arimo Bold"},  // a face of its own, not the regular one made bolder
  };
  for (const Case &c : cases) {
    const Face face = FaceOf(c.name, c.weight);
    EXPECT_EQ(face.fullName, c.fullName) << std::wstring(c.name) << " " << c.weight;
    EXPECT_TRUE(face.turkishLetters) << std::wstring(c.name) << " " << c.weight;
  }
}

}  // namespace
