#include "kit/IniFile.h"

#include "core/ini/IniEdit.h"
#include "core/text/Bom.h"
#include "core/text/Utf.h"
#include "kit/Files.h"

namespace kit {

core::IniDocument LoadIniFile(const std::wstring &path, IniEncoding encoding) {
  if (!FileExists(path)) return {};
  std::string bytes = ReadWholeFile(path);
  if (encoding == IniEncoding::Utf8) return core::IniDocument::FromUtf8(bytes);
  return core::IniDocument::FromText(
      core::text::DecodeByBom(bytes, [](std::string_view b) { return core::text::Utf8ToWide(b); }));
}

void UpdateIniFile(const std::wstring &path, const std::function<void(core::IniDocument &)> &change) {
  const std::string bytes = FileExists(path) ? ReadWholeFile(path) : std::string();
  std::size_t mark = 0;
  const core::text::TextEncoding encoding = core::text::DetectBom(bytes, mark);
  std::string edited;
  if (encoding == core::text::TextEncoding::Utf16LE || encoding == core::text::TextEncoding::Utf16BE) {
    core::IniDocument doc = core::IniDocument::FromText(core::text::DecodeByBom(bytes, nullptr));
    change(doc);
    edited = doc.ToUtf8();
  } else {
    edited = core::EditIniBytes(bytes, change);
  }
  if (edited != bytes) WriteWholeFile(path, edited);
}

}  // namespace kit
