#pragma once

#include "framework/core/kn_inject.h"
#include "framework/ui/kn_ui_database.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/signal.h"

namespace keelson {

// No view reports that it has finished, so in the running game a screen stays Showing or Closing.
NAMED_ENUM(KNScreenState, Shown, Showing, Closing, Closed)

// The registry and switchboard of screens, buttons and toggles. None identifiers are ignored.
class IKNUIService : public Tracked {
 public:
  // For a None screen: whether any screen has ever registered.
  virtual bool IsLoaded(KNScreen screen = {}) const = 0;

  Signal<KNScreen> OnShowScreen;
  Signal<KNScreen> OnCloseScreen;
  Signal<KNScreen> OnScreenShown;
  Signal<KNScreen> OnScreenClosed;
  Signal<KNButton> OnButtonClick;
  Signal<KNToggle, bool> OnToggleClick;

  // Both do nothing to a screen that is not registered.
  virtual void ShowScreen(KNScreen screen) = 0;
  virtual void CloseScreen(KNScreen screen) = 0;
  // Closed when it is not registered.
  virtual KNScreenState GetScreenState(KNScreen screen) const = 0;

  // Null when the button's data is no T; a new, empty T when the database has no such button.
  template <class T>
  std::shared_ptr<T> GetButtonData(KNButton button) const {
    const KNButtonContainer* container = FindButtonContainer(button);
    return container ? std::dynamic_pointer_cast<T>(container->buttonData) : std::make_shared<T>();
  }

  virtual Handle<SceneObject> GetScreenRootObject(KNScreen screen) const = 0;
  // The `id`-th rectangle that shows the button. Empty when none does; otherwise it throws for an id outside the list.
  virtual Handle<RectTransform> GetButton(KNButton button, int id = 0) const = 0;

  virtual void Register(KNScreen screen, Handle<SceneObject> root) = 0;
  virtual void Register(KNButton knButton, Handle<RectTransform> button) = 0;
  virtual void Unregister(KNScreen screen) = 0;
  // A button's last rectangle goes whichever is given.
  virtual void Unregister(KNButton knButton, Handle<RectTransform> button) = 0;

  virtual void ScreenShownCallback(KNScreen knScreen) = 0;
  virtual void ScreenClosedCallback(KNScreen knScreen) = 0;
  virtual void ButtonClickCallback(KNButton knButton) = 0;
  virtual void ToggleClickCallback(KNToggle knToggle, bool value) = 0;

 protected:
  virtual const KNButtonContainer* FindButtonContainer(KNButton button) const = 0;
};

class KNUIService final : public IKNUIService {
 public:
  // Marked for injection, but the service is not injectable: start-up never calls it.
  void Init(KNUIDatabase* database) { _database = database; }

  bool IsLoaded(KNScreen screen = {}) const override;
  void ShowScreen(KNScreen screen) override;
  void CloseScreen(KNScreen screen) override;
  KNScreenState GetScreenState(KNScreen screen) const override;
  Handle<SceneObject> GetScreenRootObject(KNScreen screen) const override;
  Handle<RectTransform> GetButton(KNButton button, int id = 0) const override;

  void Register(KNScreen screen, Handle<SceneObject> root) override;
  void Register(KNButton knButton, Handle<RectTransform> button) override;
  void Unregister(KNScreen screen) override;
  void Unregister(KNButton knButton, Handle<RectTransform> button) override;

  void ScreenShownCallback(KNScreen knScreen) override;
  void ScreenClosedCallback(KNScreen knScreen) override;
  void ButtonClickCallback(KNButton knButton) override;
  void ToggleClickCallback(KNToggle knToggle, bool value) override;

 private:
  const KNButtonContainer* FindButtonContainer(KNButton button) const override;
  void Announce(KNScreen screen, KNScreenState state, const Signal<KNScreen>& signal);

  OrderedMap<KNScreen, KNScreenState> _screenStates;
  OrderedMap<KNScreen, Handle<SceneObject>> _screenRootSceneObjects;
  OrderedMap<KNButton, std::vector<Handle<RectTransform>>> _buttonsMap;
  bool _isLoaded = false;
  Handle<KNUIDatabase> _database;
  KNInjectMethod _markInit{this, &KNUIService::Init};
};

}  // namespace keelson
