/*
 * Keeps the registered screens with their states and roots, and the rectangles that show each
 * button, and passes requests and reports on as signals. Views register themselves on injection.
 * Showing and closing need a registered screen; the shown and closed reports do not check for one.
 */
#include "framework/ui/kn_ui_service.h"

#include <algorithm>

namespace keelson {

bool KNUIService::IsLoaded(KNScreen screen) const {
  // The flag is never cleared, so for a named screen the root is looked up as well.
  return _isLoaded && (screen.IsNone() || GetScreenRootObject(screen));
}

void KNUIService::ShowScreen(KNScreen screen) {
  // The current state is not compared, so showing a screen twice announces it twice.
  if (_screenRootSceneObjects.Contains(screen)) Announce(screen, KNScreenState::Showing, OnShowScreen);
}

void KNUIService::CloseScreen(KNScreen screen) {
  if (_screenRootSceneObjects.Contains(screen)) Announce(screen, KNScreenState::Closing, OnCloseScreen);
}

KNScreenState KNUIService::GetScreenState(KNScreen screen) const {
  const KNScreenState* state = _screenStates.Find(screen);
  return state ? *state : KNScreenState::Closed;
}

Handle<SceneObject> KNUIService::GetScreenRootObject(KNScreen screen) const {
  const auto* root = _screenRootSceneObjects.Find(screen);
  return root ? *root : nullptr;
}

Handle<RectTransform> KNUIService::GetButton(KNButton button, int id) const {
  const auto* rectangles = _buttonsMap.Find(button);
  return rectangles ? rectangles->at(id) : nullptr;
}

void KNUIService::Register(KNScreen screen, Handle<SceneObject> root) {
  _isLoaded = true;
  // Registering a screen again replaces its root and starts it from Closed.
  _screenStates[screen] = KNScreenState::Closed;
  _screenRootSceneObjects[screen] = root;
}

void KNUIService::Register(KNButton knButton, Handle<RectTransform> button) { _buttonsMap[knButton].push_back(button); }

void KNUIService::Unregister(KNScreen screen) {
  _screenStates.Remove(screen);
  _screenRootSceneObjects.Remove(screen);
}

void KNUIService::Unregister(KNButton knButton, Handle<RectTransform> button) {
  auto* rectangles = _buttonsMap.Find(knButton);
  if (!rectangles) return;
  // The whole entry goes with its last rectangle, so a list in the map is never empty and
  // GetButton finds id 0 whenever the button has an entry.
  if (rectangles->size() < 2) {
    _buttonsMap.Remove(knButton);
  } else if (const auto first = std::ranges::find(*rectangles, button); first != rectangles->end()) {
    // Later rectangles move down by one: with A, B and C listed, removing A gives B the id 0, so
    // an id does not name a rectangle for good.
    rectangles->erase(first);
  }
}

void KNUIService::ScreenShownCallback(KNScreen knScreen) { Announce(knScreen, KNScreenState::Shown, OnScreenShown); }

void KNUIService::ScreenClosedCallback(KNScreen knScreen) { Announce(knScreen, KNScreenState::Closed, OnScreenClosed); }

void KNUIService::ButtonClickCallback(KNButton knButton) {
  if (!knButton.IsNone()) OnButtonClick(knButton);
}

void KNUIService::ToggleClickCallback(KNToggle knToggle, bool value) {
  if (!knToggle.IsNone()) OnToggleClick(knToggle, value);
}

const KNButtonContainer* KNUIService::FindButtonContainer(KNButton button) const {
  for (const auto& group : _database->screenGroupsContainers) {
    for (const auto& screen : group.screenContainers) {
      // Matches by id alone; the name plays no part.
      const auto found = std::ranges::find(screen.buttonContainers, button._Id(), &KNButtonContainer::_id);
      // Points into the database's own list, so it holds only while the database lives and that
      // list is unchanged.
      if (found != screen.buttonContainers.end()) return &*found;
    }
  }
  return nullptr;
}

void KNUIService::Announce(KNScreen screen, KNScreenState state, const Signal<KNScreen>& signal) {
  if (screen.IsNone()) return;
  // Stored before the signal, so a listener that asks for the state gets the new one.
  _screenStates[screen] = state;
  signal(screen);
}

}  // namespace keelson
