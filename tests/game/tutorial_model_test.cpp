/*
 * Checks that each kind of completion condition of a tutorial step becomes true at the second of
 * two actions and not sooner. A table pairs the JSON fields of a condition with its expected name
 * and the action that drives it. The conditions are written into a single tutorial step before the
 * game starts, and are then read back by their position in the table. They all run in one game, so
 * what an earlier row pays, earns or creates is still there for the later ones.
 */
#include "framework/ecs/components.h"
#include "framework/ecs/kn_worlds_service.h"
#include "framework/ui/kn_ui_service.h"
#include "game/features/buyer/components.h"
#include "game/features/destroy/components.h"
#include "game/features/player/components.h"
#include "game/features/queue/components.h"
#include "game/features/stack/components.h"
#include "game/presentation/guidance/tutorial_database.h"
#include "game/services/buildings_service.h"
#include "game/services/item_service.h"
#include "game/services/player_parameters_service.h"
#include "game/services/workers_service.h"
#include "tests/game/services_test.h"

namespace sandbar {
namespace {

using E = KNEvents;
using T = KNTags;

class TutorialModelTest : public ServicesTest {
 protected:
  static World& Entities() { return The<IKNWorldsService>().Default(); }

  // Makes an entity by hand in the default world, with no scene object behind it. The conditions
  // that count or look for entities find it by this one tag.
  static Entity NewTagged(KNTag tag) {
    const Entity entity = Entities().NewEntity();
    entity.Add<TagRef>().tags = {tag};
    return entity;
  }
  static Entity NewTrash() {
    const Entity trash = NewTagged(T::Items__Trash);
    trash.Add<Spawned>();
    return trash;
  }
  // Each call makes a new player along with the new trash, so after two steps the two pieces
  // counted belong to two player entities. WasPickup holds the packed player, which links the
  // piece to its carrier.
  static void CarryTrash() {
    const Entity player = NewTagged(T::Player__Player), trash = NewTrash();
    player.Add<Player>();
    player.Add<Stack>();
    trash.Add<InStack>();
    trash.Add<WasPickup>(player.Pack());
  }
};

TEST_F(TutorialModelTest, EachConditionHoldsAtItsSecondStepAndNotBefore) {
  // `json` is the inside of an object without its braces and its "type" key, which are added when
  // the rows are joined. `act` gets 0 and then 1; rows that ignore it repeat the same action, so 3
  // cash against a count of 5 gives 3, then 6. The order of the rows matters: payments into the
  // bar carry over, 47 twice and then 3 twice, which makes 94, 97 and 100.
  const struct {
    std::string json, name;
    std::function<void(int step)> act;
  } cases[] = {
      {R"("AddToItemCondition", "itemTag": <Items/Cash>, "count": 5)", "Add 5 Cash to Items",
       [](int) { Broadcast(E::Tutorial__AddToItems, T::Items__Cash, 3); }},
      {R"("EarnItemsCondition", "itemTag": <Items/Cash>, "count": 5)", "Earn 5 Cash",
       [](int) { The<ItemService>().Add(T::Items__Cash, 3); }},
      {R"("EnoughMoneyForUnlockCondition", "buildingTag": <Buildings/Bar>)", "Enough money for unlock 'Bar'",
       [](int) { The<BuildingsService>().Pay(T::Buildings__Bar, T::Items__Cash, 47); }},
      {R"("BuildingUnlockedCondition", "buildingTag": <Buildings/Bar>)", "Building 'Bar' unlocked",
       [](int) { The<BuildingsService>().Pay(T::Buildings__Bar, T::Items__Cash, 3); }},
      {R"("WorkerHiredCondition", "workerTag": <Workers/Porter>)", "Worker 'Porter' hired",
       [](int) { The<WorkersService>().Pay(T::Workers__Porter, T::Items__Cash, 15); }},
      {R"("GiveItemCondition", "itemTag": <Items/Lounger>)", "Give Lounger",
       [](int step) { Broadcast(E::Game__Item_Issued, T::Buildings__Bar, step ? T::Items__Lounger : T::Items__Cash); }},
      {R"("ItemsDroppedCondition", "itemTag": <Items/Trash>, "count": 2)", "2 Trash dropped",
       [](int) { Broadcast(E::Game__Item_Dropped, T::Items__Trash); }},
      {R"("UpgradeCharacterParameterCondition", "playerParameterTag": <Upgrade Parameters/Move Speed>, "targetLevel": 2)",
       "Parameter 'Move Speed' upgraded to 2",
       [](int step) {
         // Sets level 1 and then level 2, so the parameter reaches the target of 2 at the second
         // step.
         The<PlayerParametersService>().SetCurrentUpgradeLevel(T::Upgrade_Parameters__Move_Speed, step + 1);
       }},
      {R"("WaitEventCondition", "knEvent": <KNEvents:Tutorial/ShowVignette>)",
       "Wait for Tutorial/ShowVignette recieved",
       [](int step) { Broadcast(step ? E::Tutorial__ShowVignette : E::Tutorial__HideVignette); }},
      {R"("WaitScreenStateCondition", "knScreen": <KNScreens:Screens/Game>, "targetStates": ["Closing"])",
       "Wait for Screens/Game in valid state",
       [](int step) { The<IKNUIService>().CloseScreen(step ? KNScreens::Screens__Game : KNScreens::PopUps__Task); }},
      {R"("WaitForItemsInStackCondition", "itemTag": <Items/Trash>, "count": 2)", "Wait for 2 Trash in stack",
       [](int) { CarryTrash(); }},
      {R"("WaitForItemsCondition", "itemTag": <Items/Trash>, "count": 2, "ignorePicked": true)",
       "Wait for 2 Trash exists", [](int) { NewTrash(); }},
      {R"("GettingZoneQueueNotEmptyCondition", "gettingZoneTag": <Queue/Bar>)", "Getting zone Bar not empty",
       [](int step) {
         // At step 0 the queue has a buyer, but one that still has a MoveTarget, and that must not
         // count as not empty. The second step adds another zone whose buyer has none.
         const Entity buyer = NewTagged(T::Characters__Buyer);
         if (step == 0) buyer.Add<MoveTarget>();
         NewTagged(T::Queue__Bar).Add<QueueZone>().Queue = {buyer};
       }},
  };
  // Commas go between the rows only, and the order is kept, so the position of a condition in the
  // step is also its row in the table.
  std::string conditions;
  for (const auto& each : cases) conditions += (conditions.empty() ? "" : ",") + (R"({"type": )" + each.json + "}");
  Write("databases/tutorial",
        R"({"type": "TutorialDatabase", "tutorialSteps": [{"completedConditions": [)" + conditions + "]}]}");
  Start();

  for (size_t index = 0; const auto& [json, name, act] : cases) {
    ITutorialStepCondition& condition = *The<TutorialDatabase>().TutorialSteps().at(0).completedConditions.at(index++);
    const auto holds = [&] { return condition.CheckCondition(Entities(), The<IKNContainer>()); };
    EXPECT_EQ(condition.GetConditionName(), name);
    // The result is dropped. The check is here so that Reset follows at least one, and the loop
    // below tests a condition that has been used and then cleared.
    holds();
    condition.Reset();  // what it hears from here on must count once
    for (int step = 0; step < 2; ++step) {
      // Checked before each action: at step 0 nothing has been done yet, at step 1 one action has,
      // and neither may be enough.
      EXPECT_FALSE(holds()) << name;
      act(step);
    }
    EXPECT_TRUE(holds()) << name;
  }
}

}  // namespace
}  // namespace sandbar
