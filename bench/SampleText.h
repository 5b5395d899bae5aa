// The sample grid data text of the loading benchmarks, shared by the native benchmarks and the host
// benchmark under Wine: 1,000,000 lines x 12 fields (type codes 3, 1, 1, 36, 6, 6, 7, 1, 3, 1, 6, 1),
// Turkish decimals and dd.mm.yyyy dates, bytes in code page 1254, CR LF line ends. Column 2 holds a
// distinct text on every line, column 9 five texts, column 11 one.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

namespace bench {

constexpr std::size_t kSampleLines = 1'000'000;
constexpr std::size_t kSampleColumns = 12;
constexpr unsigned kSampleCodes[kSampleColumns] = {3, 1, 1, 36, 6, 6, 7, 1, 3, 1, 6, 1};

inline std::string MakeSampleText(std::size_t lines = kSampleLines) {
  const char *kinds[] = {"FATURA", "D\xDD" "EKONT", "TAHS\xDD" "LAT", "\xDD" "RSAL\xDD" "YE", "NAK\xDD" "T"};
  const char *cities[] = {"\xDD" "stanbul", "Ankara", "\xDD" "zmir", "Mu\xF0" "la", "\xDE" "anl\xFD" "urfa"};
  std::string s = "3\t1\t1\t36\t6\t6\t7\t1\t3\t1\t6\t1\r\n";
  s.reserve(lines * 120);
  char buf[256];
  for (std::size_t i = 0; i < lines; ++i) {
    // v runs through the 32-bit numbers without repeating (an odd multiplier), so FT_v is distinct.
    const unsigned v = static_cast<unsigned>(i * 2654435761u);
    const int n = std::snprintf(
        buf, sizeof buf,
        "%u\tCAR\xDD" " %s %u\tFT_%u\t%02u.%02u.%04u\t%u.%03u,%02u\t-%u,%02u\t%u,%u\t"
        "A\xE7\xFD" "klama sat\xFD" "r\xFD" " %u\t%u\t%s\t0,%02u\tTL\r\n",
        v % 1000000, kinds[i % 5], v % 977, v, 1 + v % 28, 1 + v % 12, 2000 + v % 25, v % 1000, v % 1000,
        v % 100, v % 500, v % 100, v % 10000, v % 10, v % 1000, v % 50, cities[i % 5], v % 100);
    s.append(buf, static_cast<std::size_t>(n));
  }
  return s;
}

// Code page 1254 for the bytes the sample uses; the rest as Latin-1.
inline wchar_t SampleCp1254(unsigned char b) {
  switch (b) {
    case 0xD0: return L'\x011E';
    case 0xDD: return L'\x0130';
    case 0xDE: return L'\x015E';
    case 0xF0: return L'\x011F';
    case 0xFD: return L'\x0131';
    case 0xFE: return L'\x015F';
    default: return b;
  }
}

}  // namespace bench
