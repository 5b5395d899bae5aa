// TComponent: the base of everything a form layout creates. A component has a name and an owner;
// the owner frees the components it owns (the last created first) when it is freed itself, and
// finds them by name. Layouts set a component's properties by name (SetProperty) and place child
// components in it (InsertChild).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace kit {

class TComponent;
class LayoutContext;
struct LayoutValue;

// An event of a control (a click, a change); Sender is the control that raised it.
using TNotifyHandler = std::function<void(TComponent *Sender)>;

class TComponent {
 public:
  explicit TComponent(TComponent *owner = nullptr);
  virtual ~TComponent();
  TComponent(const TComponent &) = delete;
  TComponent &operator=(const TComponent &) = delete;

  // The class name as layouts name it ("TListBox").
  virtual const wchar_t *ClassName() const { return L"TComponent"; }

  const std::wstring &Name() const { return name_; }
  // A non-empty name must be an identifier and unique among the owner's components; throws
  // core::Exception otherwise and keeps the old name.
  void SetName(const std::wstring &name);

  TComponent *Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent *Components(int index) const;  // null outside 0..ComponentCount-1
  // The owned component whose name equals name exactly (letter case included), or null.
  TComponent *FindComponent(const std::wstring &name) const;
  // The owned component of that name when it is a T, else null.
  template <class T>
  T *Find(const std::wstring &name) const {
    return dynamic_cast<T *>(FindComponent(name));
  }

  // Sets one property read from a layout; ELayoutError for a name or value the class does not take.
  virtual void SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context);
  // Takes a component declared inside this one in a layout; false when this class holds no such child.
  virtual bool InsertChild(TComponent *child);
  // Called once the whole layout has been read and every reference resolved.
  virtual void Loaded() {}

 protected:
  // Frees the owned components now, the last created first (derived destructors call it while
  // their own members are still alive).
  void DestroyComponents();

 private:
  std::wstring name_;
  TComponent *owner_ = nullptr;
  std::vector<TComponent *> components_;
};

}  // namespace kit
