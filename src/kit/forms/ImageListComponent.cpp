#include "kit/forms/ImageListComponent.h"

#include <memory>

#include "kit/forms/Layout.h"

namespace kit {

void TImageListComponent::SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) {
  if (name == L"Width") {
    List.Width = value.AsInt();
  } else if (name == L"Height") {
    List.Height = value.AsInt();
  } else if (name == L"Images") {
    for (const LayoutValue &v : value.AsList())
      if (!List.AddFromResource(context.Module(), v.AsText().c_str())) List.Add(std::make_unique<TdxSmartImage>());
  } else {
    TComponent::SetProperty(name, value, context);
  }
}

void ReferToImageList(LayoutContext &context, const LayoutValue &value, TImageListComponent *&target) {
  context.Reference(value, [&target](TComponent &c) {
    target = dynamic_cast<TImageListComponent *>(&c);
    if (!target) throw ELayoutError(c.Name() + L" is no image list");
  });
}

}  // namespace kit
