#include "core/Variant.h"

namespace core {

bool Variant::operator==(const Variant &o) const {
  if (type_ != o.type_) return false;
  switch (type_) {
    case VarType::Empty: return true;
    case VarType::Integer: return i_ == o.i_;
    case VarType::Double:
    case VarType::DateTime: return d_ == o.d_;
    case VarType::Text: return s_ == o.s_;
  }
  return false;
}

}  // namespace core
