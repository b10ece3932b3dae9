#pragma once

#include "game/features/component_basics.h"
#include "platform/canvas/image.h"

namespace sandbar {

// While it lasts, the systems that exclude it wait.
struct Delay : IKNPoolRemove {
  float time = 0;  // seconds left
};

// On a facility: a buyer holds it.
struct Busy : IKNPoolRemove {
  PackedEntity botPackedEntity;
};

// On a buyer, the facility that it was given; on an assistant, the bin or storage that it heads for.
struct Selected : IKNPoolRemove {
  PackedEntity selectedPacketEntity;
};

struct CountUp : IKNPoolRemove {
  float duration = 0;      // seconds
  float currentTimer = 0;  // seconds so far
};

// On a facility: it is in use.
struct InProgress : CountUp {};

struct Dirty : IKNPoolRemove {};
struct Cleaning : CountUp {};

// A progress ring.
struct TimerIndicator {
  ObjectRef timerObject;   // shown while a timer runs
  ObjectRef timerGraphic;  // turned to the camera
  Handle<Image> timerFillImage;
  FIELDS(timerObject, timerGraphic, timerFillImage)

  void Show(float elapsed, float duration) const {
    timerObject->SetActive(true);
    timerFillImage->fillAmount = Progress(elapsed, duration);
  }
  void Hide() const { timerObject->SetActive(false); }
};

}  // namespace sandbar
