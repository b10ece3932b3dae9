/*
 * Links a Button component to the UI service. Injection registers the button's rectangle, Init
 * subscribes to the clicks of the component that PreInit found, and destruction takes the
 * rectangle out again.
 */
#include "framework/ui/button_view.h"

namespace keelson {

void ButtonView::PreInit() {
  _image = Object().GetComponent<Image>();
  _button = Object().GetComponent<Button>();
}

void ButtonView::_InitializeButtonInternal(IKNUIService* service) {
  // A second injection would list the same rectangle twice.
  if (uiService) return;
  uiService = service;
  uiService->Register(button, Object().GetComponent<RectTransform>());
}

void ButtonView::Init() {
  _button->OnClick.Remove(this, &ButtonView::OnButtonClick);  // a second injection must not double its clicks
  _button->OnClick.Add(this, &ButtonView::OnButtonClick);
}

void ButtonView::OnButtonClick() {
  uiService->ButtonClickCallback(button);
  ButtonClick();
}

void ButtonView::OnDestroyed() {
  if (uiService) uiService->Unregister(button, Object().GetComponent<RectTransform>());
}

}  // namespace keelson
