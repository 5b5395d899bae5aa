// Bad and odd grid data texts, shared by the white-box loading tests and the black-box tests of the
// built library. Each text is loaded into a grid whose four columns were added with the type codes
// 1, 6, 3 and 36 and which already holds the two records of kOncekiVeri.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace loadcases {

inline const char *const kOncekiVeri = "1\t6\t3\t36\r\np\t1,5\t1\t01.01.2024\r\nq\t2,5\t2\t02.01.2024";
inline constexpr unsigned kKodlar[] = {1, 6, 3, 36};
inline constexpr int kDegismez = 2;  // the records of kOncekiVeri: the load changed nothing
inline constexpr int kHerhangi = -1;  // any count: only that nothing breaks

struct Durum {
  const char *ad;
  std::string metin;  // bytes of the file; the memory loader gets them up to the first NUL byte
  int hafizaKayit;    // records after the memory load
  int dosyaKayit;     // records after the file load
};

inline std::string Utf16(const std::u16string &s, bool bigEndian, bool bom) {
  std::string out;
  if (bom) out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : s) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return out;
}

inline std::string Cop(std::size_t n) {
  std::string s(n, '\0');
  std::uint32_t x = 2463534242u;
  for (char &c : s) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  return s;
}

inline std::vector<Durum> Durumlar() {
  using namespace std::string_literals;
  const std::u16string turkce = u"1\t6\r\n\u00e7\u011f\u0131\u0130\u015f\t1,5\r\n";
  return {
      {"bos metin", "", kDegismez, kDegismez},
      {"yalniz tur satiri", "1\t6\t3\t36", kDegismez, kDegismez},
      {"tur satiri ve bos satirlar", "1\t6\t3\t36\r\n\r\n  \n\t\r\r\n", kDegismez, kDegismez},
      {"iki bos satirla biten", "1\t6\r\nabc\t1,5\r\n\r\n\r\n", 1, 1},
      {"aradaki bos satir kayit olur", "1\t6\r\na\t1\r\n\r\nb\t2\nc\t3\rd\t4", 5, 5},
      {"sutunlardan fazla alan", "1\t6\t3\t36\r\na\t1\t2\t31.12.2024\tfazla\tdaha", 1, 1},
      {"sutunlardan az alan", "1\t6\t3\t36\r\na\r\nb\t2,5", 2, 2},
      {"sayi olmayan ve sinir disi kodlar", "x\t99999999999\t-5\t3 \r\na\t1,5\t7\t31.12.2024", 1, 1},
      {"bos ilk satir", "\r\na\tb\tc\td", 1, 1},
      {"tirnaklar siradan karakter", "1\t1\r\n\"a\tb\"\r\n", 1, 1},
      {"10 MB tek alan", "1\r\n" + std::string(10u << 20, 'x') + "\r\n", 1, 1},
      {"NUL bayti", "1\t6\r\nab\0cd\t1,5\r\nef\t2"s, 1, 2},
      {"UTF-16 LE BOM ile", Utf16(turkce, false, true), kDegismez, 1},
      {"UTF-16 BE BOM ile", Utf16(turkce, true, true), kDegismez, 1},
      {"UTF-16 LE BOM olmadan", Utf16(turkce, false, false), kDegismez, 2},
      {"UTF-8 BOM ile", "\xEF\xBB\xBF" "1\t6\r\n\xC3\xA7\t1,5\r\n", 1, 1},
      {"ikili cop", Cop(1 << 16), kHerhangi, kHerhangi},
      {"yalniz satir sonlari", "\r\n\r\n\n\r", kDegismez, kDegismez},
  };
}

}  // namespace loadcases
