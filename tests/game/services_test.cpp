#include "tests/game/services_test.h"

#include <fmt/format.h>

#include "game/types.h"
#include "platform/content/asset.h"
#include "platform/graph/fsm_owner.h"

namespace sandbar {
namespace {

const char* const kParameters = R"("parameters": [
  {"parameterTag": <Upgrade Parameters/Move Speed>,
   "upgradesData": [{"value": 4}, {"price": 50, "value": 5}, {"price": 120, "value": 6}]},
  {"parameterTag": <Upgrade Parameters/Stack Capacity>, "upgradesData": [{"value": 3}, {"price": 10, "value": 4}]},
  {"parameterTag": <Upgrade Parameters/Employee>, "upgradesData": [{}, {"price": 10}, {"price": 20}]}]})";

const std::map<std::string, std::string> kFiles{
    {"databases/activities", R"({"type": "ActivitiesDatabase"})"},
    {"databases/bubbles", R"({"type": "BubblesDatabase"})"},
    {"databases/game_settings", R"({"type": "GameSettingsDatabase"})"},
    {"databases/pools", R"({"type": "KNPoolsDatabase"})"},
    {"databases/products", R"({"type": "ProductsDatabase"})"},
    {"databases/tasks", R"({"type": "TaskDatabase"})"},
    {"databases/items", R"({"type": "ItemsDatabase", "items": [
      {"type": "ValueItem", "itemTag": <Items/Cash>, "isUnlock": true},
      {"type": "ValueItem", "itemTag": <Items/Sea Item>, "startCount": 5}]})"},
    {"databases/buildings", R"({"type": "BuildingsDatabase", "buildingsData": [
      {"tag": <Buildings/Bar>, "isUnlock": true,
       "cost": [{"costTag": <Items/Cash>, "count": 100}], "paid": [{"costTag": <Items/Cash>, "count": 7}]},
      {"tag": <Buildings/Boat>,
       "cost": [{"costTag": <Items/Cash>, "count": 50}, {"costTag": <Items/Sea Item>, "count": 3}],
       "paid": [{"costTag": <Items/Cash>}, {"costTag": <Items/Sea Item>}]}]})"},
    {"databases/workers", R"({"type": "WorkersDatabase", "workersData": [{"tag": <Workers/Porter>,
      "cost": [{"costTag": <Items/Cash>, "count": 30}], "paid": [{"costTag": <Items/Cash>}]}]})"},
    {"databases/player_parameters", std::string(R"({"type": "PlayerParametersDatabase", )") + kParameters},
    {"databases/worker_parameters", std::string(R"({"type": "WorkerParametersDatabase", )") + kParameters},
    {"scenes/level_1", R"({"name": "Level 1", "objects": [{"name": "Beach", "components": [{"type": "KNEntity"}]}]})"},
    {"scenes/ui", R"({"name": "UI", "objects": [{"name": "Game Screen", "components": [
      {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasGroup"},
      {"type": "ScreenView", "_screen": <KNScreens:Screens/Game>}]}]})"},
    {"scenes/loader", R"({"name": "Loader", "objects": [{"name": "Loading Bar", "components": [
      {"type": "RectTransform"}, {"type": "Slider"},
      {"type": "LoadingScreenView", "contextScene": "scenes/context", "loadingSlider": "."}]}]})"},
};

bool IsPlaying() {
  const Handle<Scene> context = Scenes::FindByPath("scenes/context");
  return context && NotNull(context->Find("Flow")).GetComponent<FSMOwner>()->CurrentStateName() == "Play";
}

}  // namespace

ServicesTest::ServicesTest() {
  RegisterGameTypes();
  content.CopyFrom(BuiltContent());
  for (const std::string name : {"events", "scenes", "tags", "ui"}) {
    for (const auto& constants : Asset<KNDatabaseFile>::Load("databases/" + name)->database->Generate()) {
      _vocabulary[constants.FileName] = constants;
    }
  }
  for (const auto& [name, json] : kFiles) Write(name, json);
}

void ServicesTest::Write(const std::string& name, std::string json) {
  for (size_t start; (start = json.find('<')) != std::string::npos;) {
    const std::string written = json.substr(start + 1, json.find('>', start) - start - 1);
    const size_t colon = written.find(':');
    const std::string path = written.substr(colon + 1);
    const auto& ids = _vocabulary.at(colon == std::string::npos ? "KNTags" : written.substr(0, colon)).Properties;
    const auto entry = std::ranges::find_if(ids, [&](const auto& idAndPath) { return idAndPath.second == path; });
    if (entry == ids.end()) throw std::invalid_argument("The vocabulary has no " + written);
    json.replace(start, written.size() + 2, fmt::format(R"({{"id": "{}", "name": "{}"}})", entry->first, path));
  }
  content.Write(name + ".json", json);
}

void ServicesTest::WriteTasks(const std::vector<std::string>& levels) {
  Write("databases/tasks", fmt::format(R"({{"type": "TaskDatabase", "taskData": [{{"tasks": [{}]}}]}})",
                                       fmt::join(levels, R"(]}, {"tasks": [)")));
}

void ServicesTest::Start() {
  engine.reset();
  if (_killedSaves) application.saveDirectory = _killedSaves->Path();
  RestartEngine();
  Scenes::LoadAsync("scenes/loader");
  if (!RunUntil(IsPlaying, 1)) throw std::runtime_error("The game did not start");
}

void ServicesTest::MarkKill() { _killedSaves.emplace().CopyFrom(saves.Path()); }

void ServicesTest::SailToNextBeach() {
  Broadcast(KNEvents::Game__ReloadLevel);
  RunFrames();
  EXPECT_FALSE(IsPlaying());
  EXPECT_TRUE(RunUntil(IsPlaying, 1));
}

}  // namespace sandbar
