#pragma once

#include <memory>
#include <string>

#include "framework/core/kn_inject.h"
#include "platform/core/ordered_map.h"
#include "platform/ecs/world.h"

namespace keelson {

// Owns the ECS worlds, each under a GUID; the default one is under the all-zero GUID.
class IKNWorldsService : public IKNService {
 public:
  virtual World& Default() const = 0;
  // The default world when there is no such one.
  virtual World& GetWorld(const std::string& id) const = 0;
  virtual World& CreateWorld(std::string& id, bool started) = 0;
  // Does nothing to the default world.
  virtual void DestroyWorld(const std::string& id) = 0;
  virtual void ResetDefaultWorld() = 0;
};

class KNWorldsService final : public IKNWorldsService {
 public:
  KNWorldsService() { ResetDefaultWorld(); }

  World& Default() const override;
  World& GetWorld(const std::string& id) const override;
  World& CreateWorld(std::string& id, bool started) override;
  void DestroyWorld(const std::string& id) override;
  void ResetDefaultWorld() override;

 private:
  struct Entry {
    std::unique_ptr<World> world;
    bool started = false;
  };

  OrderedMap<std::string, Entry> _worlds;
};

}  // namespace keelson
