#include "kit/forms/Component.h"

#include <algorithm>

#include "kit/forms/Layout.h"
#include "kit/grid/Column.h"

namespace kit {

TComponent::TComponent(TComponent *owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) {
    auto &list = owner_->components_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) delete components_.back();  // each removes itself from the list
}

void TComponent::SetName(const std::wstring &name) {
  if (name == name_) return;
  if (!IsValidIdentifier(name)) throw core::Exception(L"\"" + name + L"\" is not a valid component name");
  if (owner_ && !name.empty() && owner_->FindComponent(name))
    throw core::Exception(L"A component named " + name + L" already exists");
  name_ = name;
}

TComponent *TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return components_[static_cast<size_t>(index)];
}

TComponent *TComponent::FindComponent(const std::wstring &name) const {
  if (name.empty()) return nullptr;
  for (TComponent *c : components_)
    if (c->name_ == name) return c;
  return nullptr;
}

void TComponent::SetProperty(const std::wstring &name, const LayoutValue &, LayoutContext &) {
  throw ELayoutError(std::wstring(ClassName()) + L" has no property " + name);
}

bool TComponent::InsertChild(TComponent *) { return false; }

}  // namespace kit
