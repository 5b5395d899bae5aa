#include "core/settings/RuleJson.h"

#include <optional>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"  // RapidJSON's iterators derive from std::iterator
#include <rapidjson/document.h>
#pragma GCC diagnostic pop

#include "core/text/CaseMap.h"
#include "core/text/Split.h"
#include "core/text/Utf.h"

namespace core {
namespace {

using Json = rapidjson::Document;
using JsonValue = rapidjson::Value;

// Numbers stay as written; the iterative parser keeps deep nesting off the stack.
constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;

// Parses json; returns the array, or null when the text is no JSON array.
const JsonValue *ParseArray(std::wstring_view json, Json &doc) {
  const std::string utf8 = text::WideToUtf8(json);
  doc.Parse<kFlags>(utf8.data(), utf8.size());
  if (doc.HasParseError() || !doc.IsArray()) return nullptr;
  return &doc;
}

std::wstring TextOf(const JsonValue &v) {
  switch (v.GetType()) {
    case rapidjson::kStringType:
    case rapidjson::kNumberType:  // with kParseNumbersAsStringsFlag numbers arrive as strings
      return v.IsString() ? text::Utf8ToWide(std::string_view(v.GetString(), v.GetStringLength())) : std::wstring();
    case rapidjson::kTrueType: return L"true";
    case rapidjson::kFalseType: return L"false";
    case rapidjson::kNullType: return L"null";
    default: return std::wstring();
  }
}

std::optional<std::wstring> Member(const JsonValue &obj, const char *name) {
  const auto it = obj.FindMember(name);
  if (it == obj.MemberEnd()) return std::nullopt;
  return TextOf(it->value);
}

}  // namespace

std::vector<RenkKurali> ParseRenkKurallari(std::wstring_view json) {
  std::vector<RenkKurali> rules;
  Json doc;
  const JsonValue *array = ParseArray(json, doc);
  if (!array) return rules;
  for (const JsonValue &e : array->GetArray()) {
    if (!e.IsObject()) continue;
    std::optional<std::wstring> adi = Member(e, "adi");
    if (!adi) adi = Member(e, "ad\xC4\xB1");  // "adı" with the dotless i
    RenkKurali r;
    r.adi = text::ToLower(text::TrimView(adi.value_or(L"")));
    r.Arkaplan = StringToColor(Member(e, "Arkaplan").value_or(L"clWhite"));
    r.YaziRengi = StringToColor(Member(e, "YaziRengi").value_or(L"clBlack"));
    if (!r.adi.empty()) rules.push_back(std::move(r));
  }
  return rules;
}

std::vector<SatirRenkKurali> ParseSatirRenkKurallari(std::wstring_view json) {
  std::vector<SatirRenkKurali> rules;
  Json doc;
  const JsonValue *array = ParseArray(json, doc);
  if (!array) return rules;
  for (const JsonValue &e : array->GetArray()) {
    if (!e.IsObject()) continue;
    const auto sutun = Member(e, "Sutun"), op = Member(e, "Operator"), deger = Member(e, "Deger"),
               arkaplan = Member(e, "Arkaplan"), yazi = Member(e, "YaziRengi");
    if (!sutun || !op || !deger || !arkaplan || !yazi) continue;
    SatirRenkKurali r;
    r.Sutun = text::ToLower(text::TrimView(*sutun));
    r.Operator = text::Trim(*op);
    r.Deger = text::Trim(*deger);
    r.Arkaplan = StringToColor(*arkaplan);
    r.YaziRengi = StringToColor(*yazi);
    rules.push_back(std::move(r));
  }
  return rules;
}

}  // namespace core
