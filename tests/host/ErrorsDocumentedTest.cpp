// What a host is told about errors that reach it: the exports that pass an error on as the library's
// structured exception (their bodies in src/grid/Disa.cpp run through HostaGecir) are exactly the
// functions that velmora.h's "Errors" paragraph and the README's "Errors" section name.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "support/Sandbox.h"
#include "win/frame/SourceTree.h"

namespace {

using Names = std::set<std::string>;

std::string Source(const wchar_t *path) { return sandbox::ReadFileBytes(sourcetree::Folder() + path); }

// Every export of the boundary file, and those whose body lets an error through to the host.
void Exports(Names &all, Names &raising) {
  const std::string text = Source(L"src\\grid\\Disa.cpp");
  const std::string mark = "VELMORA_API ";
  for (std::size_t at = text.find(mark); at != std::string::npos;) {
    const std::size_t next = text.find(mark, at + mark.size());
    const std::string body = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
    const std::size_t call = body.find("__stdcall ");
    const std::size_t open = body.find('(');
    if (call != std::string::npos && open != std::string::npos && open > call) {
      const std::string name = body.substr(call + 10, open - call - 10);
      all.insert(name);
      if (body.find("HostaGecir") != std::string::npos) raising.insert(name);
    }
    at = next;
  }
}

// The exports named in text[from, to).
Names Named(const std::string &text, std::size_t from, std::size_t to, const Names &exports) {
  Names found;
  const std::string part = text.substr(from, to - from);
  for (const std::string &name : exports)
    for (std::size_t at = part.find(name); at != std::string::npos; at = part.find(name, at + 1)) {
      const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
      const bool alone = (at == 0 || !word(part[at - 1])) &&
                         (at + name.size() >= part.size() || !word(part[at + name.size()]));
      if (alone) found.insert(name);
    }
  return found;
}

TEST(ErrorsDocumented, TheHeaderAndTheReadmeNameEveryExportThatRaises) {
  Names exports, raising;
  Exports(exports, raising);
  ASSERT_EQ(exports.size(), 10u);
  ASSERT_FALSE(raising.empty());

  const std::string header = Source(L"include\\velmora.h");
  const std::size_t errors = header.find(" * Errors:");
  ASSERT_NE(errors, std::string::npos);
  EXPECT_EQ(Named(header, errors, header.find("*/", errors), exports), raising);

  const std::string readme = Source(L"README.md");
  const std::size_t section = readme.find("### Errors");
  ASSERT_NE(section, std::string::npos);
  EXPECT_EQ(Named(readme, section, readme.find("\n## ", section), exports), raising);
}

}  // namespace
