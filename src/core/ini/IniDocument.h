// An INI document held in memory: the settings-file conventions of the library.
//  - Read from UTF-8 bytes (a leading byte-order mark is skipped; a file without one is UTF-8 as well),
//    or from text already decoded (UTF-16 or ANSI files).
//  - Every line is trimmed (codes up to 32 at both ends). Empty lines, lines beginning with ';' and
//    lines before the first section are ignored. "[name]" opens a section (name trimmed). Any other line
//    is an entry: name before the first '=', value after it, both trimmed; a line without '=' is a
//    name without a value, which reads as absent.
//  - Section and key names compare without regard to letter case (core::text's one case mapping).
//    The first occurrence of a section counts and the lines of a later one are ignored; within a
//    section the first entry of a name counts and later ones are ignored.
//  - Written as UTF-8 with a byte-order mark and CR LF line ends, the whole file at once: each section
//    in the order read or created, "[name]", its entries as "name=value" (a name without a value as the
//    bare name), then one empty line. Ignored lines and comments are not written.
//
// Values that would break the line structure or lose characters: a value is one line in the file, and
// reading trims it. A value holding a CR or an LF (a caption with a line break, say), one that begins
// or ends with a blank or another character up to code 32, and one that itself begins with @" (so that
// it reads back unchanged) is written in the escaped form
//     @"...."    with  \\  \"  \r  \n  standing for  \  "  CR  LF
// and read back to the original text. Every other value is written verbatim, and a value read from a
// file that is not a well-formed escaped form (it does not end with '"', or holds a stray '\' or '"')
// is taken verbatim.
// Names: a section or key name cannot hold a line break; every function replaces CR and LF in a name by
// a blank and trims the name, exactly as writing and reading it back would. A key name that a plain
// line would read as something else (one holding '=', or beginning with ';', '[' or @") is written in
// the same escaped form, followed by '=' and the value; a line that begins with such a form followed by
// '=' (or by nothing, for a name without a value) is read so.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

class IniDocument {
 public:
  IniDocument() = default;
  static IniDocument FromUtf8(std::string_view bytes);
  static IniDocument FromText(std::wstring_view text);
  // BOM + lines joined by CR LF.
  std::string ToUtf8() const;

  bool HasSection(const std::wstring &section) const;
  // True when the section holds the key with a value ("key=..."); a bare name does not count.
  bool HasKey(const std::wstring &section, const std::wstring &key) const;
  std::wstring Read(const std::wstring &section, const std::wstring &key, const std::wstring &def) const;
  // Replaces the value of the first entry of that name, or appends the entry (and the section).
  void Write(const std::wstring &section, const std::wstring &key, const std::wstring &value);
  // Section names in file order.
  std::vector<std::wstring> Sections() const;
  // The key/value pairs of the section in file order (bare names left out).
  std::vector<std::pair<std::wstring, std::wstring>> Values(const std::wstring &section) const;

  // The value form of one line, and its inverse (see above).
  static std::wstring EncodeValue(std::wstring_view value);
  static std::wstring DecodeValue(std::wstring_view written);
  // A name as it is stored: line breaks made blanks, then trimmed.
  static std::wstring NormalizeName(std::wstring_view name);
  // Whether a key name (normalized) is written in the escaped form, since a plain line would read as
  // another key, a comment or a section.
  static bool KeyNeedsEscaping(std::wstring_view key);

  // One line of a text as FromText reads it: a section header, an entry (a name, with the written
  // value after its "=" when it has one), or nothing (blank, comment).
  struct Line {
    enum class Kind { Nothing, Section, Entry } kind = Kind::Nothing;
    std::wstring name;  // of the section or the entry, as it is stored
    bool hasValue = false;
    std::wstring_view written;  // the value as written, trimmed; a view into the line
  };
  static Line ReadLine(std::wstring_view line);

 private:
  struct Entry {
    std::wstring key;
    std::wstring value;
    bool hasValue = false;
  };
  struct Section {
    std::wstring name;
    std::vector<Entry> entries;
    std::unordered_map<std::wstring, std::size_t> keys;  // upper-cased key -> position in entries

    Entry *FindEntry(const std::wstring &keyUpper);
    const Entry *FindEntry(const std::wstring &keyUpper) const;
    // Appends the entry unless the section holds its key already; false then.
    bool AddEntry(std::wstring keyUpper, Entry entry);
  };
  std::vector<Section> sections_;
  std::unordered_map<std::wstring, std::size_t> index_;  // upper-cased name -> position in sections_

  Section *Find(const std::wstring &name);
  const Section *Find(const std::wstring &name) const;
  Section &Add(std::wstring name, std::wstring upper);
};

}  // namespace core
