#include "core/ini/IniDocument.h"

#include <gtest/gtest.h>

using core::IniDocument;
using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

namespace {
const char kBom[] = "\xEF\xBB\xBF";
}

TEST(IniDocument, ReadsTheConventions) {
  const IniDocument doc = IniDocument::FromUtf8(
      "\xEF\xBB\xBF"
      "ignored=before any section\r\n"
      "  [ GenelAyarlar ]  \r\n"
      "; a comment\r\n"
      "\r\n"
      "  OndalikBasamak  =  3  \n"
      "TarihGruplamaTuru=G\xC3\xBCn\r"
      "Json=[{\"a\":\"b=c\"}]\r\n"
      "Bare\r\n"
      "=\r\n");
  EXPECT_EQ(doc.Sections(), std::vector<std::wstring>{L"GenelAyarlar"});
  EXPECT_EQ(doc.Read(L"genelayarlar", L"ONDALIKBASAMAK", L"?"), L"3");
  EXPECT_EQ(doc.Read(L"GenelAyarlar", L"TarihGruplamaTuru", L"?"), L"Gün");
  EXPECT_EQ(doc.Read(L"GenelAyarlar", L"Json", L"?"), L"[{\"a\":\"b=c\"}]");
  EXPECT_FALSE(doc.HasKey(L"GenelAyarlar", L"Bare"));
  EXPECT_EQ(doc.Read(L"GenelAyarlar", L"Bare", L"def"), L"def");
  EXPECT_TRUE(doc.HasKey(L"GenelAyarlar", L""));
  EXPECT_FALSE(doc.HasKey(L"GenelAyarlar", L"ignored"));
  EXPECT_FALSE(doc.HasSection(L"Other"));
  EXPECT_EQ(doc.Read(L"Other", L"x", L"d"), L"d");
}

TEST(IniDocument, FirstOccurrenceOfSectionAndKeyWins) {
  const IniDocument doc = IniDocument::FromUtf8(
      "[A]\r\nk=1\r\nK=2\r\n[b]\r\nx=1\r\n[a]\r\nk=3\r\nnew=4\r\n[B]\r\ny=2\r\n");
  EXPECT_EQ(doc.Read(L"A", L"k", L""), L"1");
  EXPECT_FALSE(doc.HasKey(L"A", L"new"));
  EXPECT_FALSE(doc.HasKey(L"b", L"y"));
  EXPECT_EQ(doc.Sections(), (std::vector<std::wstring>{L"A", L"b"}));
  EXPECT_EQ(doc.Values(L"a"), (Pairs{{L"k", L"1"}}));
  // The rewrite keeps what counts and drops the ignored lines.
  EXPECT_EQ(doc.ToUtf8(), std::string(kBom) + "[A]\r\nk=1\r\n\r\n[b]\r\nx=1\r\n\r\n");
}

TEST(IniDocument, BareNameAheadOfItsValueLineMakesItAbsent) {
  const IniDocument doc = IniDocument::FromUtf8("[S]\r\nX\r\nX=1\r\n");
  EXPECT_FALSE(doc.HasKey(L"S", L"X"));
  EXPECT_EQ(doc.ToUtf8(), std::string(kBom) + "[S]\r\nX\r\n\r\n");
}

TEST(IniDocument, WritesReplaceFirstOccurrenceAndAppendInOrder) {
  IniDocument doc = IniDocument::FromUtf8("[S]\r\nb=1\r\nBare\r\n");
  doc.Write(L"s", L"B", L"2");
  doc.Write(L"S", L"bare", L"now");
  doc.Write(L"S", L"c", L"Çıkış");
  doc.Write(L"T", L"k", L"");
  EXPECT_EQ(doc.ToUtf8(), std::string(kBom) +
                              "[S]\r\nb=2\r\nBare=now\r\nc=\xC3\x87\xC4\xB1k\xC4\xB1\xC5\x9F\r\n\r\n[T]\r\nk=\r\n\r\n");
  doc.Write(L"U", L"x", L"1");
  EXPECT_EQ(doc.Sections(), (std::vector<std::wstring>{L"S", L"T", L"U"}));
  EXPECT_EQ(doc.Read(L"t", L"K", L"?"), L"");
  EXPECT_EQ(doc.Read(L"u", L"X", L"?"), L"1");
}

