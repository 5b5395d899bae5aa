#include "kit/chart/LabelText.h"

#include "kit/grid/CellText.h"

namespace kit {

std::wstring ValueLabelText(const std::wstring &textFormat, const std::wstring &argument, double value,
                            core::NumberSeparators separators) {
  if (textFormat.empty()) return core::GeneralNumberText(value, separators.Decimal);
  std::wstring out;
  size_t i = 0;
  while (i < textFormat.size()) {
    const size_t open = textFormat.find(L'{', i);
    if (open == std::wstring::npos) break;
    const size_t close = textFormat.find(L'}', open + 1);
    if (close == std::wstring::npos) break;
    out.append(textFormat, i, open - i);
    const std::wstring token = textFormat.substr(open + 1, close - open - 1);
    if (token == L"A") {
      out += argument;
    } else if (token == L"V") {
      out += core::GeneralNumberText(value, separators.Decimal);
    } else if (token.size() > 2 && token.compare(0, 2, L"V:") == 0) {
      out += core::FormatNumber(value, token.substr(2), separators);
    } else {
      out.append(textFormat, open, close - open + 1);
    }
    i = close + 1;
  }
  out.append(textFormat, i, std::wstring::npos);
  return out;
}

std::wstring ValueLabelValueText(const std::wstring &textFormat, double value, core::NumberSeparators separators) {
  if (textFormat.empty()) return core::GeneralNumberText(value, separators.Decimal);
  for (size_t open = textFormat.find(L'{'); open != std::wstring::npos; open = textFormat.find(L'{', open + 1)) {
    const size_t close = textFormat.find(L'}', open + 1);
    if (close == std::wstring::npos) break;
    const std::wstring token = textFormat.substr(open, close - open + 1);
    if (token == L"{V}" || (token.size() > 4 && token.compare(0, 3, L"{V:") == 0))
      return ValueLabelText(token, std::wstring(), value, separators);
  }
  return std::wstring();
}

core::NumberSeparators UserNumberSeparators() {
  const core::DataLocale locale = UserDataLocale();
  return core::NumberSeparators{locale.DecimalSeparator, locale.ThousandSeparator};
}

}  // namespace kit
