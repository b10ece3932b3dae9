#pragma once

#include "framework/core/kn_view.h"
#include "framework/ui/kn_ui_service.h"
#include "platform/canvas/toggle.h"

namespace keelson {

// Reports the changes of the Toggle on its object to the UI service.
class ToggleView : public KNView {
 public:
  KNToggle toggle;
  FIELDS(toggle)

  void AfterRead(const Reader& reader) const { RequireBeside<Toggle>(reader); }

 protected:
  void PreInit() override { _toggle = Object().GetComponent<Toggle>(); }
  void Init() override { _toggle->OnValueChanged.Add(this, &ToggleView::OnToggleClick); }
  // After the service has heard of the change.
  virtual void ToggleClick(bool /*value*/) {}

  KNInject<IKNUIService> uiService{this};

 private:
  void OnToggleClick(bool value) {
    uiCallbacks->ToggleClickCallback(toggle, value);
    ToggleClick(value);
  }

  KNInject<IKNUIService> uiCallbacks{this};
  Handle<Toggle> _toggle;
};

}  // namespace keelson