TEST(IniDocument, EmptyAndBomlessInputs) {
  EXPECT_EQ(IniDocument::FromUtf8("").ToUtf8(), kBom);
  EXPECT_EQ(IniDocument::FromUtf8(kBom).Sections().size(), 0u);
  EXPECT_EQ(IniDocument::FromUtf8("[S]\nk=G\xC3\xBCn").Read(L"S", L"k", L""), L"Gün");
  EXPECT_EQ(IniDocument::FromText(L"[S]\nk=v").Read(L"S", L"k", L""), L"v");
  // Binary garbage and NUL bytes read without harm.
  const std::string garbage("\0\xFF[\x80\x81]\r\n\0=\0\n[S]\n\xC3=\xFE", 19);
  const IniDocument doc = IniDocument::FromUtf8(garbage);
  EXPECT_EQ(doc.Read(L"S", L"\xFFFD", L""), L"\xFFFD");
}

TEST(IniDocument, ValuesWithLineBreaksStayOnOneLine) {
  IniDocument doc;
  const std::wstring captions[] = {L"KPB\r\nAlacak", L"a\nb", L"a\rb", L"\r\n[Other]\r\nx=1", L"@\"quoted\"",
                                   L"back\\slash \"q\"\n", L"  padded\n  "};
  for (std::size_t i = 0; i < std::size(captions); ++i) doc.Write(L"G_Captions", L"Col_" + std::to_wstring(i), captions[i]);
  const std::string bytes = doc.ToUtf8();
  const IniDocument back = IniDocument::FromUtf8(bytes);
  EXPECT_EQ(back.Sections(), std::vector<std::wstring>{L"G_Captions"});
  for (std::size_t i = 0; i < std::size(captions); ++i)
    EXPECT_EQ(back.Read(L"G_Captions", L"Col_" + std::to_wstring(i), L"?"), captions[i]) << i;
  EXPECT_NE(bytes.find("Col_0=@\"KPB\\r\\nAlacak\"\r\n"), std::string::npos);
  // Everything else is written verbatim, also values with quotes and backslashes.
  doc = IniDocument();
  doc.Write(L"S", L"v", L"\"True\"");
  doc.Write(L"S", L"p", L"C:\\temp\\x");
  EXPECT_EQ(doc.ToUtf8(), std::string(kBom) + "[S]\r\nv=\"True\"\r\np=C:\\temp\\x\r\n\r\n");
}

TEST(IniDocument, MalformedEscapedValuesReadVerbatim) {
  for (std::wstring_view w : {L"@\"", L"@\"abc", L"@\"a\\x\"", L"@\"a\"b\"", L"@\"a\\\"", L"@x\"y\""})
    EXPECT_EQ(IniDocument::DecodeValue(w), w);
  EXPECT_EQ(IniDocument::DecodeValue(L"@\"\""), L"");
}

TEST(IniDocument, NamesCannotBreakLines) {
  IniDocument doc;
  doc.Write(L"Grid\r\nX_Ayarlar", L"k\ney", L"v");
  EXPECT_EQ(doc.Read(L"Grid  X_Ayarlar", L"k ey", L""), L"v");
  EXPECT_EQ(doc.Read(L"Grid\r\nX_Ayarlar", L"k\ney", L""), L"v");
  const IniDocument back = IniDocument::FromUtf8(doc.ToUtf8());
  EXPECT_EQ(back.Read(L"Grid\r\nX_Ayarlar", L"k\ney", L""), L"v");
  EXPECT_EQ(back.Sections(), std::vector<std::wstring>{L"Grid  X_Ayarlar"});
}

TEST(IniDocument, TurkishSectionNamesMatchAcrossCases) {
  const IniDocument doc = IniDocument::FromUtf8("[İşlem_Ayarlar]\r\nk=1\r\n");
  EXPECT_EQ(doc.Read(L"işlem_ayarlar", L"K", L""), L"1");
  EXPECT_EQ(doc.Read(L"ISLEM_AYARLAR", L"K", L""), L"");  // Ş and S are different letters
}

