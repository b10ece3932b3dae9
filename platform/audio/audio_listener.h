#pragma once

#include "platform/core/roster.h"
#include "platform/scene/component.h"

namespace platform {

// The ears: sounds that are placed in space are heard from this object's position, and by its left and right.
class AudioListener : public Component {
 public:
  // The one that was enabled last, or null.
  static AudioListener* Current() {
    AudioListener* last = nullptr;
    Roster<AudioListener>::ForEach([&last](AudioListener& listener) { last = &listener; });
    return last;
  }

  void OnEnable() override { Roster<AudioListener>::Join(this); }
  void OnDisable() override { Roster<AudioListener>::Leave(this); }
};

}  // namespace platform
