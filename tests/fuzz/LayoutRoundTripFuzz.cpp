// Storing a layout: any view layout written into a settings file reads back, from the file's bytes, as
// the same layout.
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "core/layout/LayoutIni.h"
#include "core/text/CaseMap.h"

using namespace core;
using namespace core::layout;

namespace {

template <class T>
std::optional<T> Maybe(FuzzedDataProvider &in, T value) {
  return in.ConsumeBool() ? std::optional<T>(value) : std::nullopt;
}
std::optional<int> MaybeInt(FuzzedDataProvider &in) { return Maybe(in, in.ConsumeIntegral<int>()); }
std::optional<bool> MaybeBool(FuzzedDataProvider &in) { return Maybe(in, in.ConsumeBool()); }
template <class E>
std::optional<E> MaybeEnum(FuzzedDataProvider &in) {
  return Maybe(in, static_cast<E>(in.ConsumeIntegralInRange(0, 2)));
}
std::optional<std::wstring> MaybeText(FuzzedDataProvider &in) { return Maybe(in, fuzz::Text(in, 24)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::wstring view = LayoutViewName(fuzz::Text(in, 16));
  ViewLayout layout;
  layout.SourceDPI = MaybeInt(in);
  layout.Footer = MaybeBool(in);
  layout.GroupByBox = MaybeBool(in);
  layout.GroupFooters = MaybeEnum<TcxGridGroupFootersMode>(in);
  layout.NewItemRow = MaybeBool(in);
  layout.EditFormUseDefaultLayout = MaybeBool(in);
  layout.RowUseDefaultLayout = MaybeBool(in);
  layout.ColumnsQuickCustomizationSorted = MaybeBool(in);
  layout.Version = MaybeInt(in);
  layout.ConditionalFormattingCount = MaybeInt(in);

  // Columns whose sections are distinct sections of the file (names fold as section names do).
  std::set<std::wstring> sections;
  std::vector<std::wstring> names;
  while (in.remaining_bytes() > 0 && names.size() < 16) {
    ColumnLayout c;
    c.Name = fuzz::Text(in, 12);
    c.SourceDPI = MaybeInt(in);
    c.FilterRowOperator = MaybeText(in);
    c.GroupIndex = MaybeInt(in);
    c.IsChildInMergedGroup = MaybeBool(in);
    c.Width = MaybeInt(in);
    c.AlignmentHorz = MaybeEnum<TAlignment>(in);
    c.Index = MaybeInt(in);
    c.Visible = MaybeBool(in);
    c.SortOrder = MaybeEnum<TcxDataSortOrder>(in);
    c.SortIndex = MaybeInt(in);
    c.WasVisibleBeforeGrouping = MaybeBool(in);
    c.Expression = MaybeText(in);
    if (!sections.insert(text::ToUpper(IniDocument::NormalizeName(ColumnSection(view, c.Name)))).second) continue;
    names.push_back(c.Name);
    layout.Columns.push_back(std::move(c));
  }

  IniDocument doc;
  WriteViewLayout(doc, view, layout);
  const IniDocument back = IniDocument::FromUtf8(doc.ToUtf8());
  FUZZ_CHECK(back.Read(kMainSection, L"Version", L"") == std::to_wstring(kLayoutFormatVersion));
  FUZZ_CHECK(ReadViewLayout(back, view, names) == layout);
  return 0;
}
