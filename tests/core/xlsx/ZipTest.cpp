#include "core/xlsx/Zip.h"

#include <gtest/gtest.h>

#include <random>

#include "core/Exception.h"

using namespace core::xlsx;

namespace {

std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char &c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

}  // namespace

TEST(Crc32, MatchesTheCheckValues) {
  EXPECT_EQ(Crc32(""), 0u);
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  // Continued in two pieces gives the same value.
  EXPECT_EQ(Crc32("6789", Crc32("12345")), 0xCBF43926u);
}

TEST(Zip, EntriesRoundTrip) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "row " + std::to_string(i) + "\n";
  struct Case { std::string name, content; };
  const Case cases[] = {
      {"empty.txt", ""},
      {"small.xml", "<a>b</a>"},
      {"folder/random.bin", RandomBytes(1 << 20, 7)},  // incompressible: stored larger than it is
      {"text.txt", text},                               // compressible
      {"\xC3\xBC" "nicode.txt", "u"},                   // a UTF-8 name
  };
  ZipWriter writer;
  for (const Case &c : cases) writer.AddEntry(c.name, c.content);
  const std::string archive = writer.Finish();

  ZipReader reader(archive);
  ASSERT_EQ(reader.Entries().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(reader.Entries()[i].name, cases[i].name);
    EXPECT_EQ(reader.Read(cases[i].name), cases[i].content) << cases[i].name;
    EXPECT_EQ(reader.Entries()[i].crc, Crc32(cases[i].content));
  }
  EXPECT_LT(reader.Find("text.txt")->compressedSize, text.size() / 4);
  EXPECT_EQ(reader.Find("missing"), nullptr);
  EXPECT_THROW(reader.Read("missing"), core::Exception);
}

TEST(Zip, AnEntryWrittenInPiecesEqualsOneWrittenWhole) {
  const std::string content = RandomBytes(300000, 3) + std::string(300000, 'x');
  ZipWriter writer;
  writer.BeginEntry("a");
  for (std::size_t at = 0; at < content.size(); at += 65537) writer.Write(std::string_view(content).substr(at, 65537));
  writer.EndEntry();
  const std::string archive = writer.Finish();
  EXPECT_EQ(ZipReader(archive).Read("a"), content);
}

TEST(Zip, AnEmptyArchiveHasOnlyTheEndRecord) {
  ZipWriter writer;
  const std::string archive = writer.Finish();
  EXPECT_EQ(archive.size(), 22u);
  EXPECT_TRUE(ZipReader(archive).Entries().empty());
}

TEST(Zip, WriterRefusesMisuse) {
  ZipWriter writer;
  EXPECT_THROW(writer.Write("x"), core::Exception);
  EXPECT_THROW(writer.EndEntry(), core::Exception);
  EXPECT_THROW(writer.BeginEntry(""), core::Exception);
  writer.AddEntry("a", "1");
  EXPECT_THROW(writer.AddEntry("a", "2"), core::Exception);
  writer.Finish();
  EXPECT_THROW(writer.BeginEntry("b"), core::Exception);
}

TEST(Zip, CorruptArchivesAreRejected) {
  ZipWriter writer;
  writer.AddEntry("a.txt", std::string(5000, 'a') + "tail");
  const std::string good = writer.Finish();
  ASSERT_EQ(ZipReader(good).Read("a.txt").size(), 5004u);

  // Offsets: the local header is at 0, its data at 30 + 5; the central directory follows the data.
  const std::size_t directory = good.size() - 22 - 46 - 5;
  auto patched = [&](std::size_t at, char value) {
    std::string s = good;
    s[at] = value;
    return s;
  };
  struct Case { const char *what; std::string bytes; bool failsOnOpen; };
  const Case cases[] = {
      {"empty", "", true},
      {"not a zip", "PK this is plain text, long enough to hold an end record", true},
      {"truncated end", good.substr(0, good.size() - 1), true},
      {"truncated data", good.substr(0, 40) + good.substr(directory), true},
      {"bad central signature", patched(directory, 'X'), true},
      {"bad local signature", patched(0, 'X'), false},
      {"flipped data byte", patched(36, static_cast<char>(good[36] ^ 0x55)), false},
      {"bad crc", patched(directory + 16, static_cast<char>(good[directory + 16] ^ 1)), false},
      {"bad size", patched(directory + 24, static_cast<char>(good[directory + 24] + 1)), false},
      {"unknown method", patched(directory + 10, 9), false},
      {"encrypted", patched(directory + 8, 1), false},
  };
  for (const Case &c : cases) {
    if (c.failsOnOpen) {
      EXPECT_THROW(ZipReader{c.bytes}, core::Exception) << c.what;
    } else {
      ZipReader reader(c.bytes);
      EXPECT_THROW(reader.Read("a.txt"), core::Exception) << c.what;
    }
  }
}
