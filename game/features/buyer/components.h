#pragma once

#include <optional>

#include "game/features/component_basics.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace sandbar {

struct Buyer {};

// Once the building or worker has been bought, a spawn point may have this many buyers.
struct MaxSpawnedCharactersData {
  KNTag payZoneTag;
  int count = 0;
  FIELDS(payZoneTag, count)
};

struct SpawnPoint {
  KNPrototype prototype;
  std::vector<KNTag> availableActivities;
  int spawnOnlyOneBuyerBeforeTask = 0;
  std::vector<MaxSpawnedCharactersData> maxSpawnedCharactersData;  // read up to the first that is not bought
  FIELDS(prototype, availableActivities, spawnOnlyOneBuyerBeforeTask, maxSpawnedCharactersData)
};

// Together on an entity of their own: try one spawn at the linked point.
struct SpawnMarker : IKNPoolRemove {};
struct EntityLink : IKNPoolRemove {
  PackedEntity linkedEntity;
};

// The point whose limit a buyer counts against.
struct LinkedSpawnPoint : IKNPoolRemove {
  PackedEntity spawnPointPackedEntity;
};

struct ExitPoint {};

// Asks for a bot to walk somewhere and then, if a rotation is given, to turn. Its removal tells of the arrival.
struct MoveTarget : IKNPoolRemove {
  Vec3 position;
  std::optional<Quat> rotation{};
};

struct NavMeshAgentRef {
  Handle<NavMeshAgent> agent;
  FIELDS(agent)

  void ResetInPool(const NavMeshAgentRef&) const { agent->SetEnabled(false); }
};

// A bot's visible child, which rides and waves carry off while the bot itself stays on the ground.
struct GraphicTransformRef {
  ObjectRef instance;
  FIELDS(instance)

  void ReturnToBot() const {
    instance->SetLocalPosition(Vec3(0));
    instance->SetLocalRotation(Quat());
  }
  void ResetInPool(const GraphicTransformRef&) const { ReturnToBot(); }
};

// On the very first buyer of a spawn point.
struct FirstBuyerCameraTarget : IKNPoolRemove {
  bool enabled = false;  // whether the camera follows it now
};

}  // namespace sandbar
