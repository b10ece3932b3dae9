#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "game/sandbar.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"

namespace sandbar {

// Slows the frames down, to show how the game feels on a slow device.
class FrameRateLimiter final : public Component {
 public:
  float MaxFrames = 9999;  // a second; from 60 up it does nothing
  FIELDS(MaxFrames)

  void OnFrame() override {
    MaxFrames = std::max(MaxFrames, 4.0f);
    if (MaxFrames >= 60) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(TruncateToInt(1000 / MaxFrames - Time::Delta() * 1000)));
  }
};

}  // namespace sandbar
