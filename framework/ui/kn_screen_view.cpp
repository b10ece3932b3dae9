/*
 * Ties a screen's object to the UI service: injection registers it and subscribes its four hooks,
 * and destruction unregisters it.
 */
#include "framework/ui/kn_screen_view.h"

namespace keelson {

void KNScreenView::AfterRead(const Reader& reader) const {
  RequireBeside<platform::Canvas>(reader);
  RequireBeside<CanvasGroup>(reader);
}

void KNScreenView::OnCreate() {
  _canvas = Object().GetComponent<platform::Canvas>();
  // The canvas is fetched first, so Canvas() already answers while the base class does its part.
  KNView::OnCreate();
}

void KNScreenView::OnDestroyed() {
  if (_uiServiceInternal) _uiServiceInternal->Unregister(_screen);
}

void KNScreenView::SetVisible(bool visible) {
  if (!_canvasGroup) return;
  _canvasGroup->alpha = visible ? 1 : 0;
  _canvasGroup->SetTouchable(visible);
}

void KNScreenView::_InitializeScreenInternal(IKNUIService* service) {
  // Registering again would set the screen's state back to Closed, and each hook would be
  // subscribed twice.
  if (_uiServiceInternal) return;
  _uiServiceInternal = service;
  _uiServiceInternal->Register(_screen, Object());
  Hear(service->OnShowScreen, &KNScreenView::OnShowScreen);
  Hear(service->OnCloseScreen, &KNScreenView::OnCloseScreen);
  Hear(service->OnScreenShown, &KNScreenView::OnScreenShown);
  Hear(service->OnScreenClosed, &KNScreenView::OnScreenClosed);
}

void KNScreenView::Hear(Signal<KNScreen>& signal, void (KNScreenView::*hook)()) {
  // The service's signals carry all screens, so each hook is filtered by identifier. The call
  // through the member pointer is virtual and reaches the subclass's override.
  signal.Add(this, [this, hook](KNScreen screen) {
    if (screen == _screen) (this->*hook)();
  });
}

}  // namespace keelson
