// Stored layouts as the settings file holds them (hand-edited or damaged files among them): the view's
// and columns' sections read for the columns a grid has, then restored onto them. Whatever the file
// says, the restored positions stay a permutation and grouping and sorting stay numbered without gaps.
#include <algorithm>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/layout/LayoutIni.h"
#include "core/layout/LayoutRestore.h"

using namespace core;
using namespace core::layout;

namespace {

constexpr std::wstring_view kViewSuffix = L": TcxGridTableView";
constexpr std::wstring_view kColumnSuffix = L": TcxGridColumn";

// Checks that the members `member` of the columns that hold a value >= 0 number them 0..k-1.
void CheckNumbered(const ViewLayout &layout, std::optional<int> ColumnLayout::*member) {
  std::vector<int> taken;
  for (const ColumnLayout &c : layout.Columns) {
    FUZZ_CHECK((c.*member).has_value());
    if (*(c.*member) >= 0) taken.push_back(*(c.*member));
    else FUZZ_CHECK(*(c.*member) == -1);
  }
  std::sort(taken.begin(), taken.end());
  for (std::size_t i = 0; i < taken.size(); ++i) FUZZ_CHECK(taken[i] == static_cast<int>(i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 1) return 0;
  const int dpi = static_cast<signed char>(data[0]) * 3;
  const IniDocument doc = IniDocument::FromUtf8(fuzz::Bytes(data + 1, size - 1));

  // The view the file stores first, and the columns it stores for it, plus one it does not.
  std::wstring view = L"CariHr_Q";
  for (const std::wstring &section : doc.Sections())
    if (section.ends_with(kViewSuffix)) {
      view = section.substr(0, section.size() - kViewSuffix.size());
      break;
    }
  std::vector<std::wstring> names;
  const std::wstring prefix = view + L"/";
  for (const std::wstring &section : doc.Sections())
    if (section.starts_with(prefix) && section.ends_with(kColumnSuffix) && names.size() < 64)
      names.push_back(section.substr(prefix.size(), section.size() - prefix.size() - kColumnSuffix.size()));
  names.push_back(L"99");

  const ViewLayout stored = ReadViewLayout(doc, view, names);
  FUZZ_CHECK(stored.Columns.size() <= names.size());
  ViewLayout current;
  for (std::size_t i = 0; i < names.size(); ++i) {
    ColumnLayout c;
    c.Name = names[i];
    c.Index = static_cast<int>(i);
    c.Width = 64;
    c.Visible = true;
    c.GroupIndex = -1;
    c.SortOrder = TcxDataSortOrder::soNone;
    c.SortIndex = -1;
    current.Columns.push_back(c);
  }
  const ViewLayout restored = RestoreLayout(current, stored, dpi);
  FUZZ_CHECK(restored.Columns.size() == current.Columns.size());
  for (std::size_t i = 0; i < names.size(); ++i) FUZZ_CHECK(restored.Columns[i].Name == names[i]);
  CheckNumbered(restored, &ColumnLayout::Index);
  for (const ColumnLayout &c : restored.Columns) FUZZ_CHECK(*c.Index >= 0);
  CheckNumbered(restored, &ColumnLayout::GroupIndex);
  CheckNumbered(restored, &ColumnLayout::SortIndex);
  return 0;
}
