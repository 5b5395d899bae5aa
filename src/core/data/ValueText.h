// Conversions between texts, numbers and date-times used by the data controller, with the locale
// hooks of DataLocale and their defaults.
#pragma once
#include <string>
#include <string_view>

#include "core/data/DataTypes.h"

namespace core {

// Date serials (days since 1899-12-30) from and to calendar parts. Times of day are the fraction.
// Calendar work is core::text's (DateTime.h); these are its day-only forms. EncodeDate takes years 1
// to 9999 and real calendar dates only and raises EConvertError for any other; DecodeDate gives the
// calendar day of the serial's whole-day part (30 December 1899 for a NaN, an infinity or a serial
// beyond text::kMaxDayNumber).
double EncodeDate(int year, int month, int day);
void DecodeDate(double serial, int &year, int &month, int &day);
// The day of a serial: its whole-day part, cut toward zero.
double DateOf(double serial);
// The part of a date-time that groups it: the day, the first of the month, 1 January, or the
// whole value for dtgDefault.
double CutDateTime(double serial, TcxDataDateTimeGrouping grouping);

bool DefaultParseNumber(std::wstring_view text, wchar_t decimalSeparator, double &value);
bool DefaultParseDateTime(std::wstring_view text, double &value);
std::wstring DefaultFormatDateTime(double serial);
int DefaultCompareText(std::wstring_view a, std::wstring_view b);

// The locale's hook, or the default.
bool ParseNumberText(const DataLocale &locale, std::wstring_view text, double &value);
bool ParseDateTimeText(const DataLocale &locale, std::wstring_view text, double &value);
std::wstring DateTimeText(const DataLocale &locale, double serial);
int CompareTexts(const DataLocale &locale, std::wstring_view a, std::wstring_view b);

}  // namespace core
