#pragma once

#include <concepts>

#include "framework/ecs/kn_ecs_system.h"
#include "platform/core/time.h"

namespace keelson {

// A component whose `Timer` is the seconds that it has left.
template <class T>
concept IKNEcsTimer = std::same_as<decltype(T::Timer), float>;

// Counts every T down, and removes it when it runs out.
template <IKNEcsTimer T>
class TimerHereSystem : public KNECSSystem {
  void Tick(SystemGroup&) override {
    for (auto [entity, countdown] : _counting) {
      countdown.Timer -= Time::Delta();
      if (countdown.Timer <= 0) entity.template Remove<T>();
    }
  }

  Filter<T> _counting;
};

namespace KNECSExtensions {

template <IKNEcsTimer T>
SystemGroup& TimerHere(SystemGroup& systems) {
  return systems.Add<TimerHereSystem<T>>();
}

}  // namespace KNECSExtensions
}  // namespace keelson
