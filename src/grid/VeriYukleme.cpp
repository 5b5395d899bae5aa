#include "grid/VeriYukleme.h"

#include <windows.h>

#include <climits>
#include <cstring>

#include "core/Exception.h"
#include "core/Variant.h"
#include "core/loading/GridText.h"
#include "grid/Duzen.h"
#include "grid/GridTanimlar.h"
#include "kit/Files.h"

namespace {

using core::loading::GridText;

// The view a load writes into: a listed grid whose table view has columns; null otherwise.
kit::TcxGridTableView *YuklenecekGorunum(int gridIndex) {
  kit::TcxGrid *grid = GridAl(gridIndex);
  kit::TcxGridTableView *view = grid ? grid->ActiveView() : nullptr;
  return view && view->ColumnCount() > 0 ? view : nullptr;
}

std::size_t AnsiAlanCoz(std::string_view bytes, wchar_t *out) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return 0;
  const int n = static_cast<int>(bytes.size());
  const int written = MultiByteToWideChar(CP_ACP, 0, bytes.data(), n, out, n);
  return written > 0 ? static_cast<std::size_t>(written) : 0;
}

// Writes the converted values into the data controller; field j goes to data item j.
class DegerYazici : public core::loading::LoadSink {
 public:
  explicit DegerYazici(core::DataController &dc) : dc_(dc) {}
  void SetInteger(std::size_t r, std::size_t j, std::int32_t v) override { Yaz(r, j, core::Variant::Int(v)); }
  void SetDecimal(std::size_t r, std::size_t j, double v) override { Yaz(r, j, core::Variant::Dbl(v)); }
  void SetDateTime(std::size_t r, std::size_t j, double v) override { Yaz(r, j, core::Variant::Date(v)); }
  void SetText(std::size_t r, std::size_t j, std::wstring_view v) override {
    Yaz(r, j, core::Variant::Str(std::wstring(v)));
  }
  void SetEmpty(std::size_t r, std::size_t j) override { Yaz(r, j, core::Variant()); }

 private:
  core::DataController &dc_;
  void Yaz(std::size_t r, std::size_t j, const core::Variant &v) {
    dc_.SetValue(static_cast<int>(r), static_cast<int>(j), v);
  }
};

// The load shared by both exports, from the point where the text is split into lines.
void Yukle(int gridIndex, kit::TcxGridTableView &view, const GridText &text, bool tarihleriOku) {
  if (!text.HasData()) return;
  if (text.RecordCount() > static_cast<std::size_t>(INT_MAX)) throw core::Exception(L"Too many data lines");
  core::DataController &dc = view.DataController;
  dc.BeginUpdate();
  try {
    dc.SetRecordCount(static_cast<int>(text.RecordCount()));
    DegerYazici yazici(dc);
    text.WriteValues(static_cast<std::size_t>(view.ColumnCount()), tarihleriOku, yazici);
  } catch (...) {
    dc.EndUpdate();
    throw;
  }
  dc.EndUpdate();
  GridDuzeniniYukle(gridIndex, AyarDosyasiYolu(), view.Control()->Name());
}

}  // namespace

void GridDosyadanVeriYukleW(int gridIndex, const std::wstring &fileName) {
  kit::TcxGridTableView *view = YuklenecekGorunum(gridIndex);
  if (!view || !kit::FileExists(fileName)) return;
  const std::string bytes = kit::ReadWholeFile(fileName);
  std::wstring decoded;
  const GridText text = GridText::FromFileBytes(bytes, AnsiAlanCoz, decoded);
  Yukle(gridIndex, *view, text, false);
}

void GridHafizadanVeriYukleW(int gridIndex, const char *data) {
  kit::TcxGridTableView *view = YuklenecekGorunum(gridIndex);
  if (!view || !data || !*data) return;
  const GridText text(std::string_view(data, std::strlen(data)), AnsiAlanCoz);
  Yukle(gridIndex, *view, text, true);
}
