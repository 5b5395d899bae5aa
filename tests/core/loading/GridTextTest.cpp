#include "core/loading/GridText.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>

#include "core/Variant.h"
#include "core/text/Bom.h"
#include "core/text/DateTime.h"
#include "core/text/Utf.h"

using namespace core;
using namespace core::loading;

namespace {

// Records every value written, as the data controller would hold it.
struct RecordingSink : LoadSink {
  std::map<std::pair<std::size_t, std::size_t>, Variant> cells;
  std::size_t writes = 0;
  void Put(std::size_t r, std::size_t c, Variant v) {
    cells[{r, c}] = std::move(v);
    ++writes;
  }
  void SetInteger(std::size_t r, std::size_t c, std::int32_t v) override { Put(r, c, Variant::Int(v)); }
  void SetDecimal(std::size_t r, std::size_t c, double v) override { Put(r, c, Variant::Dbl(v)); }
  void SetDateTime(std::size_t r, std::size_t c, double v) override { Put(r, c, Variant::Date(v)); }
  void SetText(std::size_t r, std::size_t c, std::wstring_view v) override { Put(r, c, Variant::Str(std::wstring(v))); }
  void SetEmpty(std::size_t r, std::size_t c) override { Put(r, c, Variant()); }
  const Variant *At(std::size_t r, std::size_t c) const {
    const auto it = cells.find({r, c});
    return it == cells.end() ? nullptr : &it->second;
  }
};

struct Load {
  std::size_t records = 0;
  bool hasData = false;
  RecordingSink sink;
};

Load LoadFrom(const GridText &t, std::size_t columns, bool parseDates) {
  Load l;
  l.hasData = t.HasData();
  l.records = t.RecordCount();
  t.WriteValues(columns, parseDates, l.sink);
  return l;
}

// Loads the text both as decoded text and as its UTF-8 bytes; both ways must give the same cells.
Load LoadText(std::wstring_view text, std::size_t columns, bool parseDates = true) {
  Load wide = LoadFrom(GridText(text), columns, parseDates);
  const std::string utf8 = text::WideToUtf8(text);
  const Load bytes = LoadFrom(GridText(utf8, &GridText::DecodeUtf8Field), columns, parseDates);
  EXPECT_EQ(bytes.records, wide.records);
  EXPECT_EQ(bytes.sink.writes, wide.sink.writes);
  EXPECT_TRUE(bytes.sink.cells == wide.sink.cells) << "the 8-bit path differs";
  return wide;
}

// Code page 1254 for the Turkish letters the tests use.
std::size_t DecodeCp1254(std::string_view bytes, wchar_t *out) {
  for (char ch : bytes) {
    const unsigned char b = static_cast<unsigned char>(ch);
    *out++ = b == 0xFD ? L'ı' : b == 0xDD ? L'İ' : b == 0xFE ? L'ş' : static_cast<wchar_t>(b);
  }
  return bytes.size();
}

double Day(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  double v = 0;
  EXPECT_TRUE(text::TryEncodeDateTime({y, m, d, h, n, s, 0}, v));
  return v;
}

}  // namespace

TEST(TypeCodes, ClassesAreExactSets) {
  for (int code = -2; code <= 60; ++code) {
    ValueClass expected = ValueClass::Text;
    if (code == 2 || code == 3 || code == 4 || code == 14 || code == 25) expected = ValueClass::Integer;
    if (code == 6 || code == 7 || code == 8 || code == 26 || code == 37) expected = ValueClass::Decimal;
    EXPECT_EQ(ClassOfCode(code, false), expected) << code;
    EXPECT_EQ(ClassOfCode(code, true), code == 36 ? ValueClass::DateTime : expected) << code;
  }
  // A type field is read as an integer; one that is none is a text column.
  const Load l = LoadText(L"3\t 6\t3 \tx\t\t$1A\t2147483648\t-5\r\n7\t7\t7\t7\t7\t7\t7\t7\r\n", 8);
  const Variant expected[] = {Variant::Int(7),      Variant::Dbl(7),      Variant::Str(L"7"), Variant::Str(L"7"),
                              Variant::Str(L"7"), Variant::Dbl(7),      Variant::Str(L"7"), Variant::Str(L"7")};
  for (std::size_t c = 0; c < std::size(expected); ++c) {
    ASSERT_NE(l.sink.At(0, c), nullptr) << c;
    EXPECT_EQ(*l.sink.At(0, c), expected[c]) << c;
  }
}

