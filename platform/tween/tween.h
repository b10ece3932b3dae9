// Values that change over time:
//
//   Tweens::Scale(door, Vec3(1), 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Open(); });
//   Tweens::NewSequence(card).Append(Tweens::Rotate(card, {90, 0, 0}, 0.2f)).AppendCallback([this] { Refill(); });
//
// A tween belongs to its target and ends with it, so its functions may refer to the target freely; whatever else they
// use must be held by Handle or outlive the target. A function that captures up to 16 bytes costs no allocation.
#pragma once

#include <functional>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace platform {

class SceneObject;
struct TweenState;

// A handle, passed by value. It tests false when it is empty or its tween has ended, and then its methods do nothing.
class Tween {
 public:
  using Function = std::function<void()>;

  explicit operator bool() const { return State() != nullptr; }

  Tween SetEase(Ease ease) const;  // out-quad unless set
  Tween SetDelay(float seconds) const;
  Tween SetUnscaledTime(bool unscaled = true) const;
  Tween OnStart(Function function) const;  // after the delay
  Tween OnUpdate(Function function) const;
  Tween OnComplete(Function function) const;

  // Completing jumps to the end value, and runs the callbacks that are still to come.
  void Kill(bool complete = false) const;

 private:
  friend class Sequence;
  friend class Tweens;

  TweenState* State() const;
  template <class T>
  Tween With(T TweenState::*setting, T value) const;

  uint32_t _index = 0;
  uint32_t _generation = 0;
};

// Runs its steps one after another, on its own clock. A step that is killed is skipped.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // The step must be new: it throws for one that has started or is in a sequence.
  Sequence Append(Tween step) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Function function) const;

 private:
  friend class Tweens;

  explicit Sequence(Tween tween) : Tween(tween) {}
};

// A tween first moves at the next turn of the tweens, and reads its start value then, or when its delay is over.
class Tweens {
 public:
  // T is float, Vec2 or Vec3; `get` is `T()` and `set` is `void(T)`.
  template <class T>
  static Tween To(Tracked& target, auto get, auto set, T end, float seconds) {
    return Start(
        target, seconds, Widen(end), [get] { return Widen(T(get())); },
        [set](Vec4 from, Vec4 to, float way) { set(Narrow<T>(glm::mix(from, to, way))); });
  }

  static Tween Move(SceneObject& object, Vec3 end, float seconds);
  static Tween LocalMove(SceneObject& object, Vec3 end, float seconds);
  static Tween LocalMoveY(SceneObject& object, float end, float seconds);
  // Arcs that rise `power` above the straight way. Its ease is linear unless set.
  static Tween LocalJump(SceneObject& object, Vec3 end, float power, int jumps, float seconds);
  // To Euler angles, by the shortest way.
  static Tween Rotate(SceneObject& object, Vec3 end, float seconds);
  static Tween LocalRotate(SceneObject& object, Vec3 end, float seconds);
  static Tween Scale(SceneObject& object, Vec3 end, float seconds);
  static Tween ScaleX(SceneObject& object, float end, float seconds);
  static Sequence NewSequence(Tracked& target);

  // Ends the target's tweens and sequences.
  static void Kill(Tracked& target, bool complete = false);
  static bool IsTweening(Tracked& target);
  // Those that have not ended, the steps of sequences included.
  static size_t Count();

  static void RunTurn();

 private:
  friend class Sequence;
  friend struct TweenState;

  using Getter = std::function<Vec4()>;
  using Blender = std::function<void(Vec4 from, Vec4 to, float way)>;

  static Tween Start(Tracked& target, float seconds, Vec4 end = {}, Getter get = {}, Blender blend = {});

  static Vec4 Widen(float value) { return {value, 0, 0, 0}; }
  static Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
  static Vec4 Widen(Vec3 value) { return {value, 0}; }
  template <class T>
  static T Narrow(Vec4 value) {
    if constexpr (std::same_as<T, float>) {
      return value.x;
    } else {
      return T(value);
    }
  }
};

}  // namespace platform
