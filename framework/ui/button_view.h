#pragma once

#include "framework/core/kn_view.h"
#include "framework/ui/kn_ui_service.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"

namespace keelson {

// Reports the clicks of the Button on its object to the UI service.
class ButtonView : public KNView {
 public:
  KNButton button;
  FIELDS(button)

  void AfterRead(const Reader& reader) const { RequireBeside<Button>(reader); }
  void OnDestroyed() override;

 protected:
  void PreInit() override;
  void Init() override;
  // After the service has heard of the click.
  virtual void ButtonClick() {}

  Handle<IKNUIService> uiService;
  Handle<Image> _image;
  Handle<Button> _button;

 private:
  void _InitializeButtonInternal(IKNUIService* service);
  void OnButtonClick();

  KNInjectMethod _markInitialize{this, &ButtonView::_InitializeButtonInternal};
};

}  // namespace keelson
