#include "kit/grid/ExcelExport.h"

#include <algorithm>
#include <cmath>

#include "core/Exception.h"
#include "core/xlsx/FormatCode.h"
#include "core/xlsx/Workbook.h"
#include "kit/Files.h"
#include "kit/grid/CellText.h"
#include "kit/grid/Grid.h"

namespace kit {

namespace {

using core::xlsx::Sheet;

constexpr int kMaxOutlineLevel = 7;
constexpr const wchar_t *kDateFormat = L"dd.mm.yyyy";
constexpr const wchar_t *kDateTimeFormat = L"dd.mm.yyyy hh:mm:ss";

class SheetBuilder {
 public:
  SheetBuilder(TcxGridTableView &view, const TcxGridExportSettings &settings)
      : view_(view), data_(view.DataController), settings_(settings) {
    for (int i = 0; i < view.ColumnCount(); ++i)
      if (view.Columns(i)->Visible()) columns_.push_back(view.Columns(i));
  }

  Sheet Build() {
    if (columns_.empty()) return std::move(sheet_);
    WriteHeader();
    if (data_.GroupingItemCount() == 0) {
      const int rows = data_.RowCount();
      for (int r = 0; r < rows; ++r) {
        const core::RowInfo info = data_.Row(r);
        if (info.Kind == core::RowKind::Data && Wanted(info.RecordIndex)) WriteRecord(info.RecordIndex, 0, false);
      }
    } else {
      WriteGroups(-1, false);
    }
    if (view_.OptionsView.Footer) WriteFooter();
    return std::move(sheet_);
  }

 private:
  TcxGridTableView &view_;
  core::DataController &data_;
  const TcxGridExportSettings &settings_;
  std::vector<TcxGridColumn *> columns_;
  Sheet sheet_;
  int row_ = 0;

  int PlaceOf(int itemIndex) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
      if (columns_[i]->ItemIndex() == itemIndex) return static_cast<int>(i);
    return -1;
  }

  bool Wanted(int record) {
    return settings_.SaveAll || data_.IsRowSelected(data_.RowIndexOfRecord(record));
  }

  void WriteHeader() {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      sheet_.SetText(0, static_cast<int>(i), columns_[i]->Caption(), true);
      // Pixels to the workbook's character widths (7 pixels a character and 5 of padding).
      sheet_.ColumnWidths.push_back(std::max(1.0, std::round((columns_[i]->Width() - 5) / 7.0 * 100) / 100));
    }
    sheet_.FrozenRows = 1;
    row_ = 1;
  }

  // Writes a value typed (numbers in the given format code, dates) or, without native format or for a
  // date the workbook cannot hold, as the text the grid shows.
  void WriteValue(int column, const core::Variant &value, const std::wstring &numberFormat,
                  const std::wstring &displayText, bool bold) {
    if (value.IsEmpty()) {
      if (bold) sheet_.SetBold(row_, column, true);
      return;
    }
    if (!settings_.UseNativeFormat || value.Type() == core::VarType::Text) {
      sheet_.SetText(row_, column, displayText, bold);
      return;
    }
    if (value.Type() == core::VarType::DateTime) {
      double serial;
      if (!core::xlsx::ExcelSerial(value.AsDouble(), serial)) {
        sheet_.SetText(row_, column, displayText, bold);
        return;
      }
      const bool hasTime = serial != std::floor(serial);
      sheet_.SetDate(row_, column, serial, hasTime ? kDateTimeFormat : kDateFormat, bold);
      return;
    }
    sheet_.SetNumber(row_, column, value.AsDouble(), numberFormat, bold);
  }

  static std::wstring CellFormat(const TcxGridColumn &column, const core::Variant &value) {
    if (column.PropertiesClass() == TcxCurrencyEditProperties) {
      const std::wstring &format = column.Properties.DisplayFormat;
      return core::xlsx::WorkbookFormatCode(format.empty() ? L",0.00" : format);
    }
    return value.Type() == core::VarType::Integer ? L"0" : L"";
  }

  void NextRow(int outlineLevel, bool hidden, bool collapsed) {
    core::xlsx::Row &row = sheet_.RowAt(row_);
    row.OutlineLevel = static_cast<std::uint8_t>(std::min(outlineLevel, kMaxOutlineLevel));
    row.Hidden = hidden;
    row.Collapsed = collapsed;
    ++row_;
  }

