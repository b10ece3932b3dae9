#pragma once

#include "platform/core/application.h"

namespace platform {

// The simulating half of the platform. It has no clock of its own: whoever owns it gives it frames. There is one at a
// time, and all class-wide state ends with it.
class Engine {
 public:
  explicit Engine(Application application);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame that is `seconds` long. Only a StartError leaves it.
  void Frame(float seconds);
  // Tells the components. The owner gives no frames while it is paused.
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

 private:
  void StepPhysics();

  double _unsteppedTime = 0;  // seconds that physics is behind
  bool _paused = false;
};

}  // namespace platform
