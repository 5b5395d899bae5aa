// The text form of a form layout: nested objects with their properties, readable and written by hand.
//
//   object Form4: TForm4
//     Caption = 'Ayarlar'            a text: single quotes, '' inside stands for one quote
//     ClientWidth = 525              a whole number, optionally negative
//     Color = clBtnFace              a name: an identifier (dots allowed: Font.Name as a property)
//     Items = (('Bar Grafik' 2) 'x') a list of values in parentheses, separated by blanks
//     object ListBox1: TListBox      a component owned by the form, placed in the enclosing one
//       OnClick = ListBox1Click      an event bound to a handler of the form by name
//     end
//   end
//
// Lines starting with "//" are comments. The text is UTF-8 (a leading byte-order mark is skipped).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Exception.h"

namespace kit {

// A layout that cannot be read or applied: bad syntax, an unknown class, property, value or handler.
class ELayoutError : public core::Exception {
 public:
  using core::Exception::Exception;
};

struct LayoutValue {
  enum Kind { Number, Text, Name, List };
  Kind kind = Number;
  long long number = 0;
  std::wstring text;  // the text of Text, the identifier of Name
  std::vector<LayoutValue> items;
  int line = 0;

  // The value as the kind a property needs; ELayoutError otherwise.
  int AsInt() const;
  const std::wstring &AsText() const;
  const std::wstring &AsName() const;
  bool AsBool() const;  // the names True and False (any letter case)
  const std::vector<LayoutValue> &AsList() const;
};

struct LayoutProperty {
  std::wstring name;
  LayoutValue value;
  int line = 0;
};

struct LayoutObject {
  std::wstring name, className;
  int line = 0;
  std::vector<LayoutProperty> properties;
  std::vector<LayoutObject> children;
};

// Reads the one top-level object of a layout text; ELayoutError with the line number otherwise.
LayoutObject ParseLayout(std::string_view utf8);

}  // namespace kit
