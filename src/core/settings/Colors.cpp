#include "core/settings/Colors.h"

#include "core/Exception.h"
#include "core/text/Numbers.h"

namespace core {
namespace {

constexpr Color kSys = 0xFF000000u;

struct ColorIdent {
  const wchar_t *name;
  Color value;
};

// The 52 identifiers: 20 plain colours, clNone and clDefault, and 30 system colours (0xFF000000 plus the
// Windows system colour index).

constexpr ColorIdent kIdents[] = {
    {L"clBlack", 0x00000000}, {L"clMaroon", 0x00000080}, {L"clGreen", 0x00008000}, {L"clOlive", 0x00008080},
    {L"clNavy", 0x00800000}, {L"clPurple", 0x00800080}, {L"clTeal", 0x00808000}, {L"clGray", 0x00808080},
    {L"clSilver", 0x00C0C0C0}, {L"clRed", 0x000000FF}, {L"clLime", 0x0000FF00}, {L"clYellow", 0x0000FFFF},
    {L"clBlue", 0x00FF0000}, {L"clFuchsia", 0x00FF00FF}, {L"clAqua", 0x00FFFF00}, {L"clWhite", 0x00FFFFFF},
    {L"clMoneyGreen", 0x00C0DCC0}, {L"clSkyBlue", 0x00F0CAA6}, {L"clCream", 0x00F0FBFF},
    {L"clMedGray", 0x00A4A0A0},
    {L"clNone", 0x1FFFFFFF}, {L"clDefault", 0x20000000},
    {L"clScrollBar", kSys + 0}, {L"clBackground", kSys + 1}, {L"clActiveCaption", kSys + 2},
    {L"clInactiveCaption", kSys + 3}, {L"clMenu", kSys + 4}, {L"clWindow", kSys + 5},
    {L"clWindowFrame", kSys + 6}, {L"clMenuText", kSys + 7}, {L"clWindowText", kSys + 8},
    {L"clCaptionText", kSys + 9}, {L"clActiveBorder", kSys + 10}, {L"clInactiveBorder", kSys + 11},
    {L"clAppWorkSpace", kSys + 12}, {L"clHighlight", kSys + 13}, {L"clHighlightText", kSys + 14},
    {L"clBtnFace", kSys + 15}, {L"clBtnShadow", kSys + 16}, {L"clGrayText", kSys + 17},
    {L"clBtnText", kSys + 18}, {L"clInactiveCaptionText", kSys + 19}, {L"clBtnHighlight", kSys + 20},
    {L"cl3DDkShadow", kSys + 21}, {L"cl3DLight", kSys + 22}, {L"clInfoText", kSys + 23},
    {L"clInfoBk", kSys + 24}, {L"clHotLight", kSys + 26}, {L"clGradientActiveCaption", kSys + 27},
    {L"clGradientInactiveCaption", kSys + 28}, {L"clMenuHighlight", kSys + 29}, {L"clMenuBar", kSys + 30},
};
static_assert(std::size(kIdents) == 52);

wchar_t AsciiUpper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c; }

bool SameAsciiText(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

}  // namespace

bool TryIdentToColor(std::wstring_view text, Color &out) {
  for (const ColorIdent &c : kIdents) {
    if (SameAsciiText(text, c.name)) {
      out = c.value;
      return true;
    }
  }
  return false;
}

bool TryStringToColor(std::wstring_view text, Color &out) {
  if (TryIdentToColor(text, out)) return true;
  std::int32_t v = 0;
  if (!text::TryStrToInt(text, v)) return false;
  out = static_cast<Color>(v);
  return true;
}

Color StringToColor(std::wstring_view text) {
  Color c = 0;
  if (!TryStringToColor(text, c)) throw EConvertError(L"'" + std::wstring(text) + L"' is not a valid integer value");
  return c;
}

}  // namespace core
