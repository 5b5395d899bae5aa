#include "grid/VeriYukleme.h"

#include <windows.h>

#include <array>
#include <climits>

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

// The decoder of the ANSI code page. A single-byte code page (1254 and the others of Europe) is turned
// into a table once per load, by one conversion of the bytes 0..255; a double-byte code page is decoded
// by the system, text by text (a load decodes each distinct text once).
core::loading::FieldDecoder AnsiCozucu() {
  CPINFO info{};
  if (GetCPInfo(CP_ACP, &info) && info.MaxCharSize == 1) {
    char bytes[256];
    for (int b = 0; b < 256; ++b) bytes[b] = static_cast<char>(b);
    std::array<wchar_t, 256> table{};
    if (MultiByteToWideChar(CP_ACP, 0, bytes, 256, table.data(), 256) == 256)
      return core::loading::SingleByteDecoder(table);
  }
  return AnsiAlanCoz;
}

// The load shared by both exports, from the point where the text is split into lines.
void Yukle(int gridIndex, kit::TcxGridTableView &view, const GridText &text, bool tarihleriOku) {
  if (!text.LoadInto(view.DataController, static_cast<std::size_t>(view.ColumnCount()), tarihleriOku)) return;
  GridDuzeniniYukle(gridIndex, AyarDosyasiYolu(), view.Control()->Name());
}

}  // namespace

void GridDosyadanVeriYukleW(int gridIndex, const std::wstring &fileName) {
  kit::TcxGridTableView *view = YuklenecekGorunum(gridIndex);
  if (!view || !kit::FileExists(fileName)) return;
  const std::string bytes = kit::ReadWholeFile(fileName);
  std::wstring decoded;
  const GridText text = GridText::FromFileBytes(bytes, AnsiCozucu(), decoded);
  Yukle(gridIndex, *view, text, false);
}

void GridHafizadanVeriYukleW(int gridIndex, const char *data) {
  kit::TcxGridTableView *view = YuklenecekGorunum(gridIndex);
  if (!view || !data || !*data) return;
  const GridText text = GridText::FromCString(data, AnsiCozucu());
  Yukle(gridIndex, *view, text, true);
}
