// An INI document held in memory: the settings-file conventions of the library.
//  - read from UTF-8 (a leading byte-order mark is skipped), or from UTF-16 / ANSI text already decoded;
//  - written as UTF-8 with a byte-order mark and CR LF line ends, the whole file at once;
//  - section and key names compare without regard to letter case; the first occurrence of a section
//    or of a key within a section wins when reading; writing a key replaces the first occurrence;
//  - lines starting with ';' are comments and are kept; values are taken verbatim after the first '='.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

class IniDocument {
 public:
  IniDocument() = default;
  static IniDocument FromUtf8(std::string_view bytes);
  static IniDocument FromText(const std::wstring &text);
  // BOM + lines joined by CR LF.
  std::string ToUtf8() const;

  bool HasSection(const std::wstring &section) const;
  bool HasKey(const std::wstring &section, const std::wstring &key) const;
  std::wstring Read(const std::wstring &section, const std::wstring &key, const std::wstring &def) const;
  void Write(const std::wstring &section, const std::wstring &key, const std::wstring &value);
  void EraseSection(const std::wstring &section);
  void EraseKey(const std::wstring &section, const std::wstring &key);
  // Section names in file order (first occurrences only).
  std::vector<std::wstring> Sections() const;
  // The key/value pairs of the first occurrence of section, in file order (first occurrence per key).
  std::vector<std::pair<std::wstring, std::wstring>> Values(const std::wstring &section) const;

 private:
  struct Entry {
    std::wstring key;  // empty for a comment or blank line kept verbatim in `raw`
    std::wstring value;
    std::wstring raw;
  };
  struct Section {
    std::wstring name;
    std::vector<Entry> entries;
  };
  std::vector<Entry> preamble_;  // lines before the first section
  std::vector<Section> sections_;
  Section *Find(const std::wstring &name);
  const Section *Find(const std::wstring &name) const;
};

}  // namespace core
