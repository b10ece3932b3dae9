#pragma once

#include "game/features/component_basics.h"
#include "platform/canvas/text.h"
#include "platform/tween/tween.h"

namespace sandbar {

// A number that rises when cash reaches the wallet.
struct MoneyIndication {
  ObjectRef indicationObject;
  Handle<Text> indicationText;
  float indicationVisibilityTime = 0;  // seconds
  float timer = 0;                     // seconds left
  Tween moveTweener;
  Tween scaleTweener;
  FIELDS(indicationObject, indicationText, indicationVisibilityTime)

  void Init() {
    indicationObject->SetActive(false);
    indicationText->SetText("");
  }
};

struct MoneyIndicationEnabled : IKNPoolRemove {};

}  // namespace sandbar
