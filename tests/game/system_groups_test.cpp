/*
 * Pins down which systems run in each of the three phases, and in what order. ExpectSystems lets
 * one of the game's Add functions fill an empty group, turns the systems into type names and
 * compares these with a written list. The systems are created but not run, so the tests say
 * nothing about what they do.
 */
#include "game/root/system_groups.h"

#include <iterator>
#include <sstream>

#include "tests/support/engine_test.h"

namespace sandbar {
namespace {

// Systems hand requests to each other within a frame, so any change to this order is a change to the game.
void ExpectSystems(void (*addSystems)(SystemGroup&), size_t count, const std::string& inOrder) {
  World world;
  // The group gets a null second argument, which is enough for adding systems and listing them.
  SystemGroup group(world, nullptr);
  addSystems(group);
  std::vector<std::string> names;
  for (const auto& added : group.Systems()) {
    // Applied to a reference to a polymorphic object, typeid gives the derived type. Applied to
    // the pointer it would give the same type for each entry.
    const System& system = *added;
    names.push_back(TypeName(typeid(system)));
  }
  // Words are split at white space, so the lists may be wrapped and indented freely. A name must
  // not contain a space itself: TimerHereSystem<FocusOnCameraTargetTag> counts as one word.
  std::istringstream expected(inOrder);
  EXPECT_EQ(names, std::vector<std::string>(std::istream_iterator<std::string>(expected), {}));
  // The count is written separately from the list, so adding or removing a system means changing
  // both on purpose.
  EXPECT_EQ(names.size(), count);
}

using SystemGroupsTest = EngineTest;

// BuyerSpawnMarkingSystem has to stay ahead of BuyerSpawnSystem here, as a swap of neighbours
// fails the comparison just as a missing name does.
TEST_F(SystemGroupsTest, FixedStep) {
  ExpectSystems(AddFixedStepSystems, 9, R"(
    StackPickupActionSystem SimpleInteractionZoneSystem InteractionZoneSystem BuyerSpawnMarkingSystem
    BuyerSpawnSystem ChangeActivitySystem AssistantSpawnSystem PlayerAnimatorSystem KNPhysics3DCleanSystem)");
}

TEST_F(SystemGroupsTest, Frame) {
  ExpectSystems(AddFrameSystems, 78, R"(
    GenerateIDSystem InitPayZoneSystem InitBuildingsSystem InitWorkersSystem InitStackSystem RopeSystem
    UnlockBuildingsSystem UnlockWorkersSystem IssueZoneSystem IssueZoneTimerSystem PartialIssueZoneSystem
    PartialIssueZoneTimerSystem TryAddToQueueSystem GoToQueueSystem QueueUpdateSystem WaveSpawnSystem WaveMoveSystem
    InteractWithWaveSystem PerformActivityActionsSystem UniversalWorkerControlSystem CleanerNavigationSystem
    CourierNavigationSystem RelaxNavigationSystem PorterSelectNavigationPointSystem PlayerMovementSystem
    BotMoveSystem VelocityCalculateSystem BuyerAnimatorSystem WorkerAnimatorSystem GeneratorSystem
    LongGeneratorSpawnSystem LongGeneratorSystem ConsumableItemGraphicSystem PickupFromStackSystem StackPickupSystem
    StackMoveSystem TweenStackMoveSystem StackAnimationSystem StackUpdateSystem EnableMoneyIndicationSystem
    MoneyIndicationRotationSystem DisableMoneyIndicationSystem StackAddItemSystem PayZoneGraphicSystem PayZoneSystem
    DropZoneSystem SendEventZoneSystem InteractionZoneTimerSystem PickupIgnoreTimerSystem DropCooldownTimerSystem
    ChangingRoomsQueueSystem CheckChangingRoomBusySystem CleanChangingRoomSystem SurfboardAreaQueueSystem
    WaterSkiQueueSystem CheckWaterSkiBusySystem InteractWithWaterSkiSystem RideJetSkiQueueSystem
    CheckJetSkiBusySystem CleanJetSkiSystem InteractWithJetSkiSystem ObjectSpawnerSystem BubbleRotationSystem
    SpawnMaxIndicatorSystem UpdateMaxIndicatorSystem EnableWishSystem DisableWishSystem EmojiSystem
    CameraFocusTargetEventSystem CameraFocusOnTargetSystem CameraSystem CameraTargetPriorityResetSystem
    CheckFirstBuyerCameraTargetSystem InteractiveCameraTargetSystem TimerHereSystem<FocusOnCameraTargetTag>
    BoatLoadLevelSystem UpgradePlayerFXSystem ClearStackSystem)");
}

// The arrow systems stand in the order in which they build on each other: the target is found, its
// visibility checked, and then the two arrows are handled.
TEST_F(SystemGroupsTest, AfterFrame) {
  ExpectSystems(AddAfterFrameSystems, 17, R"(
    DelaySystem SetMaxIndicatorScreenNotificationArrowTargetSystem SetupGraphicSystem ObjectsSwitcherSystem
    StackAnimateHandSystem UpdateChangingRoomGraphicSystem UpdateJetSkiGraphicSystem WaterSoundControlSystem
    BeachWalkVFXSystem UpdateTimerIndicatorTransformSystem InteractionZoneTimerIndicatorSystem
    FindArrowsTargetSystem CheckArrowsTargetVisibilitySystem DirectionArrowSystem PointArrowSystem
    SelectGraphicVariantSystem DestroySystem)");
}

}  // namespace
}  // namespace sandbar
