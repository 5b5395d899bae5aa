#include "win/menu/RadialMenuFixture.h"

namespace menutest {

void RadialMenuTest::SetUp() {
  manager = std::make_unique<kit::TdxBarManager>();
  menu = std::make_unique<kit::TdxRibbonRadialMenu>();
  menu->BarManager = manager.get();
  auto record = [this](kit::TdxBarItem *sender) { clicks.push_back(sender->Caption); };
  auto button = [&](const wchar_t *caption, std::vector<kit::TdxBarItem *> &links) {
    kit::TdxBarButton *b = manager->AddButton();
    b->Caption = caption;
    b->OnClick = record;
    links.push_back(b);
    return b;
  };
  save = button(L"Kaydet", menu->ItemLinks);
  check = button(L"Se\u00e7ili", menu->ItemLinks);
  check->ButtonStyle = kit::bsChecked;
  check->Down = true;
  sub = manager->AddSubItem();
  sub->Caption = L"Alt";
  sub->OnClick = record;
  menu->ItemLinks.push_back(sub);
  reset = button(L"S\u0131f\u0131rla", menu->ItemLinks);
  one = button(L"Bir", sub->ItemLinks);
  two = button(L"\u0130ki", sub->ItemLinks);
}

void RadialMenuTest::TearDown() {
  menu.reset();
  manager.reset();
}

POINT RadialMenuTest::PopupAtMiddle() {
  POINT at{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
  menu->Popup(at.x, at.y);
  return at;
}

POINT RadialMenuTest::WindowMiddle() const {
  RECT r;
  GetWindowRect(menu->Handle(), &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void RadialMenuTest::SendAt(UINT msg, WPARAM wp, POINT screen) {
  ScreenToClient(menu->Handle(), &screen);
  SendMessageW(menu->Handle(), msg, wp, MAKELPARAM(static_cast<short>(screen.x), static_cast<short>(screen.y)));
}

}  // namespace menutest
