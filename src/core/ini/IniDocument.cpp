/*
 * Parses, queries, edits and writes INI text. FromText classifies each line with ReadLine and
 * fills sections_, with index_ and each section's keys mapping upper-cased names to positions, so
 * lookups ignore case and the first occurrence wins. Read, HasKey and Write normalise and
 * upper-case names the same way before Find and FindEntry. ToUtf8 writes values through
 * EncodeValue and awkward key names through AppendEscaped, which DecodeValue and ReadLine undo.
 */
#include "core/ini/IniDocument.h"

#include <algorithm>
#include <type_traits>

#include "core/text/CaseMap.h"
#include "core/text/Split.h"
#include "core/text/Utf.h"

namespace core {
namespace {

constexpr std::wstring_view kEscapeTag = L"@\"";

bool HasLineBreak(std::wstring_view s) { return s.find_first_of(L"\r\n") != std::wstring_view::npos; }
bool StartsWithTag(std::wstring_view s) { return s.substr(0, kEscapeTag.size()) == kEscapeTag; }
// Reading trims every line and value of the characters up to code 32.
bool IsTrimmed(wchar_t c) { return static_cast<std::make_unsigned_t<wchar_t>>(c) <= 32; }

// Example: a"b followed by LF becomes @"a\"b\n".
void AppendEscaped(std::wstring &out, std::wstring_view text) {
  out += kEscapeTag;
  for (wchar_t c : text) {
    switch (c) {
      case L'\\': out += L"\\\\"; break;
      case L'"': out += L"\\\""; break;
      case L'\r': out += L"\\r"; break;
      case L'\n': out += L"\\n"; break;
      default: out.push_back(c);
    }
  }
  out.push_back(L'"');
}

// Reads the escaped form at the start of w into out; `end` is the position after its closing quote.
// False when w does not begin with a well-formed one.
bool ReadEscaped(std::wstring_view w, std::wstring &out, std::size_t &end) {
  // Fails on a missing closing quote, a trailing backslash or any other escape letter, leaving out
  // partly filled. Callers then fall back to the raw text.
  if (!StartsWithTag(w)) return false;
  out.clear();
  for (std::size_t i = kEscapeTag.size(); i < w.size(); ++i) {
    const wchar_t c = w[i];
    if (c == L'"') {
      end = i + 1;
      return true;
    }
    if (c != L'\\') {
      out.push_back(c);
      continue;
    }
    if (++i == w.size()) return false;
    switch (w[i]) {
      case L'\\': out.push_back(L'\\'); break;
      case L'"': out.push_back(L'"'); break;
      case L'r': out.push_back(L'\r'); break;
      case L'n': out.push_back(L'\n'); break;
      default: return false;
    }
  }
  return false;
}

// A key name (already normalized) that a plain line would not read back as itself.
bool NeedsEscapedKey(std::wstring_view key) {
  return key.find(L'=') != std::wstring_view::npos || StartsWithTag(key) ||
         (!key.empty() && (key.front() == L';' || key.front() == L'['));
}

}  // namespace

bool IniDocument::KeyNeedsEscaping(std::wstring_view key) { return NeedsEscapedKey(key); }

std::wstring IniDocument::NormalizeName(std::wstring_view name) {
  // Without line breaks a trimmed copy is enough. Otherwise "a\r\nb" becomes "a  b", with one
  // blank per break.
  if (!HasLineBreak(name)) return std::wstring(text::TrimView(name));
  std::wstring n(name);
  std::replace_if(n.begin(), n.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }, L' ');
  return text::Trim(n);
}

std::wstring IniDocument::EncodeValue(std::wstring_view value) {
  // An empty value stays verbatim: "key=" reads back as an empty value that still counts as
  // present.
  if (!HasLineBreak(value) && !StartsWithTag(value) &&
      (value.empty() || (!IsTrimmed(value.front()) && !IsTrimmed(value.back()))))
    return std::wstring(value);
  std::wstring out;
  AppendEscaped(out, value);
  return out;
}

std::wstring IniDocument::DecodeValue(std::wstring_view w) {
  std::wstring out;
  std::size_t end = 0;
  // Decodes only when the escaped form covers the whole value. @"a"b ends at 4 of 5 characters and
  // is kept verbatim.
  if (ReadEscaped(w, out, end) && end == w.size()) return out;
  return std::wstring(w);
}

IniDocument IniDocument::FromUtf8(std::string_view bytes) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return FromText(text::Utf8ToWide(bytes));
}

