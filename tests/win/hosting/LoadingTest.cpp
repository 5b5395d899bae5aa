// Loading the grid data text from memory and from files into a grid's data controller.
#include <cmath>

#include "core/Exception.h"
#include "core/text/DateTime.h"
#include "grid/GridSutunlari.h"
#include "grid/VeriYukleme.h"
#include "host/LoadingCases.h"
#include "kit/Gdi.h"
#include "win/hosting/HostingFixture.h"

namespace {

using core::Variant;
using core::VarType;

double Tarih(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  double v = 0;
  EXPECT_TRUE(core::text::TryEncodeDateTime({y, m, d, h, n, s, 0}, v));
  return v;
}

class LoadingTest : public hosting::HostingTest {
 protected:
  int Izgara(std::initializer_list<unsigned> codes, const std::wstring &name = L"G") {
    const int g = Grid(name);
    int i = 0;
    for (unsigned code : codes) {
      EXPECT_EQ(GridSutunEkleW(g, L"S" + std::to_wstring(i), L"F" + std::to_wstring(i), code), i);
      ++i;
    }
    return g;
  }
  static void DosyadanYukle(int g, const std::string &bytes, const std::wstring &name = L"veri.txt") {
    ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(name), bytes));
    GridDosyadanVeriYukleW(g, sandbox::Path(name));
  }
  static Variant Deger(int g, int r, int c) { return Data(g).GetValue(r, c); }
  static void Ciz(int g) {  // the loaded data paints
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, 600, 360);
    HGDIOBJ old = SelectObject(dc, bmp);
    View(g).PaintTo(dc, 600, 360);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  }
};

const char *const kOrnek =
    "1\t6\t3\t36\t26\t25\r\n"
    "  abc  \t1.234,56\t 42 \t31.12.2024 13:45:10\t12,5\t2147483648\r\n"
    "   \t   \t \t \t\t\r\n"
    "x\tabc\t12.0\t2024-12-31\t\t-7\r\n";

TEST_F(LoadingTest, MemoryValuesByTypeCode) {
  const int g = Izgara({1, 6, 3, 36, 26, 25});
  GridHafizadanVeriYukleW(g, kOrnek);
  ASSERT_EQ(Data(g).RecordCount(), 3);
  EXPECT_EQ(Deger(g, 0, 0), Variant::Str(L"abc"));
  EXPECT_EQ(Deger(g, 0, 1), Variant::Dbl(1234.56));
  EXPECT_EQ(Deger(g, 0, 2), Variant::Int(42));
  EXPECT_EQ(Deger(g, 0, 3), Variant::Date(Tarih(2024, 12, 31, 13, 45, 10)));
  EXPECT_EQ(Deger(g, 0, 4), Variant::Int(13));  // 12.5 handed to an integer column
  EXPECT_EQ(Deger(g, 0, 5), Variant::Int(0));   // above the 32-bit range
  // A line of blanks is a record: every field counts as empty.
  EXPECT_EQ(Deger(g, 1, 0).AsText(), L"");
  EXPECT_EQ(Deger(g, 1, 1), Variant::Dbl(0));
  EXPECT_EQ(Deger(g, 1, 2), Variant::Int(0));
  EXPECT_TRUE(Deger(g, 1, 3).IsEmpty());
  EXPECT_EQ(Deger(g, 1, 4), Variant::Int(0));
  EXPECT_EQ(Deger(g, 2, 1), Variant::Dbl(0));
  EXPECT_EQ(Deger(g, 2, 2), Variant::Int(0));  // "12.0" is no integer
  EXPECT_TRUE(Deger(g, 2, 3).IsEmpty());        // not the date rule's form
  EXPECT_EQ(Deger(g, 2, 5), Variant::Int(-7));
  EXPECT_FALSE(Data(g).IsUpdating());
}

