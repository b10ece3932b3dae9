#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ecs/kn_worlds_service.h"
#include "game/features/system_basics.h"
#include "tests/game/game_test.h"

namespace sandbar {

// Progress to start a game on. What is left out is as in a new game.
struct PreparedSave {
  std::vector<KNTag> bought{};  // buildings and workers
  int task = 0;                 // of the first level; kTasksDone for none
  std::optional<int> cash{};
  std::vector<std::pair<KNTag, int>> playerLevels{};
  std::vector<std::pair<KNTag, int>> workerLevels{};
};

inline constexpr int kTasksDone = -1;

// The game that ships, without a window. Its prices and places are tuned freely, so a test reads them from the data.
class ResortTest : public GameTest {
 protected:
  // Both run until the loading screen has gone and the player can be steered.
  void Start(const PreparedSave& save = {});
  void Restart();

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
};

}  // namespace sandbar
