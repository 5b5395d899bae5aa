#include "kit/IniFile.h"

#include "core/text/Bom.h"
#include "kit/Files.h"

namespace kit {

core::IniDocument LoadIniFile(const std::wstring &path, IniEncoding encoding) {
  if (!FileExists(path)) return {};
  std::string bytes = ReadWholeFile(path);
  if (encoding == IniEncoding::Utf8) return core::IniDocument::FromUtf8(bytes);
  return core::IniDocument::FromText(core::text::DecodeByBom(bytes, [](std::string_view b) { return AnsiToWide(b); }));
}

void SaveIniFile(const std::wstring &path, const core::IniDocument &doc) { WriteWholeFile(path, doc.ToUtf8()); }

}  // namespace kit
