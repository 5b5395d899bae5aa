#include "kit/forms/LayoutText.h"

#include <cwctype>

#include "core/text/Utf.h"

namespace kit {

namespace {

std::wstring LineText(int line) { return L"line " + std::to_wstring(line) + L": "; }

[[noreturn]] void Fail(int line, const std::wstring &what) { throw ELayoutError(LineText(line) + what); }

struct Token {
  enum Kind { End, Ident, Number, String, Symbol };
  Kind kind = End;
  std::wstring text;
  long long number = 0;
  int line = 0;
};

bool IdentStart(wchar_t c) { return c == L'_' || (c < 128 && std::iswalpha(c)); }
bool IdentPart(wchar_t c) { return IdentStart(c) || (c >= L'0' && c <= L'9') || c == L'.'; }

class Lexer {
 public:
  explicit Lexer(std::wstring text) : s_(std::move(text)) {}

  Token Next() {
    SkipBlanks();
    Token t;
    t.line = line_;
    if (i_ >= s_.size()) return t;
    wchar_t c = s_[i_];
    if (IdentStart(c)) {
      size_t b = i_;
      while (i_ < s_.size() && IdentPart(s_[i_])) ++i_;
      t.kind = Token::Ident;
      t.text = s_.substr(b, i_ - b);
    } else if ((c >= L'0' && c <= L'9') || c == L'-') {
      bool negative = c == L'-';
      if (negative) ++i_;
      if (i_ >= s_.size() || s_[i_] < L'0' || s_[i_] > L'9') Fail(line_, L"a number was expected after '-'");
      long long v = 0;
      while (i_ < s_.size() && s_[i_] >= L'0' && s_[i_] <= L'9') {
        v = v * 10 + (s_[i_++] - L'0');
        if (v > 0x7FFFFFFFLL) Fail(line_, L"number too large");
      }
      if (i_ < s_.size() && IdentPart(s_[i_])) Fail(line_, L"a number runs into a name");
      t.kind = Token::Number;
      t.number = negative ? -v : v;
    } else if (c == L'\'') {
      t.kind = Token::String;
      ++i_;
      for (;;) {
        if (i_ >= s_.size() || s_[i_] == L'\n') Fail(t.line, L"text not closed on its line");
        if (s_[i_] == L'\'') {
          if (i_ + 1 < s_.size() && s_[i_ + 1] == L'\'') {
            t.text += L'\'';
            i_ += 2;
            continue;
          }
          ++i_;
          break;
        }
        t.text += s_[i_++];
      }
    } else if (c == L':' || c == L'=' || c == L'(' || c == L')') {
      t.kind = Token::Symbol;
      t.text = std::wstring(1, c);
      ++i_;
    } else {
      Fail(line_, L"unexpected character '" + std::wstring(1, c) + L"'");
    }
    return t;
  }

 private:
  std::wstring s_;
  size_t i_ = 0;
  int line_ = 1;

  void SkipBlanks() {
    while (i_ < s_.size()) {
      wchar_t c = s_[i_];
      if (c == L'\n') {
        ++line_;
        ++i_;
      } else if (c == L' ' || c == L'\t' || c == L'\r') {
        ++i_;
      } else if (c == L'/' && i_ + 1 < s_.size() && s_[i_ + 1] == L'/') {
        while (i_ < s_.size() && s_[i_] != L'\n') ++i_;
      } else {
        break;
      }
    }
  }
};

class Parser {
 public:
  explicit Parser(std::wstring text) : lex_(std::move(text)) { Advance(); }

  LayoutObject Document() {
    if (!IsIdent(L"object")) Fail(tok_.line, L"a layout begins with \"object\"");
    LayoutObject root = Object();
    if (tok_.kind != Token::End) Fail(tok_.line, L"text after the end of the layout");
    return root;
  }

 private:
  Lexer lex_;
  Token tok_;

  void Advance() { tok_ = lex_.Next(); }
  bool IsIdent(const wchar_t *word) const { return tok_.kind == Token::Ident && tok_.text == word; }
  bool IsSymbol(wchar_t c) const { return tok_.kind == Token::Symbol && tok_.text[0] == c; }
  std::wstring TakeIdent(const wchar_t *what) {
    if (tok_.kind != Token::Ident) Fail(tok_.line, std::wstring(what) + L" was expected");
    std::wstring s = tok_.text;
    Advance();
    return s;
  }
  void TakeSymbol(wchar_t c) {
    if (!IsSymbol(c)) Fail(tok_.line, L"'" + std::wstring(1, c) + L"' was expected");
    Advance();
  }

  LayoutObject Object() {
    LayoutObject o;
    o.line = tok_.line;
    Advance();  // "object"
    o.name = TakeIdent(L"a component name");
    TakeSymbol(L':');
    o.className = TakeIdent(L"a class name");
    for (;;) {
      if (tok_.kind == Token::End) Fail(o.line, L"object " + o.name + L" has no \"end\"");
      if (IsIdent(L"end")) {
        Advance();
        return o;
      }
      if (IsIdent(L"object")) {
        o.children.push_back(Object());
        continue;
      }
      LayoutProperty p;
      p.line = tok_.line;
      p.name = TakeIdent(L"a property name, \"object\" or \"end\"");
      TakeSymbol(L'=');
      p.value = Value();
      o.properties.push_back(std::move(p));
    }
  }

  LayoutValue Value() {
    LayoutValue v;
    v.line = tok_.line;
    switch (tok_.kind) {
      case Token::Number:
        v.kind = LayoutValue::Number;
        v.number = tok_.number;
        break;
      case Token::String:
        v.kind = LayoutValue::Text;
        v.text = tok_.text;
        break;
      case Token::Ident:
        v.kind = LayoutValue::Name;
        v.text = tok_.text;
        break;
      case Token::Symbol:
        if (tok_.text[0] == L'(') {
          v.kind = LayoutValue::List;
          Advance();
          while (!IsSymbol(L')')) {
            if (tok_.kind == Token::End) Fail(v.line, L"list not closed");
            v.items.push_back(Value());
          }
          break;
        }
        [[fallthrough]];
      default:
        Fail(tok_.line, L"a value was expected");
    }
    Advance();
    return v;
  }
};

[[noreturn]] void WrongKind(const LayoutValue &v, const wchar_t *expected) {
  Fail(v.line, std::wstring(expected) + L" was expected");
}

}  // namespace

int LayoutValue::AsInt() const {
  if (kind != Number) WrongKind(*this, L"a number");
  return static_cast<int>(number);
}

const std::wstring &LayoutValue::AsText() const {
  if (kind != Text) WrongKind(*this, L"a quoted text");
  return text;
}

const std::wstring &LayoutValue::AsName() const {
  if (kind != Name) WrongKind(*this, L"a name");
  return text;
}

bool LayoutValue::AsBool() const {
  if (kind == Name) {
    std::wstring lower;
    for (wchar_t c : text) lower += static_cast<wchar_t>(std::towlower(c));
    if (lower == L"true") return true;
    if (lower == L"false") return false;
  }
  WrongKind(*this, L"True or False");
}

const std::vector<LayoutValue> &LayoutValue::AsList() const {
  if (kind != List) WrongKind(*this, L"a list in parentheses");
  return items;
}

LayoutObject ParseLayout(std::string_view utf8) {
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  return Parser(core::text::Utf8ToWide(utf8)).Document();
}

}  // namespace kit
