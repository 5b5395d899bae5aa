// The bar items of a popup menu: buttons (plain or check buttons) and sub-items that open a ring of
// buttons of their own. Items belong to their bar manager; a click runs the item's OnClick with the
// item as sender.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace kit {

class TdxBarItem;
using TNotifyEvent = std::function<void(TdxBarItem *Sender)>;

class TdxBarItem {
 public:
  virtual ~TdxBarItem() = default;
  std::wstring Caption;
  int ImageIndex = -1;
  TNotifyEvent OnClick;
  // Runs OnClick with this item as sender (nothing when unset). The handler may free the item: the
  // call runs on a copy of OnClick and touches nothing of the item after it.
  virtual void Click() {
    if (!OnClick) return;
    TNotifyEvent handler = OnClick;
    handler(this);
  }
};

enum TdxBarButtonStyle { bsDefault, bsChecked };

class TdxBarButton : public TdxBarItem {
 public:
  TdxBarButtonStyle ButtonStyle = bsDefault;
  bool Down = false;  // a check button's state; ignored for bsDefault
  // A check button changes its Down state first, then runs OnClick.
  void Click() override {
    if (ButtonStyle == bsChecked) Down = !Down;
    TdxBarItem::Click();
  }
};

class TdxBarSubItem : public TdxBarItem {
 public:
  std::vector<TdxBarItem *> ItemLinks;  // not owned: items belong to the bar manager
};

}  // namespace kit
