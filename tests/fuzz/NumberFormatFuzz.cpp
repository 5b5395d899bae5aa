// Number display formats from the settings file and the grid's columns (any format text, any value),
// the workbook's format codes made from them, and the general text of a number, which must read back
// as the number to its 15 significant digits.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "core/data/NumberFormat.h"
#include "core/text/Numbers.h"
#include "core/xlsx/FormatCode.h"
#include "core/xlsx/Sheet.h"

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const double value = in.ConsumeFloatingPoint<double>();
  const bool comma = in.ConsumeBool();
  const NumberSeparators separators = comma ? NumberSeparators{L',', L'.'} : NumberSeparators{};

  const std::wstring general = GeneralNumberText(value, separators.Decimal);
  if (std::isfinite(value)) {
    double back = 0;
    FUZZ_CHECK(text::TryTextToFloat(general, separators.Decimal, back));
    // Within one unit of the 15th significant digit.
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.14e", value);
    double rounded = 0;
    std::from_chars(digits, digits + std::strlen(digits), rounded);
    FUZZ_CHECK(back == rounded || std::fabs(back - value) <= std::fabs(value) * 1e-14);
  }

  const std::wstring format = fuzz::Text(in, 128);
  FormatNumber(value, format, separators);
  const std::wstring code = xlsx::WorkbookFormatCode(format);
  xlsx::IsDateFormat(code);
  xlsx::IsDateFormat(format);
  return 0;
}
