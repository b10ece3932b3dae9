/*
 * Fills the three system groups that ContextRoot runs from its physics step, its frame and the
 * time after it. Each function only appends to the group it is given, and BuildGroup then injects
 * and initialises the whole list, with services looked up among the bindings made in
 * ContextRoot::Setup. The groups share one world, so what one writes the next can read. A system's
 * place in a list is its turn in the run, so moving a line changes who sees its results in the
 * same run and who sees them only in the next.
 */
#include "game/root/system_groups.h"

#include "framework/physics/kn_physics_3d_clean_system.h"
#include "game/features/activities/systems.h"
#include "game/features/boat/systems.h"
#include "game/features/buyer/systems.h"
#include "game/features/changing_room/systems.h"
#include "game/features/common/systems.h"
#include "game/features/destroy/systems.h"
#include "game/features/drop/systems.h"
#include "game/features/generator/systems.h"
#include "game/features/graphics_change/systems.h"
#include "game/features/interaction_zone/systems.h"
#include "game/features/issue_zone/systems.h"
#include "game/features/jet_ski/systems.h"
#include "game/features/money_indicator/systems.h"
#include "game/features/objects_switcher/systems.h"
#include "game/features/pay_zone/systems.h"
#include "game/features/pickup/systems.h"
#include "game/features/player/systems.h"
#include "game/features/queue/systems.h"
#include "game/features/save/systems.h"
#include "game/features/send_event_zone/systems.h"
#include "game/features/spawn_objects/systems.h"
#include "game/features/stack/flight_systems.h"
#include "game/features/stack/systems.h"
#include "game/features/surfboard/systems.h"
#include "game/features/upgrade_player/systems.h"
#include "game/features/water_ski/systems.h"
#include "game/features/water_sound/systems.h"
#include "game/features/wave/systems.h"
#include "game/features/wishes/systems.h"
#include "game/features/worker/assistant_systems.h"
#include "game/features/worker/hiring_systems.h"
#include "game/features/worker/porter_systems.h"
#include "game/presentation/camera/systems.h"
#include "game/presentation/guidance/systems.h"
#include "game/presentation/visuals/systems.h"

