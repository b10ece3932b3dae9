#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/kn_context_root.h"
#include "framework/core/kn_database.h"
#include "framework/ecs/kn_worlds_service.h"
#include "framework/events/kn_events_service.h"
#include "game/features/system_basics.h"
#include "platform/preferences/preferences.h"
#include "tests/support/engine_test.h"

namespace sandbar {

// The game's own start-up on a copy of the built content and on a real store.
class GameTest : public EngineTest {
 protected:
  GameTest();

  // In `json`, <Items/Cash> stands for a tag and <KNScenes:Levels/Level 1> for another identifier.
  std::string WithIdentifiers(std::string json) const;
  void Write(const std::string& name, const std::string& json) { content.Write(name + ".json", WithIdentifiers(json)); }
  // Each level is its tasks, separated by commas.
  void WriteTasks(const std::vector<std::string>& levels);

  // Starts the game anew on the same store, and runs until it is being played.
  void StartFromLoader();
  static bool IsPlaying();
  // Leaves the store as it is on disk now for the next start, as if the process were killed here.
  void MarkKill();

  template <class T>
  static T& The() {
    return NotNull(NotNull(KNContextRoot::Container()).Resolve<T>());
  }
  static void Broadcast(KNEvent event, const auto&... payload) { The<IKNEventsService>().Broadcast(event, payload...); }
  static std::string Stored(const std::string& key) { return Preferences::Get<std::string>(key, "<missing>"); }

  static World& TheWorld() { return The<IKNWorldsService>().Default(); }
  // These throw when there is none.
  static Entity EntityOf(SceneObject& object);
  static Entity EntityOf(const std::string& name) { return EntityOf(Object(name)); }
  static Entity BuildingOf(KNTag key);
  static Entity PayZoneOf(KNTag key);
  static Entity ThePlayer();

  // The entities that a Filter of these terms holds now.
  template <class... Terms>
  static std::vector<Entity> All() {
    std::vector<Entity> entities;
    for (const auto& row : Filter<Terms...>(TheWorld())) entities.push_back(std::get<0>(row));
    return entities;
  }

  static int Cash();
  // The player keeps its height.
  static void PutPlayerAt(Vec3 position);
  static void PutPlayerAt(Entity entity) { PutPlayerAt(PositionOf(entity)); }
  // Holds the joystick there until it is steered again; zero lets go.
  static void Steer(Vec2 stick);

  // Loads objects beside the level, written as for WithIdentifiers, and runs their first frame.
  Scene& AddObjects(const std::string& objects) { return LoadObjects(WithIdentifiers(objects)); }

  // A group over the running world, for systems that are in none of the game's. The test calls its Run.
  template <class... Systems>
  static std::unique_ptr<SystemGroup> GroupOf() {
    IKNContainer& container = NotNull(KNContextRoot::Container());
    auto group = std::make_unique<SystemGroup>(TheWorld(), &container);
    group->Add<Systems...>().Inject(container.Bindings()).Init();
    return group;
  }

 private:
  std::map<std::string, KNGenerationData> _vocabulary;  // by the name of the class of constants
  std::optional<TemporaryDirectory> _killedSaves;
};

}  // namespace sandbar
