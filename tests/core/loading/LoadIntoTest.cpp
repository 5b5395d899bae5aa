// The load into a data controller (GridText::LoadInto: the 8-bit text scanned sixteen bytes at a time,
// texts found again by their bytes, values stored typed) must leave exactly the cells that the plain
// way leaves: the same text decoded first, read by the character-at-a-time scan, and every value stored
// through SetValue after the record count was set.
#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <string>
#include <vector>

#include "core/data/DataController.h"
#include "core/data/ItemColumn.h"
#include "core/data/TextPool.h"
#include "core/loading/GridText.h"

using namespace core;
using namespace core::loading;

namespace {

// A stand-in for code page 1254: the Turkish letters the tests use, Latin-1 for the rest.
wchar_t Decode1254(unsigned char b) { return b == 0xDD ? L'İ' : b == 0xFD ? L'ı' : b == 0xDE ? L'Ş' : static_cast<wchar_t>(b); }

FieldDecoder Decoder() {
  std::array<wchar_t, 256> table{};
  for (unsigned b = 0; b < 256; ++b) table[b] = Decode1254(static_cast<unsigned char>(b));
  return SingleByteDecoder(table);
}

std::wstring Wide(std::string_view bytes) {
  std::wstring w;
  for (char c : bytes) w += Decode1254(static_cast<unsigned char>(c));
  return w;
}

// The plain way: the decoded text, its record count set first, every value through SetValue.
void ReferenceLoad(DataController &dc, std::string_view bytes, std::size_t columns, bool parseDates) {
  const std::wstring wide = Wide(bytes);
  const GridText text(wide);
  if (!text.HasData()) return;
  struct Sink : LoadSink {
    DataController &dc;
    explicit Sink(DataController &d) : dc(d) {}
    void Put(std::size_t r, std::size_t c, const Variant &v) { dc.SetValue(static_cast<int>(r), static_cast<int>(c), v); }
    void SetInteger(std::size_t r, std::size_t c, std::int32_t v) override { Put(r, c, Variant::Int(v)); }
    void SetDecimal(std::size_t r, std::size_t c, double v) override { Put(r, c, Variant::Dbl(v)); }
    void SetDateTime(std::size_t r, std::size_t c, double v) override { Put(r, c, Variant::Date(v)); }
    void SetText(std::size_t r, std::size_t c, std::wstring_view v) override { Put(r, c, Variant::Str(std::wstring(v))); }
    void SetEmpty(std::size_t r, std::size_t c) override { Put(r, c, Variant()); }
  } sink(dc);
  dc.BeginUpdate();
  dc.SetRecordCount(static_cast<int>(text.RecordCount()));
  text.WriteValues(columns, parseDates, sink);
  dc.EndUpdate();
}

void AddItems(DataController &dc, const std::vector<ItemType> &types) {
  for (ItemType t : types) dc.AddItem(t);
}

void ExpectSameCells(const DataController &actual, const DataController &expected, const std::string &what) {
  ASSERT_EQ(actual.RecordCount(), expected.RecordCount()) << what;
  for (int r = 0; r < expected.RecordCount(); ++r)
    for (int c = 0; c < expected.ItemCount(); ++c)
      ASSERT_EQ(actual.GetValue(r, c), expected.GetValue(r, c)) << what << "\nrecord " << r << ", item " << c;
}

// Loads bytes both ways into controllers that hold the same earlier data, as a C string (the memory
// loader) and as a sized text at every alignment of its first byte (NULs are then ordinary bytes),
// followed in memory by bytes that are not part of it.
void ExpectLoadLikeReference(const std::vector<ItemType> &types, const std::string &bytes, bool parseDates,
                             const std::string &earlier = {}) {
  DataController expected;
  AddItems(expected, types);
  if (!earlier.empty()) ReferenceLoad(expected, earlier, types.size(), true);
  ReferenceLoad(expected, bytes, types.size(), parseDates);
  for (int form = 0; form <= 16; ++form) {
    DataController actual;
    AddItems(actual, types);
    if (!earlier.empty()) ReferenceLoad(actual, earlier, types.size(), true);
    bool loaded;
    std::string storage;
    if (form == 16) {
      if (bytes.find('\0') != std::string::npos) continue;
      loaded = GridText::FromCString(bytes.c_str(), Decoder()).LoadInto(actual, types.size(), parseDates);
    } else {
      storage.assign(static_cast<std::size_t>(form), 'z');
      storage += bytes;
      storage += "\tnot\r\nthe text\t\n";
      loaded = GridText(std::string_view(storage).substr(static_cast<std::size_t>(form), bytes.size()), Decoder())
                   .LoadInto(actual, types.size(), parseDates);
    }
    EXPECT_EQ(loaded, GridText(Wide(bytes)).HasData());
    ExpectSameCells(actual, expected, "form " + std::to_string(form) + ": " + bytes);
    EXPECT_FALSE(actual.IsUpdating());
  }
}

}  // namespace