namespace sandbar {

// Physics steps and frames do not come in pairs, so a system here cannot count on running once for
// each frame.
void AddFixedStepSystems(SystemGroup& systems) {
  systems.Add<StackPickupActionSystem>();
  systems.Add<SimpleInteractionZoneSystem>();
  systems.Add<InteractionZoneSystem>();
  // Marking has its turn before spawning, so that both can happen within one step.
  systems.Add<BuyerSpawnMarkingSystem>();
  systems.Add<BuyerSpawnSystem>();
  systems.Add<ChangeActivitySystem>();
  systems.Add<AssistantSpawnSystem>();
  systems.Add<PlayerAnimatorSystem>();
  // Stays last, so that every system above has had its turn in this step before the cleaning.
  systems.Add<KNPhysics3DCleanSystem>();
}

// Set-up systems stand at the top, ahead of those that work with what they prepare. An entity that
// first appears further down the list therefore meets them only on the next frame.
void AddFrameSystems(SystemGroup& systems) {
  systems.Add<GenerateIDSystem>();
  systems.Add<InitPayZoneSystem>();
  systems.Add<InitBuildingsSystem>();
  systems.Add<InitWorkersSystem>();
  systems.Add<InitStackSystem>();
  systems.Add<RopeSystem>();
  systems.Add<UnlockBuildingsSystem>();
  systems.Add<UnlockWorkersSystem>();
  systems.Add<IssueZoneSystem>();
  systems.Add<IssueZoneTimerSystem>();
  systems.Add<PartialIssueZoneSystem>();
  systems.Add<PartialIssueZoneTimerSystem>();
  systems.Add<TryAddToQueueSystem>();
  systems.Add<GoToQueueSystem>();
  systems.Add<QueueUpdateSystem>();
  systems.Add<WaveSpawnSystem>();
  systems.Add<WaveMoveSystem>();
  systems.Add<InteractWithWaveSystem>();
  systems.Add<PerformActivityActionsSystem>();
  systems.Add<UniversalWorkerControlSystem>();
  systems.Add<CleanerNavigationSystem>();
  systems.Add<CourierNavigationSystem>();
  systems.Add<RelaxNavigationSystem>();
  systems.Add<PorterSelectNavigationPointSystem>();
  systems.Add<PlayerMovementSystem>();
  systems.Add<BotMoveSystem>();
  // Stands after the player's and the bots' movement and before the animators of buyers and
  // workers. BeachWalkVFXSystem reads Velocity later still, in the group that runs after the
  // frame.
  systems.Add<VelocityCalculateSystem>();
  systems.Add<BuyerAnimatorSystem>();
  systems.Add<WorkerAnimatorSystem>();
  systems.Add<GeneratorSystem>();
  systems.Add<LongGeneratorSpawnSystem>();
  systems.Add<LongGeneratorSystem>();
  systems.Add<ConsumableItemGraphicSystem>();
  systems.Add<PickupFromStackSystem>();
  systems.Add<StackPickupSystem>();
  systems.Add<StackMoveSystem>();
  systems.Add<TweenStackMoveSystem>();
  systems.Add<StackAnimationSystem>();
  systems.Add<StackUpdateSystem>();
  systems.Add<EnableMoneyIndicationSystem>();
  systems.Add<MoneyIndicationRotationSystem>();
  systems.Add<DisableMoneyIndicationSystem>();
  systems.Add<StackAddItemSystem>();
  systems.Add<PayZoneGraphicSystem>();
  systems.Add<PayZoneSystem>();
  systems.Add<DropZoneSystem>();
  systems.Add<SendEventZoneSystem>();
  systems.Add<InteractionZoneTimerSystem>();
  systems.Add<PickupIgnoreTimerSystem>();
  systems.Add<DropCooldownTimerSystem>();
  systems.Add<ChangingRoomsQueueSystem>();
  systems.Add<CheckChangingRoomBusySystem>();
  systems.Add<CleanChangingRoomSystem>();
  systems.Add<SurfboardAreaQueueSystem>();
  systems.Add<WaterSkiQueueSystem>();
  systems.Add<CheckWaterSkiBusySystem>();
  systems.Add<InteractWithWaterSkiSystem>();
  systems.Add<RideJetSkiQueueSystem>();
  systems.Add<CheckJetSkiBusySystem>();
  systems.Add<CleanJetSkiSystem>();
  systems.Add<InteractWithJetSkiSystem>();
  systems.Add<ObjectSpawnerSystem>();
  systems.Add<BubbleRotationSystem>();
  systems.Add<SpawnMaxIndicatorSystem>();
  systems.Add<UpdateMaxIndicatorSystem>();
  systems.Add<EnableWishSystem>();
  systems.Add<DisableWishSystem>();
  systems.Add<EmojiSystem>();
  systems.Add<CameraFocusTargetEventSystem>();
  systems.Add<CameraFocusOnTargetSystem>();
  systems.Add<CameraSystem>();
  systems.Add<CameraTargetPriorityResetSystem>();
  systems.Add<CheckFirstBuyerCameraTargetSystem>();
  systems.Add<InteractiveCameraTargetSystem>();
  // This helper is handed the group itself, so the call has to stay at the place in the order
  // where its timer is wanted, here after the camera systems.
  KNECSExtensions::TimerHere<FocusOnCameraTargetTag>(systems);
  systems.Add<BoatLoadLevelSystem>();
  systems.Add<UpgradePlayerFXSystem>();
  systems.Add<ClearStackSystem>();
}

// Runs once the whole frame group is done, so the graphics, indicators and arrows here work from
// where that frame has left things.
void AddAfterFrameSystems(SystemGroup& systems) {
  systems.Add<DelaySystem>();
  systems.Add<SetMaxIndicatorScreenNotificationArrowTargetSystem>();
  systems.Add<SetupGraphicSystem>();
  systems.Add<ObjectsSwitcherSystem>();
  systems.Add<StackAnimateHandSystem>();
  systems.Add<UpdateChangingRoomGraphicSystem>();
  systems.Add<UpdateJetSkiGraphicSystem>();
  systems.Add<WaterSoundControlSystem>();
  // Puts the footprint effect at the player's position, and being in this group it gets the
  // position after this frame's movement.
  systems.Add<BeachWalkVFXSystem>();
  systems.Add<UpdateTimerIndicatorTransformSystem>();
  systems.Add<InteractionZoneTimerIndicatorSystem>();
  systems.Add<FindArrowsTargetSystem>();
  systems.Add<CheckArrowsTargetVisibilitySystem>();
  systems.Add<DirectionArrowSystem>();
  systems.Add<PointArrowSystem>();
  // Picks up objects that appeared during the frame group, so they have a single look by the end
  // of the same frame and do not wait for the next.
  systems.Add<SelectGraphicVariantSystem>();
  // Stays last, so that the systems above have had their turn with an entity before it goes.
  systems.Add<DestroySystem>();
}

}  // namespace sandbar
