#include "win/events/EventsFixture.h"

#include <optional>
#include <string>

#include "grid/GridTanimlar.h"
#include "support/Sandbox.h"

namespace eventstest {

void WriteSettingsFile(std::initializer_list<const char *> utf8Lines) {
  std::string bytes = "\xEF\xBB\xBF";
  for (const char *line : utf8Lines) bytes += std::string(line) + "\r\n";
  ASSERT_TRUE(sandbox::WriteFileBytes(sandbox::Path(L"Velmora_Ayarlari.ini"), bytes));
}

void CtrlHeld::Set(BYTE state) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = keys[VK_LCONTROL] = state;
  SetKeyboardState(keys);
}

void EventsTest::SetUp() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VelmoraEventsHost";
  wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  RegisterClassW(&wc);  // fails harmlessly when the class exists
  // No caption: Wine would hand the window to the (missing) window manager and wait for it.
  host = CreateWindowExW(0, L"VelmoraEventsHost", L"events", WS_POPUP | WS_CLIPCHILDREN, 30, 30, kWidth, kHeight,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(host, nullptr);
  ShowWindow(host, SW_SHOWNOACTIVATE);
}

void EventsTest::TearDown() {
  TumGirileriYokEtW();
  if (host) DestroyWindow(host);
}

void EventsTest::CreateGrid(const std::wstring &name) {
  ASSERT_EQ(GridOlusturW(host, name, 0, 0, kWidth, kHeight), 0);
  grid = GridAl(0);
  view = grid->ActiveView();
  ASSERT_NE(view, nullptr);
}

kit::TcxGridColumn *EventsTest::AddColumn(const std::wstring &fieldName, const std::wstring &caption,
                                         kit::TcxValueTypeClass type) {
  kit::TcxGridColumn *column = view->CreateColumn();
  column->SetName(L"Col_" + fieldName);
  column->SetCaption(caption);
  column->DataBinding.SetValueTypeClass(type);
  return column;
}

void EventsTest::Load(const std::vector<std::vector<core::Variant>> &rows) {
  core::DataController &data = view->DataController;
  data.BeginUpdate();
  data.SetRecordCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      data.SetValue(static_cast<int>(r), view->Columns(static_cast<int>(c))->ItemIndex(), rows[r][c]);
  data.EndUpdate();
}

RECT EventsTest::CellRect(int row, const kit::TcxGridColumn *column) {
  const kit::LayoutRow *r = Layout().FindRow(row);
  const kit::LayoutColumn *c = Layout().FindColumn(column);
  EXPECT_TRUE(r && c) << "row " << row << " is not shown";
  if (!r || !c) return RECT{};
  return RECT{c->Left, r->Bounds.top, c->Right - 1, r->Bounds.bottom - 1};
}

POINT EventsTest::CellCenter(int row, const kit::TcxGridColumn *column) {
  RECT r = CellRect(row, column);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT EventsTest::HeaderCenter(const kit::TcxGridColumn *column) {
  const kit::LayoutColumn *c = Layout().FindColumn(column);
  EXPECT_TRUE(c);
  if (!c) return POINT{};
  return POINT{(c->Left + c->Right) / 2, (Layout().Header.top + Layout().Header.bottom) / 2};
}

std::unique_ptr<gridtest::Picture> EventsTest::Paint() {
  RECT rc;
  GetClientRect(grid->SiteHandle(), &rc);
  auto picture = std::make_unique<gridtest::Picture>(rc.right, rc.bottom);
  grid->Site().PaintTo(picture->dc(), rc.right, rc.bottom);
  return picture;
}

void EventsTest::Click(POINT pt, WPARAM keys) {
  HWND site = grid->SiteHandle();
  SendMessageW(site, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(pt.x, pt.y));
  SendMessageW(site, WM_LBUTTONUP, keys, MAKELPARAM(pt.x, pt.y));
}

void EventsTest::DoubleClick(POINT pt, WPARAM keys) {
  HWND site = grid->SiteHandle();
  Click(pt, keys);
  SendMessageW(site, WM_LBUTTONDBLCLK, MK_LBUTTON | keys, MAKELPARAM(pt.x, pt.y));
  SendMessageW(site, WM_LBUTTONUP, keys, MAKELPARAM(pt.x, pt.y));
}

void EventsTest::HeaderClick(kit::TcxGridColumn *column, bool ctrl) {
  std::optional<CtrlHeld> held;
  if (ctrl) held.emplace();
  Click(HeaderCenter(column), ctrl ? MK_CONTROL : 0);
}

}  // namespace eventstest
