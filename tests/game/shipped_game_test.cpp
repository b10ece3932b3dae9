/*
 * Checks the content that ships against the code: the loading bar, the system lists, the
 * vocabulary of prototypes, screens and buttons, the tutorial's conditions and an upgrade bought
 * with a click. Most tests start the whole game and go through generated lists or registered
 * types, so a new entry is covered without touching them. The system counts are fixed numbers and
 * do have to follow each change.
 */
#include <set>

#include "framework/pools/kn_pools_service.h"
#include "framework/ui/kn_ui_service.h"
#include "game/presentation/guidance/tutorial_database.h"
#include "game/root/system_groups.h"
#include "game/services/item_service.h"
#include "game/services/player_parameters_service.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/content/type_table.h"
#include "tests/game/resort_test.h"

namespace sandbar {
namespace {

using ShippedGameTest = ResortTest;

// The vocabulary lists give the general type; this rebuilds the specific one that the services
// take, with the same id and name.
template <class Identifier>
Identifier As(KNType identifier) {
  return {identifier._Id(), identifier._Name()};
}

TEST_F(ShippedGameTest, TheLoadingBarIsDrawnFullBeforeItGoes) {
  StartFromLoader();
  // A handle, because the bar is destroyed together with the loader and the wait ends when it
  // turns false.
  const Handle<RectTransform> fill = ComponentOn<RectTransform>("Footer/Bar/Travel/Fill");
  const float travel = ComponentOn<RectTransform>("Footer/Bar/Travel").Size().x;
  float lastWidth = fill->Size().x;
  EXPECT_LT(lastWidth, travel);
  ASSERT_TRUE(RunUntil([&] {
    // Remembers the width while the bar still exists, so the last value is that of the final look
    // before it went.
    if (fill) lastWidth = fill->Size().x;
    return !fill;
  }));
  EXPECT_GE(lastWidth, travel);
}

TEST_F(ShippedGameTest, NoSystemOrAuthoredComponentIsLostOrListedTwice) {
  World world;
  std::set<std::string> names;
  // How many systems each group must hold and which must be last. A system added or removed on
  // purpose needs its count changed here.
  const std::tuple<void (*)(SystemGroup&), size_t, std::string> groups[] = {
      {AddFixedStepSystems, 9, "KNPhysics3DCleanSystem"},
      {AddFrameSystems, 78, "ClearStackSystem"},
      {AddAfterFrameSystems, 17, "DestroySystem"}};
  for (const auto& [addSystems, count, last] : groups) {
    SystemGroup group(world, nullptr);
    addSystems(group);
    std::string name;
    for (const auto& system : group.Systems()) {
      const System& made = *system;
      // The set is shared by the three groups, so a system listed in two of them fails just like
      // one listed twice in the same group.
      EXPECT_TRUE(names.insert(name = TypeName(typeid(made))).second) << name;
    }
    EXPECT_EQ(group.Systems().size(), count);
    EXPECT_EQ(name, last);  // it clears away what the others have read
  }
  // Authored components are registered with a leading underscore, as in "_Wear".
  const auto isAuthoring = [](const auto& kind) { return kind.first.starts_with('_'); };
  EXPECT_GE(std::ranges::count_if(TypeTable<Component>::Kinds(), isAuthoring), 111);  // tests add their own
}

TEST_F(ShippedGameTest, EveryPrototypeScreenAndButtonOfTheVocabularyExists) {
  Start();
  for (const KNType prototype : KNPrototypes::All()) {
    SceneObject* object = The<IKNPoolsService>().Spawn(As<KNPrototype>(prototype), {});
    // Returned at once, which also shows that the object is known to the pool it came from.
    EXPECT_TRUE(object && The<IKNPoolsService>().Despawn(*object)) << prototype._Name();
  }
  for (const KNType screen : KNScreens::All()) {
    EXPECT_TRUE(The<IKNUIService>().IsLoaded(As<KNScreen>(screen))) << screen._Name();
  }
  for (const KNType button : KNButtons::All()) {
    EXPECT_TRUE(The<IKNUIService>().GetButton(As<KNButton>(button))) << button._Name();
  }
}

TEST_F(ShippedGameTest, TheTutorialAsksOnlyAboutWhatTheResortHasAndIsNotDoneAtTheStart) {
  Start();
  std::set<std::string> kinds;
  for (const TutorialStepData& step : The<TutorialDatabase>().TutorialSteps()) {
    for (const auto* list : {&step.startedConditions, &step.completedConditions, &step.revertConditions}) {
      for (const auto& listed : *list) {
        ITutorialStepCondition& condition = *listed;
        kinds.insert(TypeName(typeid(condition)));
        const bool holds = condition.CheckCondition(TheWorld(), The<IKNContainer>());
        // Start and revert conditions may hold in a new game; a completion condition that does
        // would finish its step before the player has done anything.
        EXPECT_FALSE(holds && list == &step.completedConditions) << condition.GetConditionName();
      }
    }
  }
  // Each registered kind of condition must be used by some step, so one that the data no longer
  // mentions shows up here.
  EXPECT_EQ(kinds.size(), TypeTable<ITutorialStepCondition>::Kinds().size());
}

TEST_F(ShippedGameTest, AClickBuysOneUpgradeAndAKillCannotTakeItsPriceAlone) {
  constexpr int kCash = 10000;
  const auto level = [] {
    return The<PlayerParametersService>().GetCurrentUpgradeLevel(KNTags::Upgrade_Parameters__Stack_Capacity);
  };
  Start({.cash = kCash});
  SceneObject& popUp = NotNull(The<IKNUIService>().GetScreenRootObject(KNScreens::PopUps__Upgrade_Player).Get());
  Button* button = nullptr;
  popUp.ForEachInHierarchy(false, [&](SceneObject& part) {
    if (part.PathFrom().ends_with("Stack Capacity/Buy")) button = part.GetComponent<Button>();
  });
  // If injecting again subscribed the button a second time, one click would buy two levels, and
  // the check for level 1 would fail.
  The<IKNContainer>().Inject(NotNull(button).Object(), false);  // for the second time
  // Places the kill at the moment the price is taken, before the purchase is complete.
  The<ItemService>().OnItemUpdate.Add(&The<ItemService>(), [this](KNTag, int) { MarkKill(); });
  button->OnClick();
  EXPECT_EQ(level(), 1);

  Restart();
  // The running game went on to level 1, but the restart finds neither half of the purchase: the
  // full 10000 and level 0. Cash short of that would mean the price had been stored without the
  // upgrade.
  EXPECT_EQ(Cash(), kCash);
  EXPECT_EQ(level(), 0);
}

}  // namespace
}  // namespace sandbar
