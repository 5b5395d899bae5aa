#include "kit/forms/ClassRegistry.h"

#include "kit/forms/BitBtn.h"
#include "kit/forms/ImageComboBox.h"
#include "kit/forms/ImageListComponent.h"
#include "kit/forms/ListBox.h"
#include "kit/forms/Panel.h"
#include "kit/forms/Splitter.h"

namespace kit {

namespace {
template <class T>
void Add(std::map<std::wstring, ComponentFactory> &factories) {
  T probe(nullptr);
  factories[probe.ClassName()] = [](TComponent *owner) -> TComponent * { return new T(owner); };
}
}  // namespace

void RegisterKitClasses(std::map<std::wstring, ComponentFactory> &factories) {
  Add<TPanel>(factories);
  Add<TLabel>(factories);
  Add<TListBox>(factories);
  Add<TBitBtn>(factories);
  Add<TSplitter>(factories);
  Add<TdxImageComboBox>(factories);
  Add<TImageListComponent>(factories);
}

}  // namespace kit
