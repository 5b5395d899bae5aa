#include "grid/Duzen.h"

#include <optional>
#include <vector>

#include "core/Exception.h"
#include "core/layout/Captions.h"
#include "frame/Baglam.h"
#include "grid/GridTanimlar.h"
#include "kit/Dropped.h"
#include "kit/Files.h"
#include "kit/IniFile.h"

std::wstring AyarDosyasiYolu() { return UygulamaKlasoru() + kAyarDosyasi; }

namespace {

kit::TcxGridTableView *DuzenGorunumu(int gridIndex) {
  kit::TcxGrid *grid = GridAl(gridIndex);
  return grid ? grid->ActiveView() : nullptr;
}

std::wstring GorunumAdi(const std::wstring &section) { return section.empty() ? kVarsayilanGorunum : section; }

}  // namespace

void GridDuzeniniKaydet(int gridIndex, const std::wstring &path, const std::wstring &section) {
  kit::TcxGridTableView *view = DuzenGorunumu(gridIndex);
  if (!view) return;
  const std::wstring viewName = GorunumAdi(section);
  view->StoreToIniFile(path, viewName);
  try {
    std::vector<core::layout::ColumnCaption> captions;
    for (int i = 0; i < view->ColumnCount(); ++i)
      if (const kit::TcxGridColumn *column = view->Columns(i))
        captions.push_back({column->Name(), column->Caption()});
    kit::UpdateIniFile(path, [&](core::IniDocument &ini) { core::layout::WriteCaptions(ini, viewName, captions); });
  } catch (...) {
    // The caption step drops its errors: the layout stays stored.
    kit::ReportDropped();
  }
}

void GridDuzeniniYukle(int gridIndex, const std::wstring &path, const std::wstring &section) {
  kit::TcxGridTableView *view = DuzenGorunumu(gridIndex);
  if (!view || !kit::FileExists(path)) return;
  const std::wstring viewName = GorunumAdi(section);
  view->RestoreFromIniFile(path, viewName);
  try {
    const core::IniDocument ini = kit::LoadIniFile(path);
    std::vector<std::wstring> names;
    for (int i = 0; i < view->ColumnCount(); ++i) names.push_back(view->Columns(i)->Name());
    const std::vector<std::optional<std::wstring>> captions = core::layout::ReadCaptions(ini, viewName, names);
    for (size_t i = 0; i < captions.size() && static_cast<int>(i) < view->ColumnCount(); ++i)
      if (captions[i]) view->Columns(static_cast<int>(i))->SetCaption(*captions[i]);
  } catch (...) {
    // The caption step drops its errors: captions set so far stay.
    kit::ReportDropped();
  }
}

std::wstring IniAyarIslem(const std::wstring &fileName, const std::wstring &mode, const std::wstring &section,
                          const std::wstring &key, const std::wstring &value) {
  std::wstring result = value;
  try {
    const std::wstring path = UygulamaKlasoru() + fileName;
    if (mode == L"KAYDET") {
      // Only the line of this key changes: the rest of the file (other values, the user's comments,
      // bytes that are not UTF-8) stays as it was.
      kit::UpdateIniFile(path, [&](core::IniDocument &ini) { ini.Write(section, key, value); });
    } else if (mode == L"AL") {
      result = kit::LoadIniFile(path).Read(section, key, value);
    }
  } catch (const core::Exception &) {
    kit::ReportDropped();
    return value;
  }
  return result;
}
