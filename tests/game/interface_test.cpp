/*
 * Builds the shipped interface for the tests derived from it and gives them ways to act on it. The
 * constructor sets up the content and the engine, has Bind fill the container with small JSON
 * databases and the services, and then loads the interface and shows the game screen and the task
 * card. Tap and Raise act as a player or the game would and then run frames, so that a test finds
 * the interface at rest.
 */
#include "tests/game/interface_test.h"

#include <fmt/format.h>

#include "framework/ecs/kn_worlds_service.h"
#include "game/services/input_service.h"
#include "game/services/player_parameters_service.h"
#include "game/services/task_service.h"
#include "game/services/vibrations_service.h"
#include "game/services/worker_parameters_service.h"
#include "game/types.h"
#include "platform/canvas/touches.h"

namespace sandbar {
namespace {

// Has to cover the slowest animation that a test waits out, such as the task card's flip; a longer
// animation would leave Tap and Raise returning halfway through it.
constexpr float kLongestAnimation = 0.7f;

// The task list waits for the pools before it starts.
struct EmptyPools final : IKNPoolsService {
  // Must be true, or the task list would never start. Nothing is ever spawned, so Spawn returns
  // null.
  bool IsInitialized() const override { return true; }
  SceneObject* Spawn(KNPrototype, const KNPrototypeSpawnSettings&) override { return nullptr; }
  bool Despawn(SceneObject&) override { return false; }
  void DespawnAll() override {}
};

template <class Database>
void BindDatabase(IKNContainer& container, const std::string& json) {
  // The database is filled before it is bound, so whoever resolves it finds its data there.
  const auto database = std::make_shared<Database>();
  database->UpdateRemoteData(json);
  container.Bind(database);
}

template <class... Services>
void BindNew(IKNContainer& container) {
  (container.Bind(std::make_shared<Services>()), ...);
}

}  // namespace

// The order matters: the types must be known before content that names them is read, and the
// services bound before the views that resolve them are loaded. The load is asynchronous, so two
// frames run before any screen is asked for.
InterfaceTest::InterfaceTest() {
  RegisterGameTypes();
  application.contentDirectory = BuiltContent();
  RestartEngine();
  StartRoot(Bind);
  Scenes::LoadAsync("scenes/ui");
  RunFrames(2);
  UI().ShowScreen(KNScreens::Screens__Game);
  UI().ShowScreen(KNScreens::PopUps__Task);
  RunFor(kLongestAnimation);
}

void InterfaceTest::Bind(IKNContainer& container) {
  const std::string cash = Json(KNTags::Items__Cash);
  // The JSON of one purchase that costs cash. Doubled braces are literal ones to fmt, and the paid
  // entry has no count, as nothing has been paid yet.
  const auto priced = [&](KNTag tag, int price) {
    return fmt::format(R"([{{"tag": {0}, "cost": [{{"costTag": {1}, "count": {2}}}], "paid": [{{"costTag": {1}}}]}}])",
                       Json(tag), cash, price);
  };
  const auto ladder = [](KNTag tag, const char* icon) {
    // The first step has no price because it is the value at level 0. The name shown is the part
    // of the tag after the slash, such as Move Speed.
    return fmt::format(R"({{"parameterTag": {}, "parameterName": "{}", "parameterIcon": "icons/{}", "upgradesData":
                            [{{"value": 4}}, {{"price": 50, "value": 4.5}}, {{"price": 0, "value": 5}}]}})",
                       Json(tag), tag._Name().substr(tag._Name().find('/') + 1), icon);
  };
  const auto collecting = [&](int amount, int reward) {
    // The amount serves as the title, the description and the target, so collecting(10, 3) reads
    // "Collect 10" and pays 3 in the same cash that it counts.
    return fmt::format(R"({{"type": "CollectItemTask", "title": "Collect {0}", "description": "Pick up {0} cash",
                            "icon": "icons/cash", "targetItemTag": {1}, "targetValue": {0},
                            "rewardData": [{{"resourceType": {1}, "resourceCount": {2}}}]}})",
                       amount, cash, reward);
  };
  const std::string upgrading = fmt::format(
      R"({{"type": "UpgradePlayerParameterTask", "title": "Buy a Second Changing Room", "icon": "icons/speed",
           "description": "Walk to the hut and make yourself move more", "needAutofocusCamera": true,
           "targetParameterTag": {}, "targetParameterLevel": 1, "targetValue": 1}})",
      Json(KNTags::Upgrade_Parameters__Move_Speed));
  const std::string ladders =
      fmt::format(R"({{"parameters": [{}, {}, {}]}})", ladder(KNTags::Upgrade_Parameters__Move_Speed, "speed"),
                  ladder(KNTags::Upgrade_Parameters__Stack_Capacity, "capacity"),
                  ladder(KNTags::Upgrade_Parameters__Employee, "assistant"));

  BindDatabase<ItemsDatabase>(container, R"({"items": [{"type": "ValueItem", "itemTag": )" + cash + "}]}");
  BindDatabase<BuildingsDatabase>(container, R"({"buildingsData": )" + priced(KNTags::Buildings__Bar, 120) + "}");
  BindDatabase<WorkersDatabase>(container, R"({"workersData": )" + priced(KNTags::Workers__Porter, 80) + "}");
  BindDatabase<PlayerParametersDatabase>(container, ladders);
  BindDatabase<WorkerParametersDatabase>(container, ladders);
  BindDatabase<TaskDatabase>(container, fmt::format(R"({{"taskData": [{{"tasks": [{}, {}, {}]}}]}})", collecting(10, 3),
                                                    upgrading, collecting(1000, 100)));
  BindNew<KNUIService, KNWorldsService, KNEventsService, EmptyPools, InputService, SaveService, SettingsService,
          VibrationsService, ItemService, BuildingsService, WorkersService, PlayerParametersService,
          WorkerParametersService, TaskService>(container);
}

bool InterfaceTest::IsShown(const std::string& path) {
  // Being active is not enough, as a faded group leaves its objects active with an alpha of 0. The
  // path must lead to an object with a Graphic.
  return Object(path).IsActiveInHierarchy() && ComponentOn<Graphic>(path).InheritedAlpha() > 0;
}

std::string InterfaceTest::Json(KNType identifier) {
  return fmt::format(R"({{"id": "{}", "name": "{}"}})", identifier._Id(), identifier._Name());
}

void InterfaceTest::Tap(const std::string& path) {
  // The centre is taken once, so the finger lifts where it went down even if the press moves or
  // scales the object. The frame in between lets the press be handled before the release.
  const Vec2 center = ComponentOn<RectTransform>(path).ScreenCenter();
  Touches::Down(center);
  RunFrames();
  Touches::Up(center);
  RunFor(kLongestAnimation);
}

void InterfaceTest::Raise(KNEvent event) {
  Events().Broadcast(event);
  RunFor(kLongestAnimation);
}

}  // namespace sandbar