TEST(GridText, NothingToLoad) {
  const std::wstring_view texts[] = {L"", L"3\t6", L"3\t6\r\n", L"3\t6\r\n\r\n  \r\n\t\r\n", L"\r\n"};
  for (std::wstring_view t : texts) {
    const Load l = LoadText(t, 2);
    EXPECT_FALSE(l.hasData) << std::wstring(t);
    EXPECT_EQ(l.records, 0u);
    EXPECT_EQ(l.sink.writes, 0u);
  }
}

TEST(GridText, TrailingEmptyLinesAreDropped) {
  const Load l = LoadText(L"1\t6\r\nabc\t1,5\r\n\r\n\r\n", 2);
  ASSERT_EQ(l.records, 1u);
  EXPECT_EQ(*l.sink.At(0, 0), Variant::Str(L"abc"));
  EXPECT_EQ(*l.sink.At(0, 1), Variant::Dbl(1.5));
  EXPECT_EQ(l.sink.writes, 2u);
}

TEST(GridText, BlankLinesBetweenDataLinesAreRecordsWithoutValues) {
  const Load l = LoadText(L"3\r\n1\r\n\r\n2\n\r3", 1);
  ASSERT_EQ(l.records, 5u);
  EXPECT_EQ(*l.sink.At(0, 0), Variant::Int(1));
  EXPECT_EQ(l.sink.At(1, 0), nullptr);
  EXPECT_EQ(*l.sink.At(2, 0), Variant::Int(2));
  EXPECT_EQ(l.sink.At(3, 0), nullptr);
  EXPECT_EQ(*l.sink.At(4, 0), Variant::Int(3));
  // A line of blanks is one field, not an empty line.
  const Load b = LoadText(L"3\r\n  \r\nx", 1);
  EXPECT_EQ(*b.sink.At(0, 0), Variant::Int(0));
}

TEST(GridText, MoreOrFewerFieldsThanColumns) {
  const Load l = LoadText(L"1\t1\t1\r\na\tb\tc\td\te\r\n\t\r\nx", 3);
  ASSERT_EQ(l.records, 3u);
  EXPECT_EQ(*l.sink.At(0, 2), Variant::Str(L"c"));
  EXPECT_EQ(l.sink.At(0, 3), nullptr);
  EXPECT_EQ(*l.sink.At(1, 0), Variant::Str(L""));  // one TAB: two empty fields
  EXPECT_EQ(*l.sink.At(1, 1), Variant::Str(L""));
  EXPECT_EQ(l.sink.At(1, 2), nullptr);
  EXPECT_EQ(*l.sink.At(2, 0), Variant::Str(L"x"));
  EXPECT_EQ(l.sink.At(2, 1), nullptr);
  EXPECT_EQ(l.sink.writes, 3u + 1 + 2);
}

TEST(GridText, TypeLineShorterOrBadMakesText) {
  const Load l = LoadText(L"3\tx\t3 \r\n5\t5\t5\t5", 4);
  EXPECT_EQ(*l.sink.At(0, 0), Variant::Int(5));
  EXPECT_EQ(*l.sink.At(0, 1), Variant::Str(L"5"));
  EXPECT_EQ(*l.sink.At(0, 2), Variant::Str(L"5"));
  EXPECT_EQ(*l.sink.At(0, 3), Variant::Str(L"5"));
  const Load empty = LoadText(L"\r\n7\t8", 2);  // an empty first line makes every field text
  EXPECT_EQ(*empty.sink.At(0, 0), Variant::Str(L"7"));
  EXPECT_EQ(*empty.sink.At(0, 1), Variant::Str(L"8"));
}

