#include "core/ini/IniDocument.h"

#include <algorithm>

#include "core/text/CaseMap.h"
#include "core/text/Split.h"
#include "core/text/Utf.h"

namespace core {
namespace {

constexpr std::wstring_view kEscapeTag = L"@\"";

bool HasLineBreak(std::wstring_view s) { return s.find_first_of(L"\r\n") != std::wstring_view::npos; }

}  // namespace

std::wstring IniDocument::NormalizeName(std::wstring_view name) {
  if (!HasLineBreak(name)) return std::wstring(text::TrimView(name));
  std::wstring n(name);
  std::replace_if(n.begin(), n.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }, L' ');
  return text::Trim(n);
}

std::wstring IniDocument::EncodeValue(std::wstring_view value) {
  if (!HasLineBreak(value) && value.substr(0, kEscapeTag.size()) != kEscapeTag) return std::wstring(value);
  std::wstring out(kEscapeTag);
  for (wchar_t c : value) {
    switch (c) {
      case L'\\': out += L"\\\\"; break;
      case L'"': out += L"\\\""; break;
      case L'\r': out += L"\\r"; break;
      case L'\n': out += L"\\n"; break;
      default: out.push_back(c);
    }
  }
  out.push_back(L'"');
  return out;
}

std::wstring IniDocument::DecodeValue(std::wstring_view w) {
  if (w.size() < kEscapeTag.size() + 1 || w.substr(0, kEscapeTag.size()) != kEscapeTag || w.back() != L'"')
    return std::wstring(w);
  const std::wstring_view body = w.substr(kEscapeTag.size(), w.size() - kEscapeTag.size() - 1);
  std::wstring out;
  out.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    const wchar_t c = body[i];
    if (c == L'"') return std::wstring(w);
    if (c != L'\\') {
      out.push_back(c);
      continue;
    }
    if (++i == body.size()) return std::wstring(w);
    switch (body[i]) {
      case L'\\': out.push_back(L'\\'); break;
      case L'"': out.push_back(L'"'); break;
      case L'r': out.push_back(L'\r'); break;
      case L'n': out.push_back(L'\n'); break;
      default: return std::wstring(w);
    }
  }
  return out;
}

IniDocument IniDocument::FromUtf8(std::string_view bytes) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return FromText(text::Utf8ToWide(bytes));
}

IniDocument IniDocument::FromText(std::wstring_view source) {
  IniDocument doc;
  Section *current = nullptr;  // null before the first section and inside a repeated one
  for (std::wstring_view raw : text::SplitLines(source)) {
    const std::wstring_view line = text::TrimView(raw);
    if (line.empty() || line.front() == L';') continue;
    if (line.front() == L'[' && line.back() == L']' && line.size() >= 2) {
      std::wstring name = text::Trim(line.substr(1, line.size() - 2));
      std::wstring upper = text::ToUpper(name);
      current = doc.index_.count(upper) ? nullptr : &doc.Add(std::move(name), std::move(upper));
      continue;
    }
    if (!current) continue;
    Entry e;
    const std::size_t eq = line.find(L'=');
    e.key = text::Trim(line.substr(0, eq));
    e.keyUpper = text::ToUpper(e.key);
    if (eq != std::wstring_view::npos) {
      e.hasValue = true;
      e.value = DecodeValue(text::TrimView(line.substr(eq + 1)));
    }
    if (FindEntry(*current, e.keyUpper)) continue;
    current->entries.push_back(std::move(e));
  }
  return doc;
}

std::string IniDocument::ToUtf8() const {
  std::wstring out;
  for (const Section &s : sections_) {
    out += L'[';
    out += s.name;
    out += L"]\r\n";
    for (const Entry &e : s.entries) {
      out += e.key;
      if (e.hasValue) {
        out += L'=';
        out += EncodeValue(e.value);
      }
      out += L"\r\n";
    }
    out += L"\r\n";
  }
  return "\xEF\xBB\xBF" + text::WideToUtf8(out);
}

IniDocument::Section &IniDocument::Add(std::wstring name, std::wstring upper) {
  index_.emplace(std::move(upper), sections_.size());
  sections_.push_back(Section{std::move(name), {}});
  return sections_.back();
}

IniDocument::Section *IniDocument::Find(const std::wstring &name) {
  const auto it = index_.find(text::ToUpper(NormalizeName(name)));
  return it == index_.end() ? nullptr : &sections_[it->second];
}

const IniDocument::Section *IniDocument::Find(const std::wstring &name) const {
  return const_cast<IniDocument *>(this)->Find(name);
}

const IniDocument::Entry *IniDocument::FindEntry(const Section &s, const std::wstring &keyUpper) {
  for (const Entry &e : s.entries)
    if (e.keyUpper == keyUpper) return &e;
  return nullptr;
}

bool IniDocument::HasSection(const std::wstring &section) const { return Find(section) != nullptr; }

bool IniDocument::HasKey(const std::wstring &section, const std::wstring &key) const {
  const Section *s = Find(section);
  if (!s) return false;
  const Entry *e = FindEntry(*s, text::ToUpper(NormalizeName(key)));
  return e && e->hasValue;
}

std::wstring IniDocument::Read(const std::wstring &section, const std::wstring &key, const std::wstring &def) const {
  const Section *s = Find(section);
  if (!s) return def;
  const Entry *e = FindEntry(*s, text::ToUpper(NormalizeName(key)));
  return e && e->hasValue ? e->value : def;
}

void IniDocument::Write(const std::wstring &section, const std::wstring &key, const std::wstring &value) {
  Section *s = Find(section);
  if (!s) {
    std::wstring name = NormalizeName(section);
    std::wstring upper = text::ToUpper(name);
    s = &Add(std::move(name), std::move(upper));
  }
  std::wstring name = NormalizeName(key);
  std::wstring upper = text::ToUpper(name);
  if (Entry *e = const_cast<Entry *>(FindEntry(*s, upper))) {
    e->value = value;
    e->hasValue = true;
    return;
  }
  s->entries.push_back(Entry{std::move(name), std::move(upper), value, true});
}

void IniDocument::EraseSection(const std::wstring &section) {
  const auto it = index_.find(text::ToUpper(NormalizeName(section)));
  if (it == index_.end()) return;
  const std::size_t pos = it->second;
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(pos));
  index_.erase(it);
  for (auto &kv : index_)
    if (kv.second > pos) --kv.second;
}

void IniDocument::EraseKey(const std::wstring &section, const std::wstring &key) {
  Section *s = Find(section);
  if (!s) return;
  const std::wstring upper = text::ToUpper(NormalizeName(key));
  const auto it = std::find_if(s->entries.begin(), s->entries.end(), [&](const Entry &e) { return e.keyUpper == upper; });
  if (it != s->entries.end()) s->entries.erase(it);
}

std::vector<std::wstring> IniDocument::Sections() const {
  std::vector<std::wstring> names;
  names.reserve(sections_.size());
  for (const Section &s : sections_) names.push_back(s.name);
  return names;
}

std::vector<std::pair<std::wstring, std::wstring>> IniDocument::Values(const std::wstring &section) const {
  std::vector<std::pair<std::wstring, std::wstring>> out;
  if (const Section *s = Find(section))
    for (const Entry &e : s->entries)
      if (e.hasValue) out.emplace_back(e.key, e.value);
  return out;
}

}  // namespace core
