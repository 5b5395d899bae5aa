// The Excel commands as a user reaches them, through the grid's radial menu: a host that destroys or
// replaces grids while the save dialog is open, and errors of any class on the way. The dialogs are
// scripted; the host's work runs inside the save dialog, as a host's timer or posted message would.
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>

#include "win/export/ExportFixture.h"
#include "win/lifecycle/SameAddress.h"
#include "win/menu/MenuCommandsFixture.h"

namespace exporttest {
namespace {

constexpr const wchar_t *kDetayli = L"Excel'e Detayl\u0131 Aktar";
constexpr const wchar_t *kAktar = L"Excel'e Aktar";

class HostDialogs : public sandbox::ScriptedDialogs {
 public:
  std::function<void()> whileSaveOpen;  // what the host does while the save dialog is open (once)
  bool messagesFail = false;            // a message box cannot be shown (no memory left)

  bool SaveDialog(const std::wstring &title, const std::wstring &filter, const std::wstring &defaultExt,
                  std::wstring &fileName) override {
    if (auto act = std::exchange(whileSaveOpen, nullptr)) act();
    return ScriptedDialogs::SaveDialog(title, filter, defaultExt, fileName);
  }
  void ShowMessage(const std::wstring &text) override {
    ScriptedDialogs::ShowMessage(text);
    if (messagesFail) throw std::bad_alloc();
  }
};

class MenuExport : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    ExcelFabrikasiAyarla([this] {
      ++starts;
      if (startFails) startFails();
      return YerlesikExcelOlustur();
    });
  }
  void TearDown() override {
    if (RadyalMenu) RadyalMenu->CloseUp();
    ExportTest::TearDown();
    if (other) DestroyWindow(other);
  }

  static void Click(int grid, const wchar_t *item) { menutest::MenuCommandsTest::ClickMenu(grid, {item}); }
  static bool Written(const wchar_t *name) { return sandbox::FileExists(sandbox::Path(name)); }

  // Destroys the grids of the host window and creates a grid with other rows there at the old grid's
  // address; returns its index, or -1.
  int ReplaceAtSameAddress(const kit::TcxGrid *old) {
    lifecycletest::NextGridAtAddressOf(old);
    GridYokEtW(host_);
    return lifecycletest::GridAtAddress(host_, old, L"Stok", [](int g) {
      EXPECT_EQ(GridSutunEkleW(g, L"Stok Kodu", L"STOK", 1), 0);
      GridHafizadanVeriYukleW(g, "1\r\nBASKA-1\r\nBASKA-2\r\n");
    });
  }

  HWND Other() {
    other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 300, 200, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    return other;
  }


 public:
  int starts = 0;
  std::function<void()> startFails;
  HWND other = nullptr;
  HostDialogs dialogs;
  kit::ScopedDialogs scoped{dialogs};
};

TEST_F(MenuExport, AGridDestroyedWhileTheDialogIsOpenIsNotExported) {
  const int g = SalesGrid();
  UstAltBilgiler[0] = {L"Ba\u015fl\u0131k", L"Alt"};
  for (const wchar_t *item : {kDetayli, kAktar}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(item)));
    ASSERT_EQ(GridListesi->size(), 1u);
    dialogs.saveAnswers = {sandbox::Path(L"rapor.xlsx")};
    dialogs.whileSaveOpen = [&] { GridYokEtW(host_); };
    Click(g, item);
    EXPECT_EQ(dialogs.saves.size(), 1u);
    EXPECT_TRUE(GridListesi->empty());
    EXPECT_FALSE(Written(L"rapor.xlsx"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(starts, 0);
    dialogs.saves.clear();
    ASSERT_EQ(SalesGrid(), 0);
  }
}

