// Building components from a layout text (LayoutText.h): the class registry that makes a component
// for each class name, the handler table that events are bound to, and the reader itself.
#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kit/forms/Component.h"
#include "kit/forms/LayoutText.h"

namespace kit {

// Makes a component of one class, owned by owner.
using ComponentFactory = std::function<TComponent *(TComponent *owner)>;
// Adds or replaces the factory of a class name (the kit's own controls are registered already).
void RegisterComponentClass(const std::wstring &className, ComponentFactory factory);
// A new component of the class, or null when no class of that name is registered.
TComponent *CreateComponent(const std::wstring &className, TComponent *owner);

// Handler name -> handler: what a form offers to its layout's event properties.
using LayoutHandlers = std::map<std::wstring, TNotifyHandler>;

// What a component's SetProperty may ask of the reader.
class LayoutContext {
 public:
  LayoutContext(TComponent &root, const LayoutHandlers &handlers) : root_(root), handlers_(handlers) {}
  // The handler a value names; ELayoutError when the form has none of that name.
  TNotifyHandler Handler(const LayoutValue &value) const;
  // Calls apply with the component of the root that the value names, once the whole layout has been
  // read (so a layout may name components declared further down); ELayoutError when there is none.
  void Reference(const LayoutValue &value, std::function<void(TComponent &)> apply);
  // The module whose resources the layout's images come from.
  HMODULE Module() const;

 private:
  friend void ReadLayout(TComponent &, std::string_view, const LayoutHandlers &, const std::wstring &);
  struct Fixup {
    std::wstring name;
    int line;
    std::function<void(TComponent &)> apply;
  };
  TComponent &root_;
  const LayoutHandlers &handlers_;
  std::vector<Fixup> fixups_;
};

// Reads a layout into root: root's own properties, then its components, created through the
// registry, owned by root, named and placed in the component that encloses them. The top object's
// class must be root's class. Errors are ELayoutError naming source and line; what was built up to
// the error stays in root.
void ReadLayout(TComponent &root, std::string_view utf8, const LayoutHandlers &handlers,
                const std::wstring &source = L"layout");
// The same from a raw-data resource of the kit's module (language Turkish, else any).
void ReadLayoutResource(TComponent &root, const wchar_t *resourceName, const LayoutHandlers &handlers);

}  // namespace kit
