// The image list of a form layout ("TcxImageList"): a component holding a kit::TcxImageList whose
// images come from the module's icon resources, named in the layout:
//   Images = ('ICON_Ok_Sol' 'ICON_Ok_Sag')
// An image whose resource cannot be read stays blank but keeps its index, so the indexes the
// buttons use never shift.
#pragma once
#include "kit/forms/Component.h"
#include "kit/graphics/ImageList.h"

namespace kit {

class TImageListComponent : public TComponent {
 public:
  using TComponent::TComponent;
  const wchar_t *ClassName() const override { return L"TcxImageList"; }
  TcxImageList List;
  void SetProperty(const std::wstring &name, const LayoutValue &value, LayoutContext &context) override;
};

// Points target at the image list a layout value names, once the layout has been read.
void ReferToImageList(LayoutContext &context, const LayoutValue &value, TImageListComponent *&target);

}  // namespace kit
