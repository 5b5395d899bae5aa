#include "win/menu/MenuCommandsFixture.h"

#include "grid/GridSutunlari.h"
#include "support/FolderFiles.h"

namespace menutest {

void MenuCommandsTest::TearDown() {
  if (RadyalMenu) RadyalMenu->CloseUp();
  HostingTest::TearDown();
  for (HWND h : ownWindows_) DestroyWindow(h);
}

int MenuCommandsTest::GridInOwnWindow(const std::wstring &name) {
  HWND h = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 400, 300, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  ownWindows_.push_back(h);
  ShowWindow(h, SW_SHOWNOACTIVATE);
  return GridOlusturW(h, name, 0, 0, 400, 300);
}

int MenuCommandsTest::GridWithColumns(const std::wstring &name) {
  const int g = GridInOwnWindow(name);
  GridSutunEkleW(g, L"Tarih", L"TARIH", 36);
  GridSutunEkleW(g, L"Ad", L"AD", 1);
  GridSutunEkleW(g, L"Adet", L"ADET", 3);
  return g;
}

void MenuCommandsTest::RightClick(int grid) {
  HWND site = GridAl(grid)->SiteHandle();
  RECT r;
  GetClientRect(site, &r);
  POINT p{r.right / 2, r.bottom / 2};
  ClientToScreen(site, &p);
  SendMessageW(site, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(site), MAKELPARAM(p.x, p.y));
}

void MenuCommandsTest::ClickMenu(int grid, std::initializer_list<const wchar_t *> captions) {
  RightClick(grid);
  ASSERT_NE(RadyalMenu, nullptr);
  ASSERT_TRUE(RadyalMenu->Showing());
  for (const wchar_t *caption : captions) ASSERT_TRUE(RadyalMenu->ClickItem(caption)) << "no item " << caption;
}

std::vector<std::wstring> MenuCommandsTest::LogMessages() {
  std::vector<std::wstring> out;
  for (const auto &entry : sandbox::Section(sandbox::Path(L"Velmora_Log.txt"), L"BILGI")) out.push_back(entry.second);
  return out;
}

std::string MenuCommandsTest::SettingsBytes() {
  const std::wstring path = sandbox::Path(L"Velmora_Ayarlari.ini");
  return sandbox::FileExists(path) ? sandbox::ReadFileBytes(path) : std::string();
}

}  // namespace menutest
