#include "kit/grid/CellText.h"

#include <windows.h>


#include "core/data/NumberFormat.h"
#include "core/data/ValueText.h"
#include "kit/grid/Collation.h"
#include "kit/grid/Column.h"

namespace kit {

namespace {

core::NumberSeparators Separators(const core::DataLocale &locale) {
  return core::NumberSeparators{locale.DecimalSeparator, locale.ThousandSeparator};
}

std::wstring MonthYearText(double serial) {
  int y, m, d;
  core::DecodeDate(serial, y, m, d);
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(y);
  st.wMonth = static_cast<WORD>(m);
  st.wDay = 1;
  wchar_t buf[80];
  if (GetDateFormatW(LOCALE_USER_DEFAULT, 0, &st, L"MMMM yyyy", buf, 80) > 0) return buf;
  return std::to_wstring(m) + L"." + std::to_wstring(y);
}

wchar_t LocaleChar(LCTYPE type, wchar_t fallback) {
  wchar_t buf[8];
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buf, 8) > 1) return buf[0];
  return fallback;
}

}  // namespace

std::wstring CellText(const TcxGridColumn &column, const core::Variant &value, const core::DataLocale &locale) {
  switch (value.Type()) {
    case core::VarType::Empty:
      return std::wstring();
    case core::VarType::Text:
      return value.AsText();
    case core::VarType::Integer:
    case core::VarType::Double:
      if (column.PropertiesClass() == TcxCurrencyEditProperties) {
        const std::wstring &format = column.Properties.DisplayFormat;
        return core::FormatNumber(value.AsDouble(), format.empty() ? L",0.00" : format, Separators(locale));
      }
      if (value.Type() == core::VarType::Integer) return std::to_wstring(value.AsInt());
      return core::GeneralNumberText(value.AsDouble(), locale.DecimalSeparator);
    case core::VarType::DateTime:
      return core::DateTimeText(locale, value.AsDouble());
  }
  return std::wstring();
}

std::wstring GroupValueText(const TcxGridColumn &column, const core::Variant &value, const core::DataLocale &locale) {
  if (value.Type() != core::VarType::DateTime) return CellText(column, value, locale);
  double serial = value.AsDouble();
  switch (column.DateTimeGrouping()) {
    case dtgByMonth:
      return MonthYearText(serial);
    case dtgByYear: {
      int y, m, d;
      core::DecodeDate(serial, y, m, d);
      return std::to_wstring(y);
    }
    case dtgByDate:
      return core::DateTimeText(locale, core::DateOf(serial));
    default:
      return CellText(column, value, locale);
  }
}

core::DataLocale UserDataLocale() {
  core::DataLocale locale;
  locale.DecimalSeparator = LocaleChar(LOCALE_SDECIMAL, L'.');
  locale.ThousandSeparator = LocaleChar(LOCALE_STHOUSAND, L',');
  if (locale.ThousandSeparator == locale.DecimalSeparator) locale.ThousandSeparator = L' ';
  // Texts in the order of the user's language (kit/grid/Collation.h); sorting makes one sort key per
  // distinct text instead of comparing texts many times each.
  locale.CompareText = CompareUserText;
  locale.SortKey = UserSortKey;
  return locale;
}

}  // namespace kit
