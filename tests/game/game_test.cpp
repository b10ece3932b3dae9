/*
 * Starts the whole game for a test and finds things in its running world. The constructor copies
 * the built content and gathers the identifiers that its databases generate, so that test JSON can
 * name them by path. Content has to be written before the start that is to read it.
 * StartFromLoader replaces the engine and waits for the Play state; after MarkKill it does so on
 * the copied store.
 */
#include "tests/game/game_test.h"

#include <fmt/format.h>

#include "game/features/pay_zone/components.h"
#include "game/features/player/components.h"
#include "game/services/input_service.h"
#include "game/services/item_service.h"
#include "game/types.h"
#include "platform/content/asset.h"
#include "platform/graph/fsm_owner.h"

namespace sandbar {
namespace {

template <class T>
Entity WithKey(World& world, KNTag key) {
  for (auto [entity, keyed] : Filter<T>(world)) {
    if (keyed.knTag == key) return entity;
  }
  // Throwing names the missing key at once, where an empty entity would fail later and less
  // clearly.
  throw std::invalid_argument(fmt::format("There is no {} for {}", TypeName<T>(), key._Name()));
}

}  // namespace

GameTest::GameTest() {
  RegisterGameTypes();
  content.CopyFrom(BuiltContent());
  for (const std::string name : {"events", "pools", "scenes", "tags", "ui"}) {
    for (const auto& constants : Asset<KNDatabaseFile>::Load("databases/" + name)->database->Generate()) {
      _vocabulary[constants.FileName] = constants;
    }
  }
}

std::string GameTest::WithIdentifiers(std::string json) const {
  // Each pass replaces one identifier and searches again from the beginning. Any "<" in the JSON
  // is taken as the start of one, so plain text cannot contain it.
  for (size_t start; (start = json.find('<')) != std::string::npos;) {
    const std::string written = json.substr(start + 1, json.find('>', start) - start - 1);
    const size_t colon = written.find(':');
    // Without a colon, npos + 1 wraps round to 0 and the whole text is the path.
    // "KNScenes:Levels/Level 1" splits into the class KNScenes and the path Levels/Level 1.
    const std::string path = written.substr(colon + 1);
    const auto& ids = _vocabulary.at(colon == std::string::npos ? "KNTags" : written.substr(0, colon)).Properties;
    const auto entry = std::ranges::find_if(ids, [&](const auto& idAndPath) { return idAndPath.second == path; });
    if (entry == ids.end()) throw std::invalid_argument("The vocabulary has no " + written);
    // The 2 covers both angle brackets.
    json.replace(start, written.size() + 2, fmt::format(R"({{"id": "{}", "name": "{}"}})", entry->first, path));
  }
  return json;
}

void GameTest::WriteTasks(const std::vector<std::string>& levels) {
  // The separator closes one level and opens the next, so levels A and B give [{"tasks": [A]},
  // {"tasks": [B]}]. An empty list gives one level without tasks.
  Write("databases/tasks", fmt::format(R"({{"type": "TaskDatabase", "taskData": [{{"tasks": [{}]}}]}})",
                                       fmt::join(levels, R"(]}, {"tasks": [)")));
}

void GameTest::StartFromLoader() {
  // The old engine goes first, so anything it still writes on its way out lands in the old store
  // and not in the marked copy.
  engine.reset();
  if (_killedSaves) application.saveDirectory = _killedSaves->Path();
  RestartEngine();
  Scenes::LoadAsync("scenes/loader");
  if (!RunUntil(IsPlaying, 1)) throw std::runtime_error("The game did not start");
}

// Only what is on disk now is copied; progress that the game holds in memory is lost, as in a real
// kill.
void GameTest::MarkKill() { _killedSaves.emplace().CopyFrom(saves.Path()); }

bool GameTest::IsPlaying() {
  const Handle<Scene> context = Scenes::FindByPath("scenes/context");
  // This is polled from the start on, so a context scene that is not loaded yet means false and
  // not an error.
  return context && NotNull(context->Find("Flow")).GetComponent<FSMOwner>()->CurrentStateName() == "Play";
}

Entity GameTest::EntityOf(SceneObject& object) {
  const Entity entity = KNEntityMappingService::GetEntity(object, TheWorld());
  if (!entity) throw std::invalid_argument(object.PathFrom() + " has no entity");
  return entity;
}

Entity GameTest::BuildingOf(KNTag key) { return WithKey<Building>(TheWorld(), key); }
Entity GameTest::PayZoneOf(KNTag key) { return WithKey<PayZone>(TheWorld(), key); }
Entity GameTest::ThePlayer() { return All<Player>().at(0); }

int GameTest::Cash() { return The<ItemService>().Get(KNTags::Items__Cash); }

void GameTest::PutPlayerAt(Vec3 position) {
  // Only x and z are taken from the given position.
  TransformOf(ThePlayer()).SetPosition({position.x, PositionOf(ThePlayer()).y, position.z});
}

void GameTest::Steer(Vec2 stick) { The<IInputService>().SetInput(stick); }

}  // namespace sandbar
