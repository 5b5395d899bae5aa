#include "core/layout/Captions.h"

namespace core::layout {

std::wstring CaptionSection(const std::wstring &view) { return view + L"_Captions"; }

void WriteCaptions(IniDocument &doc, const std::wstring &view, const std::vector<ColumnCaption> &columns) {
  const std::wstring section = CaptionSection(view);
  for (const ColumnCaption &column : columns) {
    if (!column.Name.empty()) doc.Write(section, column.Name, column.Caption);
  }
}

std::vector<std::optional<std::wstring>> ReadCaptions(const IniDocument &doc, const std::wstring &view,
                                                      const std::vector<std::wstring> &names) {
  const std::wstring section = CaptionSection(view);
  std::vector<std::optional<std::wstring>> captions;
  captions.reserve(names.size());
  for (const std::wstring &name : names) {
    std::wstring caption = name.empty() ? std::wstring() : doc.Read(section, name, L"");
    captions.push_back(caption.empty() ? std::nullopt : std::optional(std::move(caption)));
  }
  return captions;
}

}  // namespace core::layout
