#include "kit/menu/BarManager.h"

namespace kit {

TdxBarItem *TdxBarManager::Items(int index) const {
  if (index < 0 || index >= ItemCount()) return nullptr;
  return items_[static_cast<size_t>(index)].get();
}

}  // namespace kit