TEST_F(LoadingTest, TheFileLoaderHandsDatesOverAsText) {
  const int g = Izgara({1, 6, 3, 36, 26, 25});
  DosyadanYukle(g, kOrnek);
  ASSERT_EQ(Data(g).RecordCount(), 3);
  EXPECT_EQ(Deger(g, 0, 1), Variant::Dbl(1234.56));
  // The date-time column turns the texts into dates by its own reading, which knows more forms.
  EXPECT_EQ(Deger(g, 0, 3), Variant::Date(Tarih(2024, 12, 31, 13, 45, 10)));
  EXPECT_EQ(Deger(g, 2, 3), Variant::Date(Tarih(2024, 12, 31)));

  const int t = Izgara({1}, L"T");  // into a text column the text stays as it was
  DosyadanYukle(t, "36\r\n 31.12.2024 \r\n");
  EXPECT_EQ(Deger(t, 0, 0), Variant::Str(L"31.12.2024"));
  GridHafizadanVeriYukleW(t, "36\r\n 31.12.2024 \r\n");
  EXPECT_EQ(Deger(t, 0, 0).AsText(), L"31.12.2024");  // a date shown as text
}

TEST_F(LoadingTest, TheTypeCodeDecidesTheClassWhateverTheColumn) {
  // Text columns show what the loader handed over: the class of each field is visible in its text.
  const int g = Izgara({1, 1, 1, 1, 1, 1, 1, 1, 1});
  GridHafizadanVeriYukleW(g, "3\t6\t26\t36\t1\tx\t3 \t-5\r\n"
                             " 12abc \t1.234,56\t12,5\t31.12.2024\t 7 \t1,5\t7\t7\t9");
  // Numbers become text with the user's decimal separator.
  const std::wstring ayirici(1, Data(g).Locale().DecimalSeparator);
  const std::wstring beklenen[] = {L"0", L"1234" + ayirici + L"56", L"12" + ayirici + L"5", L"31.12.2024", L"7",
                                   L"1,5", L"7", L"7", L"9"};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(Deger(g, 0, c).AsText(), beklenen[c]) << c;
}

TEST_F(LoadingTest, EveryExampleOfTheDecimalAndDateRules) {
  const int g = Izgara({6, 36});
  GridHafizadanVeriYukleW(g,
                          "6\t36\r\n"
                          "1.234,56\t31.12.2024\r\n"
                          "1234.56\t31.12.2024 13:45:10\r\n"
                          "1234,56\t2024-12-31\r\n"
                          "1.234\t31/12/2024\r\n"
                          "1,234.56\t\r\n"
                          "1,234,567.89\t32.12.2024\r\n"
                          "-7,5\t1.2.2024\r\n"
                          "abc\t1.2.2024 7:05\r\n");
  const double sayilar[] = {1234.56, 1234.56, 1234.56, 1.234, 1.23456, 0.0, -7.5, 0.0};
  const std::vector<Variant> tarihler = {Variant::Date(Tarih(2024, 12, 31)),
                                         Variant::Date(Tarih(2024, 12, 31, 13, 45, 10)),
                                         Variant(),
                                         Variant(),
                                         Variant(),
                                         Variant(),
                                         Variant::Date(Tarih(2024, 2, 1)),
                                         Variant::Date(Tarih(2024, 2, 1, 7, 5))};
  ASSERT_EQ(Data(g).RecordCount(), 8);
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(Deger(g, r, 0), Variant::Dbl(sayilar[r])) << r;
    EXPECT_EQ(Deger(g, r, 1), tarihler[static_cast<size_t>(r)]) << r;
  }
}

