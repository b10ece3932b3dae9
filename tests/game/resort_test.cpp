#include "tests/game/resort_test.h"

#include "game/features/pay_zone/components.h"
#include "game/features/player/components.h"
#include "game/presentation/camera/components.h"
#include "game/services/input_service.h"
#include "game/services/item_service.h"
#include "game/services/parameters_service.h"
#include "game/services/task_service.h"

namespace sandbar {
namespace {

template <class Database>
Database& Shipped(const std::string& name) {
  return dynamic_cast<Database&>(*Asset<KNDatabaseFile>::Load("databases/" + name)->database);
}

void SaveBought(SaveService& store, KNTag key) {
  const auto* building = FindByTag(Shipped<BuildingsDatabase>("buildings").BuildingsData(), key, &BuildingData::tag);
  const auto* worker = FindByTag(Shipped<WorkersDatabase>("workers").WorkersData(), key, &WorkerData::tag);
  UnlockableDataContainer saved{true, {}};
  for (const Cost& line : NotNull(building ? building : worker).cost) saved.paidCount.push_back(line.count);
  store.Save(SaveKey(building ? BuildingsService::Key : WorkersService::Key, key), saved);
}

template <class T>
Entity WithKey(World& world, KNTag key) {
  for (auto [entity, keyed] : Filter<T>(world)) {
    if (keyed.knTag == key) return entity;
  }
  throw std::invalid_argument(fmt::format("There is no {} for {}", TypeName<T>(), key._Name()));
}

}  // namespace

void ResortTest::Start(const PreparedSave& save) {
  SaveService store;
  for (const KNTag key : save.bought) SaveBought(store, key);
  if (save.task != 0) store.Save("Tasks", TaskContainer{save.task == kTasksDone ? -1 : 0, save.task, {}});
  if (save.cash) store.Save(SaveKey("Item", KNTags::Items__Cash), fmt::format("{}_True", *save.cash));
  for (const auto& [tag, level] : save.playerLevels) store.Save(SaveKey("Player", tag), ParameterDataContainer{level});
  for (const auto& [tag, level] : save.workerLevels) store.Save(SaveKey("Worker", tag), ParameterDataContainer{level});
  Restart();
}

void ResortTest::Restart() {
  StartFromLoader();
  const Filter<FocusOnCameraTargetTag> focusRequests(TheWorld());
  if (!RunUntil([&] { return !Scenes::FindByPath("scenes/loader") && focusRequests.IsEmpty(); })) {
    throw std::runtime_error("The player cannot be steered");
  }
}

Entity ResortTest::EntityOf(SceneObject& object) {
  const Entity entity = KNEntityMappingService::GetEntity(object, TheWorld());
  if (!entity) throw std::invalid_argument(object.PathFrom() + " has no entity");
  return entity;
}

Entity ResortTest::BuildingOf(KNTag key) { return WithKey<Building>(TheWorld(), key); }
Entity ResortTest::PayZoneOf(KNTag key) { return WithKey<PayZone>(TheWorld(), key); }
Entity ResortTest::ThePlayer() { return All<Player>().at(0); }

int ResortTest::Cash() { return The<ItemService>().Get(KNTags::Items__Cash); }

void ResortTest::PutPlayerAt(Vec3 position) {
  TransformOf(ThePlayer()).SetPosition({position.x, PositionOf(ThePlayer()).y, position.z});
}

void ResortTest::Steer(Vec2 stick) { The<IInputService>().SetInput(stick); }

}  // namespace sandbar
