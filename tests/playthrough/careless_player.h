#pragma once

#include "platform/core/random.h"
#include "tests/playthrough/thumb.h"
#include "tests/playthrough/wayfinder.h"

namespace sandbar {

// Touches the screen without a plan: it drags anywhere, taps anywhere, presses whatever button is showing, and makes
// for whatever zone catches its eye, to stand there for a while.
class CarelessPlayer {
 public:
  explicit CarelessPlayer(uint64_t seed) : _random(seed) {}

  // Call it before each frame.
  void Act();
  // Takes its finger off the screen.
  void Stop();

 private:
  enum class Whim { Rest, Scribble, Visit, PressButton };

  void ChooseWhim();
  Vec2 AnyPoint();
  template <class T>
  T AnyOf(const std::vector<T>& choices) {
    return choices.empty() ? T() : choices[_random.Range(0, static_cast<int>(choices.size()))];
  }

  RandomStream _random;  // its own, so that it leaves the game's alone
  Thumb _thumb;
  Wayfinder _wayfinder;
  Whim _whim = Whim::Rest;
  double _until = 0;  // game time
  Vec2 _finger{0}, _drift{0};
  Entity _zone;
};

}  // namespace sandbar