TEST_F(LoadingTest, ASecondLoadAdjustsTheRecordCountAndOverwritesOnlyTheCellsItWrites) {
  const int g = Izgara({1, 3});
  GridHafizadanVeriYukleW(g, "1\t3\r\na\t1\r\nb\t2\r\nc\t3");
  GridHafizadanVeriYukleW(g, "1\t3\r\nx\r\ny");
  ASSERT_EQ(Data(g).RecordCount(), 2);
  EXPECT_EQ(Deger(g, 0, 0), Variant::Str(L"x"));
  EXPECT_EQ(Deger(g, 0, 1), Variant::Int(1));
  EXPECT_EQ(Deger(g, 1, 0), Variant::Str(L"y"));
  EXPECT_EQ(Deger(g, 1, 1), Variant::Int(2));
  GridHafizadanVeriYukleW(g, "1\t3\r\nz\t9\r\n\r\nw");
  ASSERT_EQ(Data(g).RecordCount(), 3);
  EXPECT_EQ(Deger(g, 1, 0), Variant::Str(L"y"));  // a blank line writes nothing
  EXPECT_TRUE(Deger(g, 2, 1).IsEmpty());
}

TEST_F(LoadingTest, BadAndOddTextsGiveTheirRecordCountsAndPaint) {
  for (const loadcases::Durum &d : loadcases::Durumlar()) {
    for (bool dosya : {false, true}) {
      const int g = Grid(L"G");
      for (unsigned code : loadcases::kKodlar) GridSutunEkleW(g, L"S", L"", code);
      GridHafizadanVeriYukleW(g, loadcases::kOncekiVeri);
      if (dosya)
        DosyadanYukle(g, d.metin);
      else
        GridHafizadanVeriYukleW(g, d.metin.c_str());
      const int beklenen = dosya ? d.dosyaKayit : d.hafizaKayit;
      if (beklenen != loadcases::kHerhangi) EXPECT_EQ(Data(g).RecordCount(), beklenen) << d.ad << (dosya ? " (dosya)" : "");
      EXPECT_FALSE(Data(g).IsUpdating()) << d.ad;
      Ciz(g);
      GridSil(g);
    }
  }
}

TEST_F(LoadingTest, FilesAreDecodedByTheirByteOrderMarkElseInTheAnsiCodePage) {
  const std::wstring turkce = L"\u00e7\u011f\u0131\u0130\u015f\u00f6\u00fc";
  struct {
    const char *ad;
    std::string bytes;
  } cases[] = {
      {"ANSI 1254", "1\r\n\xE7\xF0\xFD\xDD\xFE\xF6\xFC\r\n"},
      {"UTF-8 BOM", "\xEF\xBB\xBF" "1\r\n\xC3\xA7\xC4\x9F\xC4\xB1\xC4\xB0\xC5\x9F\xC3\xB6\xC3\xBC\r\n"},
      {"UTF-16 LE", loadcases::Utf16(u"1\r\n\u00e7\u011f\u0131\u0130\u015f\u00f6\u00fc\r\n", false, true)},
      {"UTF-16 BE", loadcases::Utf16(u"1\r\n\u00e7\u011f\u0131\u0130\u015f\u00f6\u00fc\r\n", true, true)},
  };
  const int g = Izgara({1});
  for (auto &c : cases) {
    DosyadanYukle(g, c.bytes);
    EXPECT_EQ(Deger(g, 0, 0), Variant::Str(turkce)) << c.ad;
  }
  GridHafizadanVeriYukleW(g, "1\r\n\xE7\xF0\xFD\xDD\xFE\xF6\xFC");
  EXPECT_EQ(Deger(g, 0, 0), Variant::Str(turkce));
}

TEST_F(LoadingTest, ARelativeFileNameIsLookedUpInTheCurrentFolder) {
  const int g = Izgara({1});
  ASSERT_TRUE(CreateDirectoryW(sandbox::Path(L"alt").c_str(), nullptr));
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(L"alt\\veri.txt"), "1\r\nalt klasor"));
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(L"veri.txt"), "1\r\nprogram klasoru"));
  wchar_t previous[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, previous);
  SetCurrentDirectoryW(sandbox::Path(L"alt").c_str());
  GridDosyadanVeriYukleW(g, L"veri.txt");
  SetCurrentDirectoryW(previous);
  EXPECT_EQ(Deger(g, 0, 0), Variant::Str(L"alt klasor"));
}