TEST(IniDocument, ValuesKeepBlanksAndControlCharactersAtTheirEnds) {
  // Reading trims every value: these are written in the escaped form so that they read back whole.
  const std::wstring values[] = {L" Tutar ", L" v", L"v ", L"\tx", L"x\t", L" ", L"\x01", L"a\x1F",
                                 L"@\" v\"", L"@\"", L"", L"plain", L"in  side"};
  IniDocument doc;
  for (std::size_t i = 0; i < std::size(values); ++i) doc.Write(L"S", L"k" + std::to_wstring(i), values[i]);
  const std::string bytes = doc.ToUtf8();
  const IniDocument back = IniDocument::FromUtf8(bytes);
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(back.Read(L"S", L"k" + std::to_wstring(i), L"?"), values[i]) << i;
  EXPECT_NE(bytes.find("k0=@\" Tutar \"\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("k11=plain\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("k12=in  side\r\n"), std::string::npos);
  // A value read from its escaped form is written in it again.
  const IniDocument read = IniDocument::FromUtf8("[S]\r\nk=@\" v\"\r\n");
  EXPECT_EQ(read.Read(L"S", L"k", L"?"), L" v");
  EXPECT_EQ(IniDocument::FromUtf8(read.ToUtf8()).Read(L"S", L"k", L"?"), L" v");
}

TEST(IniDocument, KeyNamesThatALineCannotCarryAreEscaped) {
  struct Case { std::wstring key; const char *line; };
  const Case cases[] = {
      {L"a=b", "@\"a=b\"=1"}, {L";c", "@\";c\"=1"}, {L"[x", "@\"[x\"=1"}, {L"[x]", "@\"[x]\"=1"},
      {L"@\"q\"", "@\"@\\\"q\\\"\"=1"}, {L"=", "@\"=\"=1"}, {L"k", "k=1"}, {L"x;[@", "x;[@=1"},
  };
  IniDocument doc;
  for (const Case &c : cases) doc.Write(L"S", c.key, L"1");
  doc.Write(L"S", L"[y", L"z]");  // would read back as the section "y=z"
  const std::string bytes = doc.ToUtf8();
  for (const Case &c : cases) EXPECT_NE(bytes.find(std::string("\r\n") + c.line + "\r\n"), std::string::npos) << c.line;
  const IniDocument back = IniDocument::FromUtf8(bytes);
  EXPECT_EQ(back.Sections(), std::vector<std::wstring>{L"S"});
  EXPECT_EQ(back.Values(L"S"), doc.Values(L"S"));
  for (const Case &c : cases) EXPECT_EQ(back.Read(L"S", c.key, L"?"), L"1");
  EXPECT_EQ(back.Read(L"S", L"[y", L"?"), L"z]");
}

TEST(IniDocument, ReadsEscapedKeyNames) {
  const IniDocument doc = IniDocument::FromUtf8(
      "[S]\r\n"
      "@\"a=b\" = 1\r\n"
      "@\"bare=name\"\r\n"
      "@\"x\"y=2\r\n"          // not an escaped name: text after the form
      "@\"open=3\r\n"          // not closed
      "@\" pad\\r\\n \"=4\r\n"  // a name is normalized as every name is
      "@\"\"\r\n");       // an empty name without a value
  EXPECT_EQ(doc.Values(L"S"), (Pairs{{L"a=b", L"1"}, {L"@\"x\"y", L"2"}, {L"@\"open", L"3"}, {L"pad", L"4"}}));
  EXPECT_EQ(doc.Read(L"S", L"a=b", L"?"), L"1");
  EXPECT_FALSE(doc.HasKey(L"S", L"bare=name"));
  EXPECT_EQ(doc.Read(L"S", L"@\"x\"y", L"?"), L"2");
  EXPECT_EQ(doc.Read(L"S", L"@\"open", L"?"), L"3");
  EXPECT_EQ(doc.Read(L"S", L"pad", L"?"), L"4");
  const std::string written = doc.ToUtf8();
  EXPECT_NE(written.find("\r\n@\"\"\r\n"), std::string::npos);
  EXPECT_EQ(IniDocument::FromUtf8(written).ToUtf8(), written);
}

