/*
 * Keeps an on/off state that a click flips, and reports changes through a signal. Setting the
 * state it already has tells nobody.
 */
#pragma once

#include <utility>

#include "platform/canvas/pressable.h"
#include "platform/core/signal.h"
#include "platform/scene/scene_object.h"

namespace platform {

class Toggle : public Pressable {
 public:
  bool isOn = false;              // change it with SetOn
  Handle<SceneObject> checkmark;  // optional; active while it is on
  FIELDS_AFTER(Pressable, isOn, checkmark)

  Signal<bool> OnValueChanged;

  void SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    // The checkmark is updated first, so listeners find it in its new state.
    ShowState();
    OnValueChanged(on);
  }

  // Shows the initial state without raising the signal.
  void OnCreate() override { ShowState(); }

 private:
  void OnClicked() override { SetOn(!isOn); }
  void ShowState() const {
    if (checkmark) checkmark->SetActive(isOn);
  }
};

}  // namespace platform