IniDocument::Line IniDocument::ReadLine(std::wstring_view raw) {
  Line result;
  const std::wstring_view line = text::TrimView(raw);
  if (line.empty() || line.front() == L';') return result;
  // Section names are trimmed but not escaped, so a name holding ']' followed by more text does
  // not read back as a section.
  if (line.front() == L'[' && line.back() == L']' && line.size() >= 2) {
    result.kind = Line::Kind::Section;
    result.name = text::Trim(line.substr(1, line.size() - 2));
    return result;
  }
  result.kind = Line::Kind::Entry;
  // The name: an escaped form followed by '=' or by nothing, or else the text before the first '='.
  std::size_t eq = std::wstring_view::npos;
  std::size_t end = 0;
  std::wstring_view rest;
  // An escaped name counts only when followed by '=' or nothing. For @"a" b=1 the rest starts with
  // 'b', so the plain branch reads the name @"a" b.
  if (ReadEscaped(line, result.name, end) &&
      ((rest = text::TrimView(line.substr(end))).empty() || rest.front() == L'=')) {
    // The line is already trimmed, so rest is its suffix and this is the position of '='.
    if (!rest.empty()) eq = line.size() - rest.size();
    // Breaks decoded from \r or \n become blanks, as lookups normalise names.
    result.name = NormalizeName(result.name);
  } else {
    eq = line.find(L'=');
    // With no '=' the whole line is a bare name.
    result.name = text::Trim(line.substr(0, eq));
  }
  if (eq != std::wstring_view::npos) {
    result.hasValue = true;
    // A view into the source text, used at once by FromText.
    result.written = text::TrimView(line.substr(eq + 1));
  }
  return result;
}

IniDocument IniDocument::FromText(std::wstring_view source) {
  IniDocument doc;
  Section *current = nullptr;  // null before the first section and inside a repeated one
  for (std::wstring_view raw : text::SplitLines(source)) {
    Line line = ReadLine(raw);
    if (line.kind == Line::Kind::Section) {
      std::wstring upper = text::ToUpper(line.name);
      // A repeated section sets current to null, so its lines are skipped until the next new
      // section.
      current = doc.index_.count(upper) ? nullptr : &doc.Add(std::move(line.name), std::move(upper));
      continue;
    }
    if (line.kind != Line::Kind::Entry || !current) continue;
    Entry e;
    e.key = std::move(line.name);
    e.hasValue = line.hasValue;
    if (line.hasValue) e.value = DecodeValue(line.written);
    std::wstring upper = text::ToUpper(e.key);
    // AddEntry refuses a duplicate key, so the first entry of a name wins.
    current->AddEntry(std::move(upper), std::move(e));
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
      // A name without a value and without a name would be an empty line, which reads as nothing.
      if (NeedsEscapedKey(e.key) || (e.key.empty() && !e.hasValue)) AppendEscaped(out, e.key);
      else out += e.key;
      if (e.hasValue) {
        out += L'=';
        out += EncodeValue(e.value);
      }
      out += L"\r\n";
    }
    out += L"\r\n";
  }
  // The byte-order mark is prepended so that FromUtf8 strips it again.
  return "\xEF\xBB\xBF" + text::WideToUtf8(out);
}

// Does not check for duplicates, so callers must check index_ first, as FromText and Write do.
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
  // Reuses the non-const lookup, which changes nothing.
  return const_cast<IniDocument *>(this)->Find(name);
}

IniDocument::Entry *IniDocument::Section::FindEntry(const std::wstring &keyUpper) {
  const auto it = keys.find(keyUpper);
  return it == keys.end() ? nullptr : &entries[it->second];
}

const IniDocument::Entry *IniDocument::Section::FindEntry(const std::wstring &keyUpper) const {
  return const_cast<Section *>(this)->FindEntry(keyUpper);
}

bool IniDocument::Section::AddEntry(std::wstring keyUpper, Entry entry) {
  if (!keys.emplace(std::move(keyUpper), entries.size()).second) return false;
  entries.push_back(std::move(entry));
  return true;
}

bool IniDocument::HasSection(const std::wstring &section) const { return Find(section) != nullptr; }

bool IniDocument::HasKey(const std::wstring &section, const std::wstring &key) const {
  const Section *s = Find(section);
  if (!s) return false;
  const Entry *e = s->FindEntry(text::ToUpper(NormalizeName(key)));
  return e && e->hasValue;
}

std::wstring IniDocument::Read(const std::wstring &section, const std::wstring &key, const std::wstring &def) const {
  const Section *s = Find(section);
  if (!s) return def;
  const Entry *e = s->FindEntry(text::ToUpper(NormalizeName(key)));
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
  // A bare name takes the value and becomes present, keeping its stored spelling.
  if (Entry *e = s->FindEntry(upper)) {
    e->value = value;
    e->hasValue = true;
    return;
  }
  s->AddEntry(std::move(upper), Entry{std::move(name), value, true});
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
