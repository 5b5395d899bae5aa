// TdxBarManager: owns the bar items of a menu and tells them which image list their ImageIndex
// refers to. Items are created through it and freed with it.
#pragma once
#include <memory>
#include <vector>

#include "kit/menu/BarItems.h"

namespace kit {

class TcxImageList;

struct TdxBarManagerImageOptions {
  TcxImageList *Images = nullptr;  // not owned; must outlive the items that show its pictures
};

class TdxBarManager {
 public:
  TdxBarManager() = default;
  TdxBarManager(const TdxBarManager &) = delete;
  TdxBarManager &operator=(const TdxBarManager &) = delete;

  TdxBarManagerImageOptions ImageOptions;

  // A new item owned by the manager.
  TdxBarButton *AddButton() { return Add<TdxBarButton>(); }
  TdxBarSubItem *AddSubItem() { return Add<TdxBarSubItem>(); }

  int ItemCount() const { return static_cast<int>(items_.size()); }

 private:
  template <class T>
  T *Add() {
    auto item = std::make_unique<T>();
    T *raw = item.get();
    items_.push_back(std::move(item));
    return raw;
  }
  std::vector<std::unique_ptr<TdxBarItem>> items_;
};

}  // namespace kit