  void WriteRecord(int record, int outlineLevel, bool hidden) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const TcxGridColumn &column = *columns_[i];
      const core::Variant value = data_.GetValue(record, column.ItemIndex());
      WriteValue(static_cast<int>(i), value, CellFormat(column, value),
                 value.IsEmpty() ? std::wstring() : view_.DisplayText(column, value), false);
    }
    NextRow(outlineLevel, hidden, false);
  }

  void WriteGroupRow(int group, int level, bool hidden, bool collapsed) {
    std::wstring caption;
    if (TcxGridColumn *column = view_.ColumnOfItem(data_.Groups.GroupItemIndex(group)))
      caption = column->Caption() + L" : " + GroupValueText(*column, data_.Groups.GroupValue(group), data_.Locale());
    // Summaries under their visible columns (right of the caption's cell); the others in brackets.
    std::wstring bracket;
    std::vector<bool> taken(columns_.size(), false);
    const core::TcxDataSummaryItems &items = data_.Summary.DefaultGroupSummaryItems;
    for (int i = 0; i < items.Count(); ++i) {
      const core::TcxDataSummaryItem &item = *items[i];
      if (item.Position != core::spGroup) continue;
      const std::wstring text = data_.Summary.GroupSummaryTexts(group, i);
      const int place = PlaceOf(item.ItemIndex);
      if (place > 0 && !taken[static_cast<std::size_t>(place)]) {
        taken[static_cast<std::size_t>(place)] = true;
        WriteValue(place, data_.Summary.GroupSummaryValues(group, i), core::xlsx::WorkbookFormatCode(item.Format),
                   text, true);
      } else if (!text.empty()) {
        bracket += (bracket.empty() ? L"" : L", ") + text;
      }
    }
    if (!bracket.empty()) caption += L" (" + bracket + L")";
    sheet_.SetText(row_, 0, caption, true);
    NextRow(level, hidden, collapsed);
  }

  // The groups under parent (-1: the top level) in display order, each followed by its rows.
  void WriteGroups(int parent, bool hidden) {
    const int deepest = data_.GroupingItemCount() - 1;
    const int count = data_.Groups.ChildCount(parent);
    for (int k = 0; k < count; ++k) {
      const int group = data_.Groups.ChildDataGroupIndex(parent, k);
      const int level = data_.Groups.Level(group);
      const bool expanded = settings_.Expand || data_.IsGroupExpanded(group);
      WriteGroupRow(group, level, hidden, !expanded);
      if (level < deepest) {
        WriteGroups(group, hidden || !expanded);
        continue;
      }
      const int records = data_.Groups.ChildCount(group);
      for (int r = 0; r < records; ++r) {
        const int record = data_.Groups.ChildRecordIndex(group, r);
        if (Wanted(record)) WriteRecord(record, level + 1, hidden || !expanded);
      }
      WriteGroupFooter(group, level, hidden, expanded);
    }
  }

  // The group's footer row as the view shows it: always (then it stays in sight when the group is
  // collapsed) or only while the group is expanded (then it collapses with the group's rows). The
  // footer summaries of the group go under their visible columns; a group without any writes none.
  void WriteGroupFooter(int group, int level, bool hidden, bool expanded) {
    const TcxGridGroupFootersMode mode = view_.OptionsView.GroupFooters;
    if (mode == gfInvisible || (mode == gfVisibleWhenExpanded && !expanded)) return;
    const core::TcxDataSummaryItems &items = data_.Summary.DefaultGroupSummaryItems;
    std::vector<bool> taken(columns_.size(), false);
    bool any = false;
    for (int i = 0; i < items.Count(); ++i) {
      const core::TcxDataSummaryItem &item = *items[i];
      const int place = PlaceOf(item.ItemIndex);
      if (item.Position != core::spFooter || place < 0 || taken[static_cast<std::size_t>(place)]) continue;
      taken[static_cast<std::size_t>(place)] = any = true;
      WriteValue(place, data_.Summary.GroupSummaryValues(group, i), core::xlsx::WorkbookFormatCode(item.Format),
                 data_.Summary.GroupSummaryTexts(group, i), true);
    }
    if (any) NextRow(mode == gfAlwaysVisible ? level : level + 1, hidden, false);
  }

  void WriteFooter() {
    // One line per summary of a column: the second summary of a column goes to a second line.
    const core::TcxDataSummaryItems &items = data_.Summary.FooterSummaryItems;
    std::vector<int> lines(columns_.size(), 0);
    int lineCount = 0;
    const int first = row_;
    for (int i = 0; i < items.Count(); ++i) {
      const core::TcxDataSummaryItem &item = *items[i];
      const int place = PlaceOf(item.ItemIndex);
      if (place < 0) continue;
      row_ = first + lines[static_cast<std::size_t>(place)]++;
      lineCount = std::max(lineCount, row_ - first + 1);
      WriteValue(place, data_.Summary.FooterSummaryValues(i), core::xlsx::WorkbookFormatCode(item.Format),
                 data_.Summary.FooterSummaryTexts(i), true);
    }
    row_ = first + lineCount;
  }
};

}  // namespace

core::xlsx::Sheet ExportViewToSheet(TcxGridTableView &view, const TcxGridExportSettings &settings) {
  return SheetBuilder(view, settings).Build();
}

std::wstring ChangeFileExt(const std::wstring &fileName, const std::wstring &fileExt) {
  const std::size_t separator = fileName.find_last_of(L"\\/:");
  const std::size_t dot = fileName.rfind(L'.');
  const bool hasExt = dot != std::wstring::npos && (separator == std::wstring::npos || dot > separator);
  return (hasExt ? fileName.substr(0, dot) : fileName) + L"." + fileExt;
}

std::wstring ExportGridToXLSX(const std::wstring &fileName, TcxGrid *grid, bool expand, bool saveAll,
                              bool useNativeFormat, const std::wstring &fileExt) {
  TcxGridTableView *view = grid ? grid->ActiveView() : nullptr;
  if (!view) throw core::Exception(L"The grid has no view to export");
  const std::wstring target = ChangeFileExt(fileName, fileExt);
  TcxGridExportSettings settings;
  settings.Expand = expand;
  settings.SaveAll = saveAll;
  settings.UseNativeFormat = useNativeFormat;
  WriteWholeFile(target, core::xlsx::WriteWorkbook(ExportViewToSheet(*view, settings)));
  return target;
}

}  // namespace kit
