/*
 * Gives a screen its view, with the UI service between request and effect. ShowScreen() changes
 * nothing visible by itself: the service records Showing and raises its signal, and that signal
 * calls OnShowScreen() on the view of that screen. Closing takes the same path. Subclasses decide
 * in the hooks how the screen appears and disappears.
 */
#pragma once

#include "framework/core/kn_view.h"
#include "framework/ui/kn_ui_service.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"

namespace keelson {

// Registers a screen with the UI service, and hears what happens to it. Its object needs a Canvas and a CanvasGroup.
class KNScreenView : public KNView {
 public:
  FIELDS(_screen)

  Handle<platform::Canvas> Canvas() const { return _canvas; }
  KNScreen Screen() const { return _screen; }
  // This and the calls below go through the injected service, so they are for use after injection
  // only.
  KNScreenState State() const { return _uiServiceInternal->GetScreenState(_screen); }

  void ShowScreen() { _uiServiceInternal->ShowScreen(_screen); }
  void CloseScreen() { _uiServiceInternal->CloseScreen(_screen); }
  // Moves the state on to Shown and raises OnScreenShown; a view with a transition calls it at the
  // end.
  void ScreenShownCallback() { _uiServiceInternal->ScreenShownCallback(_screen); }
  void ScreenClosedCallback() { _uiServiceInternal->ScreenClosedCallback(_screen); }

  void AfterRead(const Reader& reader) const;
  void OnCreate() override;
  void OnDestroyed() override;

 protected:
  // An override must call this one too, or _canvasGroup stays empty and SetVisible does nothing.
  void PreInit() override { _canvasGroup = Object().GetComponent<CanvasGroup>(); }
  virtual void OnShowScreen() = 0;
  virtual void OnScreenShown() {}
  virtual void OnCloseScreen() = 0;
  virtual void OnScreenClosed() {}

  // Opaque and touchable, or neither.
  void SetVisible(bool visible);

  Handle<CanvasGroup> _canvasGroup;

 private:
  void _InitializeScreenInternal(IKNUIService* service);
  void Hear(Signal<KNScreen>& signal, void (KNScreenView::*hook)());

  KNScreen _screen;
  Handle<platform::Canvas> _canvas;
  // Empty until injection, and so also the mark that the screen has been registered.
  Handle<IKNUIService> _uiServiceInternal;
  KNInjectMethod _markInitialize{this, &KNScreenView::_InitializeScreenInternal};
};

// Appears and disappears at once.
class ScreenView : public KNScreenView {
 protected:
  void OnShowScreen() override { SetVisible(true); }
  void OnCloseScreen() override { SetVisible(false); }
};

class PopUpView : public ScreenView {
 public:
  bool hideByDefault = true;
  FIELDS_AFTER(ScreenView, hideByDefault)

 protected:
  // Sets only the look and announces nothing, so the state that the service holds does not change.
  void Init() override { SetVisible(!hideByDefault); }
};

}  // namespace keelson
