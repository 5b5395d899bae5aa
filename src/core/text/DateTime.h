// Date-times as the library stores them: days since 30 December 1899, with the time of day as the
// fraction. For days before that date the value is negative and the time of day is subtracted, so
// 29 December 1899 06:00 is -1.25 (the convention of OLE Automation dates).
#pragma once
#include <cstdint>
#include <string_view>

namespace core::text {

struct DateTimeParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The calendar's reach: a day number (or the whole part of a date-time) beyond this many days either
// side of 30 December 1899 (about 1.9 billion years, well inside the years an int holds) has no
// calendar date here and decodes as NaN does, to 30 December 1899.
inline constexpr std::int64_t kMaxDayNumber = 700'000'000'000;

// Years 1 to 9999, real calendar dates and times of day below 24:00 only.
bool TryEncodeDate(int year, int month, int day, double &out);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, double &out);
bool TryEncodeDateTime(const DateTimeParts &parts, double &out);
// The inverse of TryEncodeDateTime, rounding to the millisecond. NaN, the infinities and values beyond
// kMaxDayNumber give 30 December 1899, 00:00.
DateTimeParts DecodeDateTime(double value);
// The calendar date of a day number (days since 30 December 1899, the whole part of a date-time): the
// bare day arithmetic of DecodeDateTime, without its rounding and without the range of TryEncodeDate
// (beyond kMaxDayNumber: 30 December 1899).
void DecodeDayNumber(std::int64_t dayNumber, int &year, int &month, int &day);

// The date rule of the grid data text (day, month and year in this order with "." between them,
// optionally followed by blanks and a time of day with ":" between hours, minutes and seconds), on a
// trimmed field: "31.12.2024" and "31.12.2024 13:45:10" convert; "2024-12-31" and "31/12/2024" do not.
// Day and month take one or two digits, the year four, hours, minutes and seconds one or two; the
// seconds may be left out. Returns false when the text is no such date.
bool TryParseDateRule(std::wstring_view trimmed, double &out);
// The same on 8-bit text (ANSI code page or UTF-8).
bool TryParseDateRule(std::string_view trimmed, double &out);

}  // namespace core::text
