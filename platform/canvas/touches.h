#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class Camera;
class Graphic;

// A component that takes the touches which go down on a graphic on or below its object, one finger at a time.
class ITouchHandler {
 public:
  virtual void OnTouchDown(Vec2 position) = 0;
  virtual void OnTouchDrag(Vec2 /*position*/) {}
  virtual void OnTouchUp(Vec2 position) = 0;
  // The touch was taken away while the finger was still down.
  virtual void OnTouchCancel(Vec2 position) { OnTouchUp(position); }

 protected:
  ~ITouchHandler() = default;
};

// A component that can let touches pass through the graphics on and below its object.
class ITouchFilter {
 public:
  virtual bool IsTouchedAt(Vec2 position, const Camera* eventCamera) const = 0;

 protected:
  ~ITouchFilter() = default;
};

// The fingers on the screen, in pixels from the bottom left. What is reported reaches the canvases in the next frame.
class Touches {
 public:
  static void Down(Vec2 position, int finger = 0) { Queue({Phase::Down, finger, position}); }
  static void Move(Vec2 position, int finger = 0) { Queue({Phase::Move, finger, position}); }
  static void Up(Vec2 position, int finger = 0) { Queue({Phase::Up, finger, position}); }
  // Ends every touch without a click, as when the window loses the focus.
  static void CancelAll() { Queue({Phase::CancelAll, 0, {}}); }

  // The graphic that a touch here would land on; null when there is none.
  static Graphic* GraphicAt(Vec2 position);
  // In the next frame, cancels each touch that would no longer reach its handler from where it went down.
  static void ReviewHeld();

  static void Dispatch();

 private:
  enum class Phase { Down, Move, Up, CancelAll };

  struct Event {
    Phase phase;
    int finger;
    Vec2 position;
  };

  struct Held {
    int finger;
    Vec2 start, position;
    Handle<Component> handler;
  };

  static void Queue(Event event);
  void Deliver(const Event& event);
  void Press(const Event& event);
  void EndThose(void (ITouchHandler::*hook)(Vec2), auto&& ends);

  std::vector<Event> _queued, _delivering;
  std::vector<Held> _held;
  bool _reviewHeld = false;
};

}  // namespace platform
