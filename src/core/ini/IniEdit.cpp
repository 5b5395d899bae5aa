#include "core/ini/IniEdit.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/text/CaseMap.h"
#include "core/text/Split.h"
#include "core/text/Utf.h"

namespace core {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

struct Line {
  std::string_view text;
  std::string_view end;  // "\r\n", "\r", "\n", or empty for a last line without one
};

// Lines end where IniDocument's do (text::SplitLines): at CR LF, a lone CR or a lone LF. Both bytes stand
// only for themselves in UTF-8, so the byte lines are the document's lines.
std::vector<Line> SplitByteLines(std::string_view bytes) {
  std::vector<Line> lines;
  std::size_t start = 0, i = 0;
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    const std::size_t length = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
    lines.push_back({bytes.substr(start, i - start), bytes.substr(i, length)});
    i += length;
    start = i;
  }
  if (start < bytes.size()) lines.push_back({bytes.substr(start), {}});
  return lines;
}

struct Setting {
  std::wstring section, key, value;
  bool sectionOnly = false;  // a new section without entries
};

// The entries that `after` sets anew against `before`, in the order of `after`; nothing when `after`
// lacks a section or an entry with a value of `before`.
std::optional<std::vector<Setting>> NewSettings(const IniDocument &before, const IniDocument &after) {
  for (const std::wstring &section : before.Sections()) {
    if (!after.HasSection(section)) return std::nullopt;
    for (const auto &[key, value] : before.Values(section))
      if (!after.HasKey(section, key)) return std::nullopt;
  }
  std::vector<Setting> settings;
  for (const std::wstring &section : after.Sections()) {
    const bool known = before.HasSection(section);
    auto values = after.Values(section);
    if (!known && values.empty()) settings.push_back({section, {}, {}, true});
    for (auto &[key, value] : values) {
      if (known && before.HasKey(section, key) && before.Read(section, key, L"") == value) continue;
      settings.push_back({section, std::move(key), std::move(value)});
    }
  }
  return settings;
}

// Where the document's sections stand in the file: the first occurrence of each, its lines read as
// IniDocument reads them.
struct SectionLines {
  std::size_t last = 0;                              // its header or its last entry line
  std::unordered_map<std::wstring, std::size_t> entries;  // upper-cased name -> line of its first entry
};

std::unordered_map<std::wstring, SectionLines> LocateSections(const std::vector<Line> &lines) {
  std::unordered_map<std::wstring, SectionLines> sections;
  SectionLines *current = nullptr;  // null before the first section and inside a repeated one
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::wstring decoded = text::Utf8ToWide(lines[i].text);
    const IniDocument::Line line = IniDocument::ReadLine(decoded);
    if (line.kind == IniDocument::Line::Kind::Section) {
      const auto [it, added] = sections.try_emplace(text::ToUpper(line.name));
      current = added ? &it->second : nullptr;
      if (current) current->last = i;
      continue;
    }
    if (line.kind != IniDocument::Line::Kind::Entry || !current) continue;
    current->entries.try_emplace(text::ToUpper(line.name), i);
    current->last = i;
  }
  return sections;
}

std::string EntryLine(const Setting &s) {
  return text::WideToUtf8(s.key + L"=" + IniDocument::EncodeValue(s.value));
}

}  // namespace

std::string EditIniBytes(std::string_view bytes, const std::function<void(IniDocument &)> &change) {
  const IniDocument before = IniDocument::FromUtf8(bytes);
  IniDocument after = before;
  change(after);
  const std::optional<std::vector<Setting>> settings = NewSettings(before, after);
  if (!settings) return after.ToUtf8();
  if (settings->empty()) return std::string(bytes);
  // A key that needs the escaped form has no plain line to find or write: the whole file is written.
  for (const Setting &s : *settings)
    if (!s.sectionOnly && IniDocument::KeyNeedsEscaping(IniDocument::NormalizeName(s.key))) return after.ToUtf8();

  std::string_view body = bytes;
  const bool marked = body.substr(0, kBom.size()) == kBom || body.empty();
  if (body.substr(0, kBom.size()) == kBom) body.remove_prefix(kBom.size());
  const std::vector<Line> lines = SplitByteLines(body);
  std::string_view eol = "\r\n";
  for (const Line &l : lines)
    if (!l.end.empty()) {
      eol = l.end;
      break;
    }

  std::unordered_map<std::wstring, SectionLines> sections = LocateSections(lines);
  std::vector<std::optional<std::string>> replaced(lines.size());
  std::vector<std::vector<std::string>> inserted(lines.size());
  std::vector<std::pair<std::wstring, std::vector<std::string>>> added;  // new sections: name, entry lines
  for (const Setting &s : *settings) {
    const std::wstring sectionUpper = text::ToUpper(IniDocument::NormalizeName(s.section));
    const auto found = sections.find(sectionUpper);
    if (found == sections.end()) {
      if (added.empty() || text::ToUpper(added.back().first) != sectionUpper) added.push_back({s.section, {}});
      if (!s.sectionOnly) added.back().second.push_back(EntryLine(s));
      continue;
    }
    if (s.sectionOnly) continue;  // already in the file
    const auto entry = found->second.entries.find(text::ToUpper(IniDocument::NormalizeName(s.key)));
    if (entry != found->second.entries.end()) replaced[entry->second] = EntryLine(s);
    else inserted[found->second.last].push_back(EntryLine(s));
  }

  std::string out;
  out.reserve(bytes.size() + 64 * settings->size());
  if (marked) out += kBom;
  bool lastBlank = true;  // whether the text written so far ends with an empty line (or is empty)
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view text = replaced[i] ? std::string_view(*replaced[i]) : lines[i].text;
    out += text;
    const bool followed = !inserted[i].empty() || (i + 1 == lines.size() && !added.empty());
    out += lines[i].end.empty() && followed ? eol : lines[i].end;
    lastBlank = text::TrimView(text).empty();
    for (const std::string &line : inserted[i]) {
      out += line;
      out += eol;
      lastBlank = false;
    }
  }
  for (const auto &[name, entries] : added) {
    if (!lastBlank) out += eol;
    out += "[" + text::WideToUtf8(name) + "]";
    out += eol;
    for (const std::string &line : entries) {
      out += line;
      out += eol;
    }
    out += eol;
    lastBlank = true;
  }
  return out;
}

}  // namespace core