TEST(GridText, ValuesByClass) {
  struct Case { std::wstring_view code, field; Variant memory, file; };
  const Case cases[] = {
      {L"3", L" 42 ", Variant::Int(42), Variant::Int(42)},
      {L"2", L"", Variant::Int(0), Variant::Int(0)},
      {L"4", L"   ", Variant::Int(0), Variant::Int(0)},
      {L"14", L"12.0", Variant::Int(0), Variant::Int(0)},
      {L"25", L"2147483648", Variant::Int(0), Variant::Int(0)},
      {L"25", L"-2147483648", Variant::Int(INT32_MIN), Variant::Int(INT32_MIN)},
      {L"3", L"$10", Variant::Int(16), Variant::Int(16)},
      {L"26", L"12,5", Variant::Dbl(12.5), Variant::Dbl(12.5)},
      {L"6", L"", Variant::Dbl(0), Variant::Dbl(0)},
      {L"7", L"  ", Variant::Dbl(0), Variant::Dbl(0)},
      {L"8", L"1.234,56", Variant::Dbl(1234.56), Variant::Dbl(1234.56)},
      {L"37", L"1,234.56", Variant::Dbl(1.23456), Variant::Dbl(1.23456)},
      {L"36", L"31.12.2024", Variant::Date(Day(2024, 12, 31)), Variant::Str(L"31.12.2024")},
      {L"36", L" 31.12.2024 13:45:10 ", Variant::Date(Day(2024, 12, 31, 13, 45, 10)), Variant::Str(L"31.12.2024 13:45:10")},
      {L"36", L"2024-12-31", Variant(), Variant::Str(L"2024-12-31")},
      {L"36", L"31/12/2024", Variant(), Variant::Str(L"31/12/2024")},
      {L"36", L"  ", Variant(), Variant::Str(L"")},
      {L"1", L" \"quoted\" text ", Variant::Str(L"\"quoted\" text"), Variant::Str(L"\"quoted\" text")},
      {L"0", L"x", Variant::Str(L"x"), Variant::Str(L"x")},
      {L"40", L"x", Variant::Str(L"x"), Variant::Str(L"x")},
      {L"11", L"5", Variant::Str(L"5"), Variant::Str(L"5")},
  };
  for (const Case &c : cases) {
    // A second column keeps a line whose only field is blank from counting as a trailing blank line.
    const std::wstring text = std::wstring(c.code) + L"\t1\r\n" + std::wstring(c.field) + L"\tz";
    const Load memory = LoadText(text, 1, true);
    const Load file = LoadText(text, 1, false);
    ASSERT_NE(memory.sink.At(0, 0), nullptr) << text;
    EXPECT_EQ(*memory.sink.At(0, 0), c.memory) << std::wstring(c.code) << " " << std::wstring(c.field);
    EXPECT_EQ(*file.sink.At(0, 0), c.file) << std::wstring(c.code) << " " << std::wstring(c.field);
  }
}

TEST(GridText, DecimalAndDateTablesThroughTheLoader) {
  const Load l = LoadText(
      L"6\t36\r\n1.234,56\t31.12.2024\r\n1234.56\t31.12.2024 13:45:10\r\n1234,56\t2024-12-31\r\n1.234\t31/12/2024\r\n"
      L"1,234.56\r\n1,234,567.89\r\n-7,5\r\nabc",
      2);
  const double decimals[] = {1234.56, 1234.56, 1234.56, 1.234, 1.23456, 0.0, -7.5, 0.0};
  for (std::size_t r = 0; r < std::size(decimals); ++r) EXPECT_EQ(*l.sink.At(r, 0), Variant::Dbl(decimals[r])) << r;
  EXPECT_EQ(*l.sink.At(0, 1), Variant::Date(Day(2024, 12, 31)));
  EXPECT_EQ(*l.sink.At(1, 1), Variant::Date(Day(2024, 12, 31, 13, 45, 10)));
  EXPECT_EQ(*l.sink.At(2, 1), Variant());
  EXPECT_EQ(*l.sink.At(3, 1), Variant());
}

TEST(GridText, HugeFieldNulAndControlCharacters) {
  std::wstring big(10 * 1024 * 1024, L'x');
  const Load l = LoadText(L"1\r\n  " + big + L"\t", 1);
  ASSERT_EQ(l.records, 1u);
  EXPECT_EQ(l.sink.At(0, 0)->AsText().size(), big.size());
  const Load n = LoadText(std::wstring(L"1\t3\r\na\0b\t\0" L"7\0", 11), 2);
  EXPECT_EQ(*n.sink.At(0, 0), Variant::Str(std::wstring(L"a\0b", 3)));
  EXPECT_EQ(*n.sink.At(0, 1), Variant::Int(7));  // NUL counts as a code up to 32 and is trimmed
}

TEST(GridText, BinaryGarbageDoesNotCrash) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 50; ++round) {
    std::string bytes(4096, '\0');
    for (char &b : bytes) b = static_cast<char>(rng());
    if (round % 2) bytes.insert(0, "3\t6\t36\t1\r\n");
    std::wstring storage;
    const GridText fromFile = GridText::FromFileBytes(bytes, &DecodeCp1254, storage);
    RecordingSink sink;
    fromFile.WriteValues(5, round % 4 < 2, sink);
    EXPECT_LE(sink.writes, fromFile.RecordCount() * 5);
    const std::wstring text = text::DecodeByBom(bytes, nullptr);
    const Load both = LoadText(text, 5, round % 4 < 2);
    EXPECT_LE(both.sink.writes, both.records * 5);
  }
}

