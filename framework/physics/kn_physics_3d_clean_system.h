#pragma once

#include <tuple>

#include "framework/physics/contacts.h"
#include "platform/ecs/system_group.h"

namespace keelson {

// Last in the fixed-step group: the contacts have been read by now.
class KNPhysics3DCleanSystem final : public System {
 public:
  void Run(SystemGroup&) override {
    std::apply([](auto&... filters) { (Clean(filters), ...); }, _contacts);
  }

 private:
  template <class T>
  static void Clean(Filter<T>& touched) {
    for (auto [entity, contact] : touched) entity.template Remove<T>();
  }

  std::tuple<Filter<KNTrigger3D_Enter>, Filter<KNTrigger3D_Stay>, Filter<KNTrigger3D_Exit>, Filter<KNCollision3D_Enter>,
             Filter<KNCollision3D_Stay>, Filter<KNCollision3D_Exit>>
      _contacts;
};

}  // namespace keelson
