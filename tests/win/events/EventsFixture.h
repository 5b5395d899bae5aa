// A grid made by the library's own grid creation (so the handlers are bound as for a host) in a test
// host window, with columns named as column set-up names them and records set straight into the
// view's data controller; a settings file in the test's folder when a test writes one.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Variant.h"
#include "kit/grid/Grid.h"
#include "win/kit/GridFixture.h"

namespace eventstest {

// Writes the settings file "Velmora_Ayarlari.ini" beside the test program: UTF-8 with a byte-order
// mark, the lines given joined by CR LF.
void WriteSettingsFile(std::initializer_list<const char *> utf8Lines);

// Holds Ctrl down in this thread's key state (what GetKeyState reads) while it lives.
class CtrlHeld {
 public:
  CtrlHeld() { Set(0x80); }
  ~CtrlHeld() { Set(0); }
  CtrlHeld(const CtrlHeld &) = delete;
  CtrlHeld &operator=(const CtrlHeld &) = delete;

 private:
  static void Set(BYTE state);
};

class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the grid (index 0) in the host window, reading the settings file when one was written.
  void CreateGrid(const std::wstring &name = L"Olaylar");
  // A column named "Col_" + field name, with the caption and value type given.
  kit::TcxGridColumn *AddColumn(const std::wstring &fieldName, const std::wstring &caption,
                                kit::TcxValueTypeClass type = kit::TcxStringValueType);
  // Replaces the records: one row of values per record, in column order.
  void Load(const std::vector<std::vector<core::Variant>> &rows);

  const kit::GridLayout &Layout() { return grid->Site().Layout(); }
  RECT CellRect(int row, const kit::TcxGridColumn *column);
  POINT CellCenter(int row, const kit::TcxGridColumn *column);
  POINT HeaderCenter(const kit::TcxGridColumn *column);
  // Paints the site's client area as the site paints itself.
  std::unique_ptr<gridtest::Picture> Paint();

  // Mouse messages to the site window, as the system sends them for a click and a double-click.
  void Click(POINT site, WPARAM keys = 0);
  void DoubleClick(POINT site, WPARAM keys = 0);
  // A click on the column's header, with Ctrl held (key state and message flags) when asked.
  void HeaderClick(kit::TcxGridColumn *column, bool ctrl);

  HWND host = nullptr;
  kit::TcxGrid *grid = nullptr;
  kit::TcxGridTableView *view = nullptr;
  static constexpr int kWidth = 600, kHeight = 480;
};

}  // namespace eventstest
