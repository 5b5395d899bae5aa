// The menu commands that change the settings file: saving a grid's layout, resetting the file to the
// built-in defaults, and switching the date grouping of all grids.
#include <gtest/gtest.h>

#include <functional>

#include "commands/AyarKomutlari.h"
#include "grid/GridOlaylari.h"
#include "grid/GridSutunlari.h"
#include "kit/Kit.h"
#include "support/FolderFiles.h"
#include "win/events/RealInput.h"
#include "win/menu/MenuCommandsFixture.h"

namespace {

using kit::TcxDataDateTimeGrouping;
using menutest::MenuCommandsTest;

const wchar_t *const kKaydet = L"Tablo Ayarlar\u0131n\u0131 Kaydet";
const wchar_t *const kSifirla = L"Ayarlar\u0131 S\u0131f\u0131rla";
const wchar_t *const kTarih = L"Tarih Gruplama";
const std::wstring kKaydedildi = L"Grid ayarlar\u0131 ba\u015far\u0131yla kaydedildi.";
const std::wstring kHedefYok = L"HATA: Kaydedilecek hedef cxGrid tespit edilemedi!";
const std::wstring kDisaAktarilamadi = L"Kaynak d\u0131\u015fa aktar\u0131lamad\u0131! Hata: ";

std::string DefaultSettings() {
  HRSRC r = FindResourceW(kit::Module(), L"Velmora_Ayarlar", MAKEINTRESOURCEW(10));
  if (!r) return {};
  return std::string(static_cast<const char *>(LockResource(LoadResource(kit::Module(), r))),
                     SizeofResource(kit::Module(), r));
}

// One case moves the keyboard focus of the shared display: these tests run beside the real-input
// ones, one at a time (see tests/win/CMakeLists.txt).
class SettingsCommands : public MenuCommandsTest {
 public:
  // Held for the whole test, the lock keeps the focus change made in one case from overlapping the
  // real-input tests.
  realinput::InputLock inputLock_;
  // Collects the date-time grouping of every column of grid g in column order, so a whole grid can
  // be checked in one expectation.
  static std::vector<TcxDataDateTimeGrouping> Groupings(int g) {
    std::vector<TcxDataDateTimeGrouping> out;
    for (int i = 0; i < View(g).ColumnCount(); ++i) out.push_back(View(g).Columns(i)->DateTimeGrouping());
    return out;
  }
  // Puts one grouping on every column, so a case starts from a known state and any later change
  // shows.
  static void SetAll(int g, TcxDataDateTimeGrouping grouping) {
    for (int i = 0; i < View(g).ColumnCount(); ++i) View(g).Columns(i)->SetDateTimeGrouping(grouping);
  }
};

TEST_F(SettingsCommands, SavingTheLayoutLogsItsOutcomeAndTouchesTheFileOnlyForATarget) {
  // Each case runs through the same command; log is the exact list of expected log entries and
  // written says whether grid A's section must appear in the file.
  struct Case {
    const char *what;
    std::function<void(SettingsCommands &)> arrange;
    std::vector<std::wstring> log;
    bool written;
  };
  const Case cases[] = {
      {"no active grid, no focus, two grids",
       [](SettingsCommands &t) {
         t.GridInOwnWindow(L"A");
         t.GridInOwnWindow(L"B");
         // With two grids, no active grid and no focus, the command has no single target, so it
         // logs kHedefYok and leaves the file alone.
         AktifGrid = nullptr;
       },
       {kHedefYok},
       false},
      {"no grid list", [](SettingsCommands &) { AktifGrid = nullptr; }, {kHedefYok}, false},
      {"the active grid was destroyed",
       [](SettingsCommands &t) {
         t.GridInOwnWindow(L"A");
         t.GridInOwnWindow(L"B");
         AktifGrid = GridAl(0);
         // AktifGrid still points at the grid whose window is destroyed here; the expected log is
         // empty and the file must stay as it was.
         GridYokEtW(GridAl(0)->ParentWindow());
       },
       {},
       false},
      {"no active grid, one grid",
       [](SettingsCommands &t) {
         t.GridInOwnWindow(L"A");
         AktifGrid = nullptr;
       },
       {kKaydedildi},
       true},
      {"no active grid, the focus in the second grid",
       [](SettingsCommands &t) {
         t.GridInOwnWindow(L"Z");
         t.GridInOwnWindow(L"A");
         AktifGrid = nullptr;
         // The focus in the second grid's site makes that grid the target even though Z was
         // created first, so the saved section must be A's.
         SetFocus(GridAl(1)->SiteHandle());
       },
       {kKaydedildi},
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Deleting the log first makes LogMessages return only this case's entries.
    DeleteFileW(sandbox::Path(L"Velmora_Log.txt").c_str());
    // A known file is written so before can show, byte for byte, that a case left it untouched.
    AyarDosyasi("[GenelAyarlar]\r\nOndalikBasamak=2\r\n");
    const std::string before = SettingsBytes();
    c.arrange(*this);
    TGridEvents olaylar;
    olaylar.TabloAyarlariniKaydetClick(nullptr);
    EXPECT_EQ(LogMessages(), c.log);
    // Only grid A's section header is looked for, not the saved layout itself.
    if (c.written) EXPECT_NE(SettingsBytes().find("[A: TcxGridTableView]"), std::string::npos);
    else EXPECT_EQ(SettingsBytes(), before);
    // AktifGrid and the grids are global, so both are cleared before the next case.
    TumGirileriYokEtW();
    AktifGrid = nullptr;
  }
}

TEST_F(SettingsCommands, ResettingWritesTheBuiltInDefaultsWholeAndLogsNothing) {
  const std::string defaults = DefaultSettings();
  // The built-in defaults must begin with these three bytes; the later whole-file comparison then
  // also covers them.
  ASSERT_EQ(defaults.rfind("\xEF\xBB\xBF", 0), 0u);
  // The padding makes the old file longer than the defaults, so an equal result shows the file was
  // replaced whole, with no leftover tail.
  AyarDosyasi("[GenelAyarlar]\r\nOndalikBasamak=4\r\n" + std::string(defaults.size(), 'x'));  // longer than them
  const int g = GridWithColumns(L"Stok");
  // A copy is taken because the pointer's target is compared after the reset.
  const core::GridAyarlari entry = *GridAyarlariniBul(L"Stok");
  ClickMenu(g, {kSifirla});
  EXPECT_EQ(SettingsBytes(), defaults);
  EXPECT_TRUE(LogMessages().empty());
  EXPECT_EQ(*GridAyarlariniBul(L"Stok"), entry);  // the open grids keep their settings
  // No file with .tmp in its name may be left in the folder after the reset.
  for (const std::wstring &name : sandbox::FolderNames()) EXPECT_EQ(name.find(L".tmp"), std::wstring::npos) << name;
}

TEST_F(SettingsCommands, ResettingAReadOnlyFileLogsTheErrorAndKeepsTheOldContent) {
  AyarDosyasi("[GenelAyarlar]\r\nOndalikBasamak=4\r\n");
  const std::string before = SettingsBytes();
  const std::wstring path = sandbox::Path(L"Velmora_Ayarlari.ini");
  // The read-only attribute makes the reset's write fail.
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  TGridEvents olaylar;
  olaylar.AyarlariSifirlaClick(nullptr);
  // The attribute is cleared before any assertion, so an early ASSERT failure can't leave the file
  // read-only.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  const std::vector<std::wstring> log = LogMessages();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind(kDisaAktarilamadi, 0), 0u) << log[0].c_str();
  // The entry must carry error text after the fixed prefix.
  EXPECT_GT(log[0].size(), kDisaAktarilamadi.size());
  EXPECT_EQ(SettingsBytes(), before);
}

TEST_F(SettingsCommands, AfterAResetANewGridGetsItsDefaultSettings) {
  // The file holds a different value for this grid, so the checks below show that the reset
  // replaced it.
  AyarDosyasi("[CariHr_Q_Ayarlar]\r\nToplanacakSutunlar=BASKA\r\n");
  TGridEvents olaylar;
  olaylar.AyarlariSifirlaClick(nullptr);
  // The grid is created only after the reset, so its entry comes from the reset file.
  GridInOwnWindow(L"CariHr_Q");
  const core::GridAyarlari *entry = GridAyarlariniBul(L"CariHr_Q");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->ToplanacakSutunlar, (std::set<std::wstring>{L"KPB_ATUT", L"KPB_BTUT"}));
  EXPECT_EQ(entry->SayilacakSutunlar, std::set<std::wstring>{L"EVRAK_NO"});
  EXPECT_EQ(entry->TarihGruplamaTuru, L"G\u00fcn");
}

TEST_F(SettingsCommands, AKindChosenOnOneGridGroupsTheDateColumnsOfAllAndIsStoredForItAndTheFile) {
  // With Ay as the general kind, the first column starts grouped by month, as the ASSERT below
  // checks.
  AyarDosyasi("[GenelAyarlar]\r\nTarihGruplamaTuru=Ay\r\n");
  const int first = GridWithColumns(L"Birinci");
  const int second = GridWithColumns(L"Ikinci");
  const std::vector<TcxDataDateTimeGrouping> untouched = Groupings(first);
  ASSERT_EQ(untouched[0], kit::dtgByMonth);
  // The kind is picked on the first grid only, yet both grids' first columns must change; columns
  // 1 and 2 keep their groupings.
  ClickMenu(first, {kTarih, L"Y\u0131l"});
  for (int g : {first, second}) {
    SCOPED_TRACE(g);
    EXPECT_EQ(Groupings(g), (std::vector<TcxDataDateTimeGrouping>{kit::dtgByYear, untouched[1], untouched[2]}));
  }
  EXPECT_EQ(GridAyarlariniBul(L"Birinci")->TarihGruplamaTuru, L"Y\u0131l");
  // The second grid's stored entry keeps Ay; only the grid the menu was opened on gets the new
  // kind.
  EXPECT_EQ(GridAyarlariniBul(L"Ikinci")->TarihGruplamaTuru, L"Ay");
  EXPECT_NE(SettingsBytes().find("[GenelAyarlar]\r\nTarihGruplamaTuru=Y\xC4\xB1l\r\n"), std::string::npos)
      << SettingsBytes();
  EXPECT_TRUE(LogMessages().empty());
}

TEST_F(SettingsCommands, ADateKindChangesNothingWhenItIsStoredAlreadyOrTheGridHasNoEntry) {
  struct Case {
    const char *what;
    const char *settings;  // null: no file when the grid is created
    std::vector<const wchar_t *> clicks;
  };
  const Case cases[] = {
      {"the same kind", "[GenelAyarlar]\r\nTarihGruplamaTuru=Ay\r\n", {kTarih, L"Ay"}},
      {"no entry", nullptr, {kTarih, L"Y\u0131l"}},
      {"the sub-item itself", "[GenelAyarlar]\r\nTarihGruplamaTuru=Ay\r\n", {kTarih}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The file and the global map are both cleared so the no-entry case truly starts without one.
    DeleteFileW(sandbox::Path(L"Velmora_Ayarlari.ini").c_str());
    GridAyarHaritasi.clear();
    if (c.settings) AyarDosyasi(c.settings);
    const int g = GridWithColumns(L"Stok");
    // Every column gets dtgByDate, which no clicked kind here would set, so any applied change
    // would be seen.
    SetAll(g, kit::dtgByDate);
    const std::string before = SettingsBytes();
    RightClick(g);
    // The clicks go straight to the radial menu opened by the right-click; each caption must be
    // found.
    for (const wchar_t *caption : c.clicks) ASSERT_TRUE(RadyalMenu->ClickItem(caption));
    EXPECT_EQ(Groupings(g), std::vector<TcxDataDateTimeGrouping>(3, kit::dtgByDate));
    EXPECT_EQ(SettingsBytes(), before);
    if (c.settings) EXPECT_EQ(GridAyarlariniBul(L"Stok")->TarihGruplamaTuru, L"Ay");
    else EXPECT_EQ(GridAyarlariniBul(L"Stok"), nullptr);
    TumGirileriYokEtW();
  }
}

TEST_F(SettingsCommands, EachKindSetsItsGroupingOnDateColumnsOnly) {
  struct Case {
    const wchar_t *kind;
    TcxDataDateTimeGrouping date;
  };
  // Kinds are matched exactly: Hafta and lower-case ay both leave the columns as they are.
  const Case cases[] = {
      {L"G\u00fcn", kit::dtgByDate},
      {L"Ay", kit::dtgByMonth},
      {L"Y\u0131l", kit::dtgByYear},
      {L"Hafta", kit::dtgDefault},  // another kind leaves every column as it is
      {L"ay", kit::dtgDefault},
  };
  const int g = GridWithColumns(L"Stok");
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.date));
    // Resetting before each kind keeps one case's grouping from carrying into the next.
    SetAll(g, kit::dtgDefault);
    TarihGruplamaUygula(GridListesi, c.kind);
    EXPECT_EQ(Groupings(g), (std::vector<TcxDataDateTimeGrouping>{c.date, kit::dtgDefault, kit::dtgDefault}));
  }
  // A null list must simply return without touching any grid.
  TarihGruplamaUygula(nullptr, L"Ay");  // no list: nothing to do
}

}  // namespace
