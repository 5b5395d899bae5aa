#include "core/data/CellNumber.h"

#include <algorithm>
#include <string>

#include "core/data/ValueText.h"
#include "core/text/Numbers.h"
#include "core/text/Split.h"

namespace core {

namespace {

bool Kept(wchar_t c) { return (c >= L'0' && c <= L'9') || c == L',' || c == L'-' || c == L'.'; }

double NumberOfText(std::wstring_view text) {
  std::wstring_view t = text::TrimView(text);
  std::wstring kept;
  for (wchar_t c : t)
    if (Kept(c)) kept.push_back(c);
  if (kept.empty()) return 0;
  if (kept.find(L'.') != std::wstring::npos && kept.find(L',') != std::wstring::npos)
    kept.erase(std::remove(kept.begin(), kept.end(), L'.'), kept.end());
  std::replace(kept.begin(), kept.end(), L'.', L',');
  double value = 0;
  if (text::TryTextToFloat(kept, L',', value)) return value;
  std::replace(kept.begin(), kept.end(), L',', L'.');
  if (text::TryTextToFloat(kept, L'.', value)) return value;
  return 0;
}

}  // namespace

double MetniSayiyaCevir(const Variant &value) {
  // A text that is no number is no error here (the parses answer false, and that gives 0); what can
  // still go wrong is running out of memory, which goes on to the caller.
  switch (value.Type()) {
    case VarType::Empty:
      return 0;
    case VarType::Integer:
    case VarType::Double:
      return value.AsDouble();
    case VarType::DateTime:
      return NumberOfText(DefaultFormatDateTime(value.AsDouble()));
    case VarType::Text:
      return NumberOfText(value.AsText());
  }
  return 0;
}

}  // namespace core