TEST(GridText, Utf16FilesWithAndWithoutMark) {
  const std::wstring content = L"1\t3\r\nGün\t5\r\n";
  std::string le = "\xFF\xFE", raw;
  for (wchar_t c : content) {
    le += static_cast<char>(c & 0xFF);
    le += static_cast<char>(c >> 8);
  }
  raw = le.substr(2);
  const std::wstring decoded = text::DecodeByBom(le, nullptr);
  const Load l = LoadText(decoded, 2, false);
  EXPECT_EQ(*l.sink.At(0, 0), Variant::Str(L"Gün"));
  EXPECT_EQ(*l.sink.At(0, 1), Variant::Int(5));
  // Without the mark the bytes are read in the ANSI code page: every other character is a NUL, so the
  // type codes are no numbers (text columns), CR NUL LF makes an extra line of a NUL, and the fields
  // keep their inner NULs.
  const std::wstring ansi = text::DecodeByBom(raw, nullptr);
  const Load a = LoadText(ansi, 2, false);
  ASSERT_EQ(a.records, 2u);
  for (const auto &[cell, value] : a.sink.cells) EXPECT_EQ(value.Type(), VarType::Text);
  EXPECT_EQ(*a.sink.At(0, 0), Variant::Str(L""));
  EXPECT_EQ(*a.sink.At(1, 0), Variant::Str(std::wstring(L"G\0\xFC\0n", 5)));
  EXPECT_EQ(*a.sink.At(1, 1), Variant::Str(L"5"));
}

template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

TEST(GridText, FileBytesByMark) {
  struct Case { std::string bytes; const wchar_t *text; };
  const Case cases[] = {
      {"\xEF\xBB\xBF" "1\t3\r\nG\xC3\xBCn\xC4\xB1\t5\r\n", L"Günı"},
      {Bytes("\xFF\xFE" "1\0\t\0" "3\0\r\0\n\0G\0\xFC\0n\0\x31\x01\t\0" "5\0"), L"Günı"},
      {Bytes("\xFE\xFF\0" "1\0\t\0" "3\0\r\0\n\0G\0\xFC\0n\x01\x31\0\t\0" "5"), L"Günı"},
      {"1\t3\r\nG\xFCn\xFD\t5", L"Günı"},  // no mark: code page 1254
      {"1\t3\r\nplain\t5", L"plain"},
  };
  for (const Case &c : cases) {
    std::wstring storage;
    const GridText t = GridText::FromFileBytes(c.bytes, &DecodeCp1254, storage);
    const Load l = LoadFrom(t, 2, false);
    ASSERT_EQ(l.records, 1u) << c.text;
    EXPECT_EQ(*l.sink.At(0, 0), Variant::Str(c.text));
    EXPECT_EQ(*l.sink.At(0, 1), Variant::Int(5));
  }
}

TEST(GridText, AnsiDecoderSeesOnlyFieldsWithHighBytes) {
  std::vector<std::string> seen;
  const FieldDecoder decoder = [&](std::string_view b, wchar_t *out) {
    seen.emplace_back(b);
    return DecodeCp1254(b, out);
  };
  const std::string bytes = "1\t1\t6\r\n  ab \t \xDDzmir \t1.234,56\r\n";
  const Load l = LoadFrom(GridText(bytes, decoder), 3, true);
  EXPECT_EQ(*l.sink.At(0, 0), Variant::Str(L"ab"));
  EXPECT_EQ(*l.sink.At(0, 1), Variant::Str(L"İzmir"));
  EXPECT_EQ(*l.sink.At(0, 2), Variant::Dbl(1234.56));
  EXPECT_EQ(seen, std::vector<std::string>{"\xDDzmir"});
}

TEST(GridText, SingleByteDecoderUsesItsTable) {
  std::array<wchar_t, 256> table{};
  for (unsigned b = 0; b < 256; ++b) table[b] = static_cast<wchar_t>(b);
  table[0xFD] = L'ı';
  table[0xDD] = L'İ';
  const FieldDecoder decoder = SingleByteDecoder(table);
  const Load l = LoadFrom(GridText(std::string_view("1\t1\r\n\xDDzmir\tKad\xFDk\xF6y"), decoder), 2, false);
  EXPECT_EQ(*l.sink.At(0, 0), Variant::Str(L"İzmir"));
  EXPECT_EQ(*l.sink.At(0, 1), Variant::Str(L"Kadıköy"));
}
