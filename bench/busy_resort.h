#pragma once

#include "framework/core/kn_context_root.h"
#include "framework/ecs/kn_worlds_service.h"
#include "game/features/system_basics.h"
#include "platform/engine.h"

namespace sandbar {

// The game without a window, with everything but the boat bought, the whole crew hired, and nobody collecting cash.
class BusyResort {
 public:
  static constexpr int kBuyers = 30;
  static constexpr float kFrame = 1.0f / 60;

  // Runs until there are that many buyers and the piles are full.
  explicit BusyResort(int buyers = kBuyers, std::string saveDirectory = "");

  void Frame() { _engine.Frame(kFrame); }
  void RunFor(float seconds);
  // To a fresh beach, which is then built up as the first was, and left to fill.
  void Sail();

  template <class T>
  static T& The() {
    return NotNull(NotNull(KNContextRoot::Container()).Resolve<T>());
  }
  template <class... Terms>
  static Filter<Terms...> All() {
    return Filter<Terms...>(The<IKNWorldsService>().Default());
  }

 private:
  void BuildUp();

  Engine _engine;
  int _buyers;
};

}  // namespace sandbar
