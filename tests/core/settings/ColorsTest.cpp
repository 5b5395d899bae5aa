#include "core/settings/Colors.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/Exception.h"

using namespace core;

namespace {
std::optional<Color> ColorOf(std::wstring_view s) {
  Color c = 0;
  return TryStringToColor(s, c) ? std::optional(c) : std::nullopt;
}
}  // namespace

TEST(Colors, All52IdentifiersWithTheirValues) {
  struct Case { const wchar_t *name; Color value; };
  const Case cases[] = {
      {L"clBlack", 0x00000000}, {L"clMaroon", 0x00000080}, {L"clGreen", 0x00008000}, {L"clOlive", 0x00008080},
      {L"clNavy", 0x00800000}, {L"clPurple", 0x00800080}, {L"clTeal", 0x00808000}, {L"clGray", 0x00808080},
      {L"clSilver", 0x00C0C0C0}, {L"clRed", 0x000000FF}, {L"clLime", 0x0000FF00}, {L"clYellow", 0x0000FFFF},
      {L"clBlue", 0x00FF0000}, {L"clFuchsia", 0x00FF00FF}, {L"clAqua", 0x00FFFF00}, {L"clWhite", 0x00FFFFFF},
      {L"clMoneyGreen", 0x00C0DCC0}, {L"clSkyBlue", 0x00F0CAA6}, {L"clCream", 0x00F0FBFF},
      {L"clMedGray", 0x00A4A0A0}, {L"clNone", 0x1FFFFFFF}, {L"clDefault", 0x20000000},
      {L"clScrollBar", 0xFF000000}, {L"clBackground", 0xFF000001}, {L"clActiveCaption", 0xFF000002},
      {L"clInactiveCaption", 0xFF000003}, {L"clMenu", 0xFF000004}, {L"clWindow", 0xFF000005},
      {L"clWindowFrame", 0xFF000006}, {L"clMenuText", 0xFF000007}, {L"clWindowText", 0xFF000008},
      {L"clCaptionText", 0xFF000009}, {L"clActiveBorder", 0xFF00000A}, {L"clInactiveBorder", 0xFF00000B},
      {L"clAppWorkSpace", 0xFF00000C}, {L"clHighlight", 0xFF00000D}, {L"clHighlightText", 0xFF00000E},
      {L"clBtnFace", 0xFF00000F}, {L"clBtnShadow", 0xFF000010}, {L"clGrayText", 0xFF000011},
      {L"clBtnText", 0xFF000012}, {L"clInactiveCaptionText", 0xFF000013}, {L"clBtnHighlight", 0xFF000014},
      {L"cl3DDkShadow", 0xFF000015}, {L"cl3DLight", 0xFF000016}, {L"clInfoText", 0xFF000017},
      {L"clInfoBk", 0xFF000018}, {L"clHotLight", 0xFF00001A}, {L"clGradientActiveCaption", 0xFF00001B},
      {L"clGradientInactiveCaption", 0xFF00001C}, {L"clMenuHighlight", 0xFF00001D}, {L"clMenuBar", 0xFF00001E},
  };
  for (const Case &c : cases) EXPECT_EQ(ColorOf(c.name), c.value) << c.name;
}

TEST(Colors, TextForms) {
  struct Case { std::wstring_view text; std::optional<Color> value; };
  const Case cases[] = {
      {L"clred", 0x000000FF}, {L"CLWHITE", 0x00FFFFFF}, {L"0x00D6FFAD", 0x00D6FFAD}, {L"0X00D6FFAD", 0x00D6FFAD},
      {L"$FF", 0xFF}, {L"255", 0xFF}, {L"  255", 0xFF}, {L"-1", 0xFFFFFFFF}, {L"$FFFFFFFF", 0xFFFFFFFF},
      {L"0xFF0000AA", 0xFF0000AA},
      {L" clWhite", std::nullopt}, {L"clWhite ", std::nullopt}, {L"white", std::nullopt}, {L"255 ", std::nullopt},
      {L"", std::nullopt}, {L"clWhıte", std::nullopt}, {L"1.5", std::nullopt}, {L"4294967295", std::nullopt},
  };
  for (const Case &c : cases) EXPECT_EQ(ColorOf(c.text), c.value) << std::wstring(c.text);
  EXPECT_THROW(StringToColor(L" clWhite"), EConvertError);
}