TEST_F(MenuExport, AGridReplacedAtTheSameAddressWhileTheDialogIsOpenIsNotExported) {
  const int g = SalesGrid();
  UstAltBilgiler[0] = {L"Ba\u015fl\u0131k", L"Alt"};
  kit::TcxGrid *const old = GridAl(g);
  int replacement = -1;
  dialogs.saveAnswers = {sandbox::Path(L"rapor.xlsx")};
  dialogs.whileSaveOpen = [&] { replacement = ReplaceAtSameAddress(old); };
  Click(g, kDetayli);
  ASSERT_NE(replacement, -1) << "no new grid took the destroyed grid's address";
  EXPECT_FALSE(Written(L"rapor.xlsx"));  // neither the old grid's rows nor the new grid's
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(starts, 0);
}

TEST_F(MenuExport, AnEarlierGridDestroyedWhileTheDialogIsOpenMovesTheTextsToTheNewIndex) {
  ASSERT_EQ(GridOlusturW(Other(), L"Ilk", 0, 0, 300, 200), 0);
  const int g = SalesGrid();
  ASSERT_EQ(g, 1);
  UstAltBilgiler[0] = {L"S\u0131f\u0131r", L""};
  UstAltBilgiler[1] = {L"Bir", L""};
  dialogs.saveAnswers = {sandbox::Path(L"kayma.xlsx")};
  dialogs.whileSaveOpen = [&] { GridYokEtW(other); };  // the sales grid becomes index 0
  Click(g, kDetayli);
  const core::xlsx::Sheet s = ReadBack(L"kayma.xlsx");
  EXPECT_EQ(CellValue(s, 0, 0), L"S\u0131f\u0131r");
  EXPECT_EQ(CellValue(s, 2, 0), L"Cari");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MenuExport, AnErrorOfAnyClassIsShownAndTheHostGoesOn) {
  struct Case {
    const char *what;
    std::function<void(MenuExport &)> arrange;
    std::vector<std::wstring> messages;
    bool written;
  };
  const std::wstring ustAlt = L"Excel \u00fcst/alt bilgi eklenirken hata olu\u015ftu: ";
  const Case cases[] = {
      {"no memory when Excel starts", [](MenuExport &t) { t.startFails = [] { throw std::bad_alloc(); }; },
       {ustAlt + L"Out of memory"}, true},
      {"a standard error when Excel starts", [](MenuExport &t) { t.startFails = [] { throw std::runtime_error("disk"); }; },
       {ustAlt + L"disk"}, true},
      {"no memory for the save dialog",
       [](MenuExport &t) { t.dialogs.whileSaveOpen = [] { throw std::bad_alloc(); }; }, {}, false},
      {"no memory for the message boxes either",
       [](MenuExport &t) {
         t.startFails = [] { throw std::bad_alloc(); };
         t.dialogs.messagesFail = true;
       },
       {ustAlt + L"Out of memory", L"Dosya kaydedilirken hata olu\u015ftu: Out of memory"}, true},
  };
  const int g = SalesGrid();
  UstAltBilgiler[0] = {L"Ba\u015fl\u0131k", L""};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    startFails = nullptr;
    dialogs.messagesFail = false;
    dialogs.messages.clear();
    DeleteFileW(sandbox::Path(L"rapor.xlsx").c_str());
    dialogs.saveAnswers = {sandbox::Path(L"rapor.xlsx")};
    c.arrange(*this);
    Click(g, kDetayli);
    EXPECT_EQ(dialogs.messages, c.messages);
    EXPECT_EQ(Written(L"rapor.xlsx"), c.written);
    ASSERT_NE(RadyalMenu, nullptr);
    EXPECT_FALSE(RadyalMenu->Showing());
  }
  // The menu and the commands go on working.
  startFails = nullptr;
  dialogs.messagesFail = false;
  dialogs.messages.clear();
  dialogs.saveAnswers = {sandbox::Path(L"sonra.xlsx")};
  Click(g, kAktar);
  EXPECT_TRUE(Written(L"sonra.xlsx"));
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace exporttest
