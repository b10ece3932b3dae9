#include "framework/ecs/kn_worlds_service.h"

#include "framework/core/kn_type.h"
#include "platform/core/random.h"

namespace keelson {

World& KNWorldsService::Default() const { return *_worlds.Find(KNConstants::EmptyGUID)->world; }

World& KNWorldsService::GetWorld(const std::string& id) const {
  const Entry* entry = _worlds.Find(id);
  return entry ? *entry->world : Default();
}

World& KNWorldsService::CreateWorld(std::string& id, bool started) {
  id = Random::Guid();
  return *_worlds.Add(id, {std::make_unique<World>(), started}).world;
}

void KNWorldsService::DestroyWorld(const std::string& id) {
  if (id != KNConstants::EmptyGUID) _worlds.Remove(id);
}

void KNWorldsService::ResetDefaultWorld() { _worlds[KNConstants::EmptyGUID] = {std::make_unique<World>(), true}; }

}  // namespace keelson