TEST(LoadInto, CellsAsThroughSetValue) {
  // Items of every type under codes of every class: the values the loader makes reach items of other
  // types through the same conversions as SetValue's.
  const std::vector<ItemType> types = {ItemType::Text,  ItemType::Integer,  ItemType::Float, ItemType::DateTime,
                                       ItemType::Integer, ItemType::Text, ItemType::Float, ItemType::DateTime};
  const std::string cases[] = {
      "1\t3\t6\t36\t26\t3\t1\t1\r\n"
      " abc \t 42 \t1.234,56\t31.12.2024 13:45:10\t12,5\t7\t2,5\t01.02.2024\r\n"
      "\xDDzmir\t2147483648\tx\t2024-12-31\t\t-7\t\t\r\n"
      "\r\n"  // a blank line between data lines: a record without values
      "abc\t\t\t\t1.5\t$10\t31.12.2024\tyok\r\n"
      "   \t   \r\n"  // blanks only: every field empty
      "\xDDzmir\tx\r\n\r\n\t\r\n",  // trailing blank lines are dropped
      "36\t1\t36\r\n1.2.2024\t\t\n\r5.5.1999 7:05\tq\tr\ts\tt\tu\tv\tw\tx\ty",  // lone CR and LF, extra fields
      "\r\n7\t8",                                                                   // an empty type line: all text
      "3\r\n\r\n\r\n",                                                              // no data line
      "1\t1\r\n" + std::string(40, 'x') + "\t" + std::string(17, ' ') + "y" + std::string(30, ' ') + "\r\n" +
          std::string(15, '\t') + "\r\n" + std::string(16, 'a') + "\t" + std::string(15, 'b'),
  };
  for (const std::string &text : cases)
    for (bool parseDates : {true, false}) ExpectLoadLikeReference(types, text, parseDates);
}

TEST(LoadInto, ALargeTextLoadsAsOneWalkWouldOverEarlierData) {
  // Enough lines that the columns are shared among threads (on a machine with more than one core):
  // items of every type under codes of every class, a text column nearly all distinct and one of a few
  // texts, short lines and blank lines that leave earlier cells as they were, extra fields.
  const std::vector<ItemType> types = {ItemType::Text,  ItemType::Integer, ItemType::Float, ItemType::DateTime,
                                       ItemType::Integer, ItemType::Text,  ItemType::Float, ItemType::Text};
  std::string earlier = "3\t3\t6\t36\t3\t3\t6\t1\r\n", text = "1\t3\t6\t36\t26\t3\t1\t1\r\n";
  for (int i = 0; i < 70000; ++i) {
    const std::string n = std::to_string(i);
    earlier += n + "\t" + n + "\t" + n + ",5\t1.1.2001\t" + n + "\t" + n + "\t" + n + "\te" + n + "\r\n";
    switch (i % 9) {
      case 3: text += "\xDDzmir\tx\r\n"; break;
      case 5: text += "\r\n"; break;
      case 7: text += "a\t\t\t\t1.5\t$10\t31.12.2024\tyok\textra\r\n"; break;
      default:
        text += "t" + std::to_string(i * 7919 % 70001) + "\t " + n + " \t" + n + ",25\t" + std::to_string(1 + i % 28) +
                ".0" + std::to_string(1 + i % 9) + ".2024\t" + std::to_string(i % 7) + ",5\t" + n + "\t" +
                "k" + std::to_string(i % 3) + "\t\xFE" + std::to_string(i % 5) + "\r\n";
    }
  }
  DataController expected, actual;
  for (DataController *dc : {&expected, &actual}) {
    AddItems(*dc, types);
    ReferenceLoad(*dc, earlier, types.size(), true);
  }
  ReferenceLoad(expected, text, types.size(), true);
  ASSERT_TRUE(GridText::FromCString(text.c_str(), Decoder()).LoadInto(actual, types.size(), true));
  ExpectSameCells(actual, expected, "large text");
  EXPECT_FALSE(actual.IsUpdating());
}

