// A cell value: empty, 32-bit integer, double, date-time or text.
// Date-times are days since 1899-12-30 with the time of day as the fraction (the OLE Automation form,
// which is also the Excel serial date from March 1900 on).
#pragma once
#include <cstdint>
#include <string>

namespace core {

enum class VarType : std::uint8_t { Empty, Integer, Double, DateTime, Text };

class Variant {
 public:
  Variant() = default;
  static Variant Int(std::int32_t v) { Variant r; r.type_ = VarType::Integer; r.i_ = v; return r; }
  static Variant Dbl(double v) { Variant r; r.type_ = VarType::Double; r.d_ = v; return r; }
  static Variant Date(double v) { Variant r; r.type_ = VarType::DateTime; r.d_ = v; return r; }
  static Variant Str(std::wstring v) { Variant r; r.type_ = VarType::Text; r.s_ = std::move(v); return r; }

  VarType Type() const { return type_; }
  bool IsEmpty() const { return type_ == VarType::Empty; }
  std::int32_t AsInt() const { return i_; }
  double AsDouble() const { return type_ == VarType::Integer ? static_cast<double>(i_) : d_; }
  const std::wstring &AsText() const { return s_; }

  bool operator==(const Variant &o) const;

 private:
  VarType type_ = VarType::Empty;
  std::int32_t i_ = 0;
  double d_ = 0;
  std::wstring s_;
};

}  // namespace core
