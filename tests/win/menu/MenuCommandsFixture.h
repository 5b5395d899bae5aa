// Grids made the way the exports make them, each with the radial menu its creation builds, and the
// helpers the menu's tests share: a right-click on a grid, the shown menu's items, the log.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "commands/PopupMenu.h"
#include "win/hosting/HostingFixture.h"

namespace menutest {

class MenuCommandsTest : public hosting::HostingTest {
 public:
  void TearDown() override;

  // A grid in a host window of its own (so that it can be destroyed alone); returns its index.
  int GridInOwnWindow(const std::wstring &name);
  // Such a grid with a date-time, a text and an integer column (type codes 36, 1 and 3).
  int GridWithColumns(const std::wstring &name);
  // A right-click in the middle of the grid, as the system reports it to the grid's site.
  static void RightClick(int grid);
  // Pops the menu on the grid and clicks the items with these captions in turn (a sub-item, then a
  // button of its ring); fails the test when the menu or an item is missing.
  static void ClickMenu(int grid, std::initializer_list<const wchar_t *> captions);
  // The messages of the log, in order.
  static std::vector<std::wstring> LogMessages();
  // The bytes of the settings file beside the program ("" when there is none).
  static std::string SettingsBytes();

  std::vector<HWND> ownWindows_;
};

}  // namespace menutest