TEST(LoadInto, KeepsEarlierCellsItDoesNotWriteAndDropsSurplusRecords) {
  const std::vector<ItemType> types = {ItemType::Text, ItemType::Integer, ItemType::Float};
  const std::string earlier = "1\t3\t6\r\na\t1\t1,5\r\nb\t2\t2,5\r\nc\t3\t3,5\r\nd\t4\t4,5\r\n";
  ExpectLoadLikeReference(types, "1\t3\r\nx\t9\r\ny\r\n", true, earlier);  // fewer records and fields
  ExpectLoadLikeReference(types, "1\t3\t6\r\nx\r\n\r\nz\r\nw\r\nv\t5\t6", true, earlier);  // more records
}

TEST(LoadInto, RandomTextsAsThroughSetValue) {
  std::mt19937 rng(20240531);
  const char *pieces[] = {"\t", "\t", "\t", "\r", "\n", "\r\n", " ", "a", "\xDD", "\xFD", "12", "-3", "1.234,5", "0,5",
                          "31.12.2024", "1.1.2000 10:20", "x", "\x01", "$1F", "2147483647"};
  const char *codes[] = {"1", "3", "6", "26", "36", "x", "", " 3"};
  const ItemType kinds[] = {ItemType::Text, ItemType::Integer, ItemType::Float, ItemType::DateTime};
  for (int round = 0; round < 150; ++round) {
    const std::size_t columns = 1 + rng() % 5;
    std::vector<ItemType> types;
    std::string text;
    for (std::size_t j = 0; j < columns; ++j) {
      types.push_back(kinds[rng() % 4]);
      text += codes[rng() % std::size(codes)];
      if (j + 1 < columns || rng() % 3 == 0) text += '\t';
    }
    text += rng() % 2 ? "\r\n" : "\n";
    const std::size_t length = rng() % 400;
    while (text.size() < length) text += pieces[rng() % std::size(pieces)];
    if (round % 3 == 0) text += std::string(1 + rng() % 40, '\0') + "q\t";  // NULs: ordinary bytes in a sized text
    ExpectLoadLikeReference(types, text, round % 2 == 0, round % 4 == 0 ? "1\t3\r\np\t1\r\nq\t2\r\nr\t3" : "");
  }
}

TEST(LoadInto, EachDistinctTextIsAddedOnceAlsoWhenNearlyAllDiffer) {
  // Column 0: a new text on every line (past the lines after which such an item no longer keeps its
  // texts by their bytes; some not ASCII), then earlier texts again, close together and far apart;
  // column 1: three texts.
  std::string text = "1\t1\r\n";
  for (int i = 0; i < 21000; ++i) {
    const int n = i < 20000 ? i * 7919 % 20000 : (i % 2 ? i % 7 : i - 20000);
    text += (n % 5 ? "t" : "\xDE") + std::to_string(n) + "\t" + "abc"[i % 3] + "\r\n";
  }
  const std::vector<ItemType> types = {ItemType::Text, ItemType::Text};
  DataController dc;
  AddItems(dc, types);
  for (int load = 0; load < 2; ++load) {
    ASSERT_TRUE(GridText::FromCString(text.c_str(), Decoder()).LoadInto(dc, 2, true));
    EXPECT_EQ(dc.ItemValues(0).TextCount(), 20000u);
    EXPECT_EQ(dc.ItemValues(1).TextCount(), 3u);
  }
  DataController expected;
  AddItems(expected, types);
  ReferenceLoad(expected, text, 2, true);
  ExpectSameCells(dc, expected, "distinct texts");
}

TEST(LoadInto, TextsWithTheSameHashStayApart) {
  // Two texts whose bytes hash alike, found by trying names until two share the 32-bit hash.
  std::unordered_map<std::uint32_t, std::string> seen;
  std::string a, b;
  for (int i = 0; a.empty(); ++i) {
    const std::string name = "n" + std::to_string(i);
    const auto [it, added] = seen.emplace(HashBytes(name.data(), name.size()), name);
    if (!added) a = it->second, b = name;
  }
  std::string text = "1\r\n";
  for (int i = 0; i < 6; ++i) text += (i % 3 ? b : a) + "\r\n";
  DataController dc;
  dc.AddItem(ItemType::Text);
  ASSERT_TRUE(GridText::FromCString(text.c_str(), Decoder()).LoadInto(dc, 1, true));
  for (int r = 0; r < 6; ++r) EXPECT_EQ(dc.GetValue(r, 0), Variant::Str(Wide(r % 3 ? b : a))) << r;
  EXPECT_EQ(dc.ItemValues(0).TextCount(), 2u);
}
