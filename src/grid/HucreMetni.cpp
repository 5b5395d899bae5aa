#include "grid/HucreMetni.h"

#include "core/data/NumberFormat.h"
#include "core/data/ValueText.h"

std::wstring DegerMetni(const core::Variant &deger, const core::DataLocale &yerel) {
  switch (deger.Type()) {
    case core::VarType::Empty: return std::wstring();
    case core::VarType::Integer: return std::to_wstring(deger.AsInt());
    case core::VarType::Double: return core::GeneralNumberText(deger.AsDouble(), yerel.DecimalSeparator);
    case core::VarType::DateTime: return core::DateTimeText(yerel, deger.AsDouble());
    case core::VarType::Text: return deger.AsText();
  }
  return std::wstring();
}
