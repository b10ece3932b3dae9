/*
 * Supplies the small data set on which the service tests run and the way from one beach to the
 * next. The files are written when the fixture is constructed, and the game reads them on Start,
 * so a derived fixture or a test can replace any of them in between.
 */
#include "tests/game/services_test.h"

namespace sandbar {
namespace {

// A fragment that also closes the database object it is appended to. An entry's price is what it
// costs to reach that level: Move Speed starts at value 4, goes to 5 for 50 and to 6 for another
// 120. Having three entries makes 2 the highest level.
const char* const kParameters = R"("parameters": [
  {"parameterTag": <Upgrade Parameters/Move Speed>,
   "upgradesData": [{"value": 4}, {"price": 50, "value": 5}, {"price": 120, "value": 6}]},
  {"parameterTag": <Upgrade Parameters/Stack Capacity>, "upgradesData": [{"value": 3}, {"price": 10, "value": 4}]},
  {"parameterTag": <Upgrade Parameters/Employee>, "upgradesData": [{}, {"price": 10}, {"price": 20}]}]})";

// Tests work out their expected numbers from these values. The bar is authored as unlocked with 7
// paid to show that this state is not taken over; the boat has two cost lines so that a purchase
// can be half paid.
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

}  // namespace

ServicesTest::ServicesTest() {
  // Runs before the constructor of a derived fixture, so what that one writes under the same name
  // wins, as PoolsTest does with the pools database.
  for (const auto& [name, json] : kFiles) Write(name, json);
}

void ServicesTest::SailToNextBeach() {
  Broadcast(KNEvents::Game__ReloadLevel);
  RunFrames();
  // Makes sure the old beach has stopped first; otherwise the wait below could end at once on the
  // beach that is being left.
  EXPECT_FALSE(IsPlaying());
  EXPECT_TRUE(RunUntil(IsPlaying, 1));
}

}  // namespace sandbar
