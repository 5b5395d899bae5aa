#include "kit/grid/Column.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

#include "core/Exception.h"
#include "kit/grid/TableView.h"

namespace kit {

bool IsValidIdentifier(const std::wstring &s) {
  if (s.empty()) return true;
  auto letter = [](wchar_t c) { return c == L'_' || std::iswalpha(c) || IsCharAlphaW(c); };
  if (!letter(s[0])) return false;
  for (wchar_t c : s)
    if (!letter(c) && !(c >= L'0' && c <= L'9')) return false;
  return true;
}

namespace {

core::ItemType ToItemType(TcxValueTypeClass t) {
  switch (t) {
    case TcxIntegerValueType: return core::ItemType::Integer;
    case TcxFloatValueType: return core::ItemType::Float;
    case TcxDateTimeValueType: return core::ItemType::DateTime;
    default: return core::ItemType::Text;
  }
}

}  // namespace

TcxValueTypeClass TcxGridColumnDataBinding::ValueTypeClass() const {
  switch (column_.GridView()->DataController.GetItemType(column_.ItemIndex())) {
    case core::ItemType::Integer: return TcxIntegerValueType;
    case core::ItemType::Float: return TcxFloatValueType;
    case core::ItemType::DateTime: return TcxDateTimeValueType;
    default: return TcxStringValueType;
  }
}

void TcxGridColumnDataBinding::SetValueTypeClass(TcxValueTypeClass type) {
  column_.GridView()->DataController.SetItemType(column_.ItemIndex(), ToItemType(type));
}

TcxGridColumn::TcxGridColumn(TcxGridTableView &view, int itemIndex) : view_(view), item_(itemIndex) {}

void TcxGridColumn::Changed() const { view_.Changed(); }

void TcxGridColumn::SetCaption(const std::wstring &caption) {
  caption_ = caption;
  Changed();
}

void TcxGridColumn::SetName(const std::wstring &name) {
  if (!IsValidIdentifier(name)) throw core::Exception(L"'" + name + L"' is not a valid component name");
  name_ = name;
}

int TcxGridColumn::Index() const {
  for (int i = 0; i < view_.ColumnCount(); ++i)
    if (view_.Columns(i) == this) return i;
  return -1;
}

void TcxGridColumn::SetIndex(int index) { view_.MoveColumn(this, index); }

void TcxGridColumn::SetWidth(int width) {
  width_ = std::max(width, MinWidth);
  Changed();
}

void TcxGridColumn::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed();
}

int TcxGridColumn::GroupIndex() const { return view_.DataController.GroupIndex(item_); }
void TcxGridColumn::SetGroupIndex(int index) { view_.DataController.SetGroupIndex(item_, index < 0 ? -1 : index); }
TcxDataSortOrder TcxGridColumn::SortOrder() const { return view_.DataController.SortOrder(item_); }
void TcxGridColumn::SetSortOrder(TcxDataSortOrder order) { view_.DataController.SetSortOrder(item_, order); }
int TcxGridColumn::SortIndex() const { return view_.DataController.SortIndex(item_); }
TcxDataDateTimeGrouping TcxGridColumn::DateTimeGrouping() const { return view_.DataController.DateTimeGrouping(item_); }
void TcxGridColumn::SetDateTimeGrouping(TcxDataDateTimeGrouping grouping) {
  view_.DataController.SetDateTimeGrouping(item_, grouping);
}

void TcxGridColumn::SetPropertiesClass(TcxPropertiesClass cls) {
  propertiesClass_ = cls;
  Properties = TcxCustomEditProperties{};
  if (cls == TcxCurrencyEditProperties) Properties.Alignment.Horz = taRightJustify;
  Changed();
}

}  // namespace kit