TEST_F(LoadingTest, GuardsReturnWithoutChangingAnything) {
  const int g = Izgara({1});
  GridHafizadanVeriYukleW(g, "1\r\na");
  const int bos = Grid(L"Bos");  // no columns
  GridHafizadanVeriYukleW(bos, "1\r\na");
  EXPECT_EQ(Data(bos).RecordCount(), 0);
  for (int index : {-1, 2, 99}) {
    GridHafizadanVeriYukleW(index, "1\r\nb");
    GridDosyadanVeriYukleW(index, sandbox::Path(L"veri.txt"));
  }
  GridHafizadanVeriYukleW(g, nullptr);
  GridHafizadanVeriYukleW(g, "");
  GridDosyadanVeriYukleW(g, sandbox::Path(L"yok.txt"));
  GridDosyadanVeriYukleW(g, L"");
  CreateDirectoryW(sandbox::Path(L"klasor").c_str(), nullptr);
  GridDosyadanVeriYukleW(g, sandbox::Path(L"klasor"));
  ASSERT_EQ(Data(g).RecordCount(), 1);
  EXPECT_EQ(Deger(g, 0, 0), Variant::Str(L"a"));
}

TEST_F(LoadingTest, AFileThatCannotBeReadRaisesAndChangesNothing) {
  const int g = Izgara({1});
  GridHafizadanVeriYukleW(g, "1\r\na\r\nb");
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(L"kilitli.txt"), "1\r\nx"));
  HANDLE lock = CreateFileW(sandbox::Path(L"kilitli.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_THROW(GridDosyadanVeriYukleW(g, sandbox::Path(L"kilitli.txt")), core::Exception);
  CloseHandle(lock);
  EXPECT_FALSE(Data(g).IsUpdating());
  EXPECT_EQ(Data(g).RecordCount(), 2);
  GridDosyadanVeriYukleW(g, sandbox::Path(L"kilitli.txt"));
  EXPECT_EQ(Data(g).RecordCount(), 1);
}

TEST_F(LoadingTest, CaptionsAreRestoredAfterALoadWithADataLineOnly) {
  AyarDosyasi("[G_Captions]\r\ncol_f0=Kay\xC4\xB1tl\xC4\xB1\r\nCol_F1=\r\n\r\n"
              "[DefaultGridSettings_Captions]\r\nCol_F0=Adsiz\r\n");
  const int g = Izgara({1, 1});
  GridHafizadanVeriYukleW(g, "1\t1\r\n\r\n  ");
  EXPECT_EQ(Column(g, 0).Caption(), L"S0");
  GridHafizadanVeriYukleW(g, "1\t1\r\na\tb");
  EXPECT_EQ(Column(g, 0).Caption(), L"Kay\u0131tl\u0131");
  EXPECT_EQ(Column(g, 1).Caption(), L"S1");  // an empty stored caption changes nothing

  const int adsiz = Izgara({1}, L"");
  DosyadanYukle(adsiz, "1\r\na");
  EXPECT_EQ(Column(adsiz, 0).Caption(), L"Adsiz");
}

TEST_F(LoadingTest, AnErrorOfTheLayoutRestoreComesAfterTheDataIsWrittenAndTheUpdateEnded) {
  AyarDosyasi("[G_Captions]\r\nCol_F0=Yeni\r\n");
  const int g = Izgara({1});
  HANDLE lock = CreateFileW(sandbox::Path(L"Velmora_Ayarlari.ini").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                            nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_THROW(GridHafizadanVeriYukleW(g, "1\r\na\r\nb"), core::Exception);
  CloseHandle(lock);
  EXPECT_FALSE(Data(g).IsUpdating());
  ASSERT_EQ(Data(g).RecordCount(), 2);
  EXPECT_EQ(Deger(g, 1, 0), Variant::Str(L"b"));
  EXPECT_EQ(Column(g, 0).Caption(), L"S0");
}

}  // namespace
