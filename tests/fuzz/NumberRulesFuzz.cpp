// The conversions that read numbers and dates from outside texts: the integer conversion, the decimal
// and date rules of the data text (on wide and on 8-bit text, which must agree), the data
// controller's number and date reading, the chart builder's number reading; and the calendar
// arithmetic on any double that such a text or a file can produce.
#include <cmath>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "core/Exception.h"
#include "core/data/CellNumber.h"
#include "core/data/ValueText.h"
#include "core/text/DateTime.h"
#include "core/text/Numbers.h"

using namespace core;
using namespace core::text;

namespace {

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// A date-time decodes to parts that encode to the same value (to the millisecond) when they are a
// real date (one of the years 1 to 9999). Between -1 and 0 the time of day counts from 30 December 1899 either way, so such a value
// is the same moment as its opposite, which encoding gives.
void CheckCalendar(double value) {
  const DateTimeParts p = DecodeDateTime(value);
  FUZZ_CHECK(p.month >= 1 && p.month <= 12 && p.day >= 1 && p.day <= 31);
  double again = 0;
  if (std::fabs(value) < static_cast<double>(kMaxDayNumber) && TryEncodeDateTime(p, again)) {
    const auto close = [](double a, double b) { return std::fabs(a - b) < 1e-9 + 0.5 / 86400000; };
    FUZZ_CHECK(close(again, value) || (value > -1 && value < 0 && close(again, -value)));
  }
  int y, m, d;
  DecodeDate(value, y, m, d);
  FUZZ_CHECK(m >= 1 && m <= 12 && d >= 1 && d <= 31);
  DefaultFormatDateTime(value);
  for (auto grouping : {dtgDefault, dtgByDate, dtgByMonth, dtgByYear}) {
    try {
      CutDateTime(value, grouping);
    } catch (const EConvertError &) {  // a day outside the years 1 to 9999
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::wstring wide = Utf8ToWide(bytes);
  const bool ascii = IsAscii(bytes);

  std::int32_t i1 = 0, i2 = 0;
  const bool int1 = TryStrToInt(wide, i1);
  if (int1) FUZZ_CHECK(TryStrToInt(std::to_wstring(i1), i2) && i1 == i2);
  if (ascii) FUZZ_CHECK(TryStrToIntOf(std::string_view(bytes), i2) == int1 && (!int1 || i1 == i2));

  for (wchar_t separator : {L',', L'.'}) {
    double f = 0;
    if (TryTextToFloat(wide, separator, f)) FUZZ_CHECK(std::isfinite(f));
    if (TryTextToFloatOrDot(wide, separator, f)) FUZZ_CHECK(std::isfinite(f));
    if (DefaultParseNumber(wide, separator, f)) FUZZ_CHECK(std::isfinite(f));
  }
  const double decimal = DecimalRule(wide);
  FUZZ_CHECK(std::isfinite(decimal));
  if (ascii) FUZZ_CHECK(DecimalRule(bytes) == decimal);
  FUZZ_CHECK(std::isfinite(MetniSayiyaCevir(Variant::Str(wide))));

  double date = 0, date8 = 0;
  const bool isDate = TryParseDateRule(wide, date);
  if (isDate) CheckCalendar(date);
  if (ascii) FUZZ_CHECK(TryParseDateRule(bytes, date8) == isDate && (!isDate || date8 == date));
  if (DefaultParseDateTime(wide, date)) CheckCalendar(date);

  // Any double, as a file or a computation can produce one.
  if (size >= sizeof(double)) {
    double any;
    std::memcpy(&any, data, sizeof any);
    CheckCalendar(any);
    MetniSayiyaCevir(Variant::Date(any));
  }
  return 0;
}
