#include "core/ini/IniEdit.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

// The edited bytes, checked to read back as the changed document.
std::string Edit(const std::string &bytes, const std::function<void(IniDocument &)> &change) {
  const std::string edited = EditIniBytes(bytes, change);
  IniDocument expected = IniDocument::FromUtf8(bytes);
  change(expected);
  const IniDocument read = IniDocument::FromUtf8(edited);
  EXPECT_EQ(read.Sections(), expected.Sections());
  for (const std::wstring &section : expected.Sections()) EXPECT_EQ(read.Values(section), expected.Values(section));
  return edited;
}

}  // namespace

TEST(IniEdit, OnlyTheLinesOfValuesSetAnewChange) {
  // No byte-order mark, LF line ends, a comment, blanks around "=", a byte that is no UTF-8, an empty
  // section and a repeated one (whose lines the readers ignore).
  const std::string file =
      "; top comment\n"
      "[GenelAyarlar]\n"
      "TarihGruplamaTuru = G\xC3\xBCn\n"
      "OndalikBasamak=2\n"
      "\n"
      "[Tek]\n"
      "K=\xFC eski\n"
      "[Bos]\n"
      "\n"
      "[genelayarlar]\n"
      "OndalikBasamak=9";
  const std::string edited = Edit(file, [](IniDocument &doc) {
    doc.Write(L"GenelAyarlar", L"TarihGruplamaTuru", L"G\u00fcn");  // the value it has: the line stays
    doc.Write(L"GENELAYARLAR", L"ondalikbasamak", L"3");
    doc.Write(L"GenelAyarlar", L"Yeni", L"1");
    doc.Write(L"Bos", L"A", L"\u0130");
    doc.Write(L"Yeni B\u00f6l\u00fcm", L"A", L"x");
    doc.Write(L"Yeni B\u00f6l\u00fcm", L"B", L"y");
  });
  EXPECT_EQ(edited,
            "; top comment\n"
            "[GenelAyarlar]\n"
            "TarihGruplamaTuru = G\xC3\xBCn\n"
            "OndalikBasamak=3\n"
            "Yeni=1\n"
            "\n"
            "[Tek]\n"
            "K=\xFC eski\n"
            "[Bos]\n"
            "A=\xC4\xB0\n"
            "\n"
            "[genelayarlar]\n"
            "OndalikBasamak=9\n"
            "\n"
            "[Yeni B\xC3\xB6l\xC3\xBCm]\n"
            "A=x\n"
            "B=y\n"
            "\n");
}

TEST(IniEdit, MarkLastLineBareNamesAndEscapedValues) {
  const std::string edited = Edit("\xEF\xBB\xBF[S]\r\nBare\r\nK=1", [](IniDocument &doc) {
    doc.Write(L"S", L"bare", L"a\r\nb");
    doc.Write(L"S", L"New", L"2");
  });
  EXPECT_EQ(edited, "\xEF\xBB\xBF[S]\r\nBare=@\"a\\r\\nb\"\r\nK=1\r\nNew=2\r\n");
}

TEST(IniEdit, NothingNewKeepsTheBytesAnEmptyFileIsWrittenAsTheDocumentAndRemovingRewritesIt) {
  const std::string file = "[A]\r\n  x = 1  \r\n;c\r\n[A]\r\ny=2\r\n";
  EXPECT_EQ(Edit(file, [](IniDocument &doc) { doc.Write(L"a", L"X", L"1"); }), file);

  IniDocument fresh;
  fresh.Write(L"S", L"k", L"v");
  EXPECT_EQ(Edit("", [](IniDocument &doc) { doc.Write(L"S", L"k", L"v"); }), fresh.ToUtf8());
  EXPECT_EQ(fresh.ToUtf8(), "\xEF\xBB\xBF[S]\r\nk=v\r\n\r\n");

  // A change that leaves out what the file holds (here: a new document in place of the old one).
  const IniDocument replacement = IniDocument::FromUtf8("[B]\r\nz=3\r\n");
  EXPECT_EQ(Edit(file, [&](IniDocument &doc) { doc = replacement; }), replacement.ToUtf8());
}

TEST(IniEdit, ANewSectionLeftWithoutEntriesIsStillWritten) {
  // The changed document has a section without entries that the file lacks.
  EXPECT_EQ(Edit("[A]\r\nx=1\r\n",
                 [](IniDocument &doc) { doc = IniDocument::FromUtf8("[A]\r\nx=2\r\n[C]\r\n"); }),
            "[A]\r\nx=2\r\n\r\n[C]\r\n\r\n");
}

TEST(IniEdit, AnEntryWrittenInTheEscapedFormIsFoundByItsName) {
  // A hand-written escaped name that needs no escaping: its own line takes the new value.
  EXPECT_EQ(Edit("[S]\r\n@\"abc\" = 1\r\nz=0\r\n", [](IniDocument &doc) { doc.Write(L"S", L"ABC", L"2"); }),
            "[S]\r\nabc=2\r\nz=0\r\n");
}

TEST(IniEdit, KeysThatAPlainLineCannotCarryReadBackAsThemselves) {
  for (const wchar_t *key : {L"a=b", L";c", L"[d", L"@\"e"}) {
    Edit("[S]\r\nK=1\r\n", [&](IniDocument &doc) { doc.Write(L"S", key, L"v"); });
    Edit("[S]\r\nK=1\r\n", [&](IniDocument &doc) { doc.Write(L"T", key, L"v"); });
  }
  // The empty name with a value (a stored layout opens its sections so) is a plain line: only it is added.
  EXPECT_EQ(Edit("[S]\r\n;c\r\nK=1\r\n", [](IniDocument &doc) { doc.Write(L"S", L"", L""); }),
            "[S]\r\n;c\r\nK=1\r\n=\r\n");
}
