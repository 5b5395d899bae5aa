// A radial menu with its own bar manager: three buttons (the second a check button that is down) and
// a sub-item with two buttons of its own. Every click is recorded as the caption of its sender.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/menu/BarManager.h"
#include "kit/menu/RadialMenu.h"

namespace menutest {

class RadialMenuTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Pops the menu at the middle of the primary monitor and returns that point.
  POINT PopupAtMiddle();
  // The window's middle in screen coordinates.
  POINT WindowMiddle() const;
  // Sends a message to the menu window with a point given in screen coordinates.
  void SendAt(UINT msg, WPARAM wp, POINT screen);

  std::unique_ptr<kit::TdxBarManager> manager;
  std::unique_ptr<kit::TdxRibbonRadialMenu> menu;
  kit::TdxBarButton *save = nullptr, *check = nullptr, *reset = nullptr, *one = nullptr, *two = nullptr;
  kit::TdxBarSubItem *sub = nullptr;
  std::vector<std::wstring> clicks;
};

}  // namespace menutest
