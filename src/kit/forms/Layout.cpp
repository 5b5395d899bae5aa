#include "kit/forms/Layout.h"

#include "kit/Kit.h"
#include "kit/forms/ClassRegistry.h"

namespace kit {

namespace {

std::map<std::wstring, ComponentFactory> &Factories() {
  static std::map<std::wstring, ComponentFactory> factories = [] {
    std::map<std::wstring, ComponentFactory> m;
    RegisterKitClasses(m);
    return m;
  }();
  return factories;
}

std::wstring At(const std::wstring &source, int line) {
  return source + L", line " + std::to_wstring(line) + L": ";
}

class Builder {
 public:
  Builder(LayoutContext &context, const std::wstring &source) : context_(context), source_(source) {}

  void Properties(TComponent &c, const LayoutObject &o) {
    for (const LayoutProperty &p : o.properties) {
      try {
        c.SetProperty(p.name, p.value, context_);
      } catch (const ELayoutError &e) {
        throw ELayoutError(At(source_, p.line) + o.name + L"." + p.name + L": " + Strip(e.Message()));
      }
    }
  }

  void Children(TComponent &root, TComponent &parent, const LayoutObject &o) {
    for (const LayoutObject &child : o.children) {
      TComponent *c = CreateComponent(child.className, &root);
      if (!c) throw ELayoutError(At(source_, child.line) + L"unknown class " + child.className);
      try {
        c->SetName(child.name);
      } catch (const core::Exception &e) {
        delete c;
        throw ELayoutError(At(source_, child.line) + e.Message());
      }
      if (!parent.InsertChild(c)) {
        std::wstring what = std::wstring(parent.ClassName()) + L" cannot hold " + child.className;
        delete c;
        throw ELayoutError(At(source_, child.line) + what);
      }
      Properties(*c, child);
      Children(root, *c, child);
    }
  }

 private:
  LayoutContext &context_;
  const std::wstring &source_;

  // Value errors carry "line N: " of the value already; the builder's prefix says it again.
  static std::wstring Strip(const std::wstring &m) {
    if (m.rfind(L"line ", 0) == 0) {
      size_t colon = m.find(L": ");
      if (colon != std::wstring::npos) return m.substr(colon + 2);
    }
    return m;
  }
};

}  // namespace

void RegisterComponentClass(const std::wstring &className, ComponentFactory factory) {
  Factories()[className] = std::move(factory);
}

TComponent *CreateComponent(const std::wstring &className, TComponent *owner) {
  auto it = Factories().find(className);
  return it == Factories().end() ? nullptr : it->second(owner);
}

TNotifyHandler LayoutContext::Handler(const LayoutValue &value) const {
  auto it = handlers_.find(value.AsName());
  if (it == handlers_.end()) throw ELayoutError(L"the form has no handler " + value.text);
  return it->second;
}

void LayoutContext::Reference(const LayoutValue &value, std::function<void(TComponent &)> apply) {
  fixups_.push_back({value.AsName(), value.line, std::move(apply)});
}

HMODULE LayoutContext::Module() const { return kit::Module(); }

void ReadLayout(TComponent &root, std::string_view utf8, const LayoutHandlers &handlers, const std::wstring &source) {
  LayoutObject top;
  try {
    top = ParseLayout(utf8);
  } catch (const ELayoutError &e) {
    throw ELayoutError(source + L", " + e.Message());
  }
  if (top.className != root.ClassName())
    throw ELayoutError(At(source, top.line) + L"the layout is for " + top.className + L", not " + root.ClassName());
  LayoutContext context(root, handlers);
  Builder builder(context, source);
  if (!top.name.empty()) root.SetName(top.name);
  builder.Properties(root, top);
  builder.Children(root, root, top);
  for (const LayoutContext::Fixup &f : context.fixups_) {
    TComponent *target = f.name == root.Name() ? &root : root.FindComponent(f.name);
    if (!target) throw ELayoutError(At(source, f.line) + L"no component named " + f.name);
    try {
      f.apply(*target);
    } catch (const ELayoutError &e) {
      throw ELayoutError(At(source, f.line) + e.Message());
    }
  }
  for (int i = 0; i < root.ComponentCount(); ++i) root.Components(i)->Loaded();
  root.Loaded();
}

void ReadLayoutResource(TComponent &root, const wchar_t *resourceName, const LayoutHandlers &handlers) {
  HMODULE module = kit::Module();
  HRSRC res = FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_RCDATA), resourceName,
                              MAKELANGID(LANG_TURKISH, SUBLANG_DEFAULT));
  if (!res) res = FindResourceW(module, resourceName, reinterpret_cast<LPCWSTR>(RT_RCDATA));
  HGLOBAL data = res ? LoadResource(module, res) : nullptr;
  const char *bytes = data ? static_cast<const char *>(LockResource(data)) : nullptr;
  if (!bytes) throw ELayoutError(std::wstring(L"layout resource ") + resourceName + L" not found");
  ReadLayout(root, std::string_view(bytes, SizeofResource(module, res)), handlers, resourceName);
}

}  // namespace kit
