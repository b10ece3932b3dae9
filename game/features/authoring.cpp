/*
 * Registers the feature types that can be set up as data, in one function. Components go through
 * MakeAuthorable, while two scene components and the steps of activities are added to type tables
 * directly. Markers that systems and steps add during play, such as ActivityActionStarted or
 * InProgress, are not in the lists.
 */
#include "game/features/authoring.h"

#include "framework/ecs/kn_component.h"
#include "game/features/activities/actions.h"
#include "game/features/activities/components.h"
#include "game/features/activities/facility_actions.h"
#include "game/features/boat/components.h"
#include "game/features/buyer/components.h"
#include "game/features/changing_room/components.h"
#include "game/features/common/components.h"
#include "game/features/destroy/components.h"
#include "game/features/drop/components.h"
#include "game/features/generator/components.h"
#include "game/features/graphics_change/components.h"
#include "game/features/interaction_zone/components.h"
#include "game/features/issue_zone/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/money_indicator/components.h"
#include "game/features/objects_switcher/components.h"
#include "game/features/pay_zone/components.h"
#include "game/features/pickup/components.h"
#include "game/features/player/components.h"
#include "game/features/queue/components.h"
#include "game/features/ride/send_animation_event_authoring.h"
#include "game/features/save/components.h"
#include "game/features/send_event_zone/components.h"
#include "game/features/spawn_objects/components.h"
#include "game/features/stack/components.h"
#include "game/features/surfboard/components.h"
#include "game/features/upgrade_player/components.h"
#include "game/features/water_ski/components.h"
#include "game/features/water_sound/components.h"
#include "game/features/wave/components.h"
#include "game/features/wishes/components.h"
#include "game/features/worker/components.h"
#include "game/presentation/camera/components.h"
#include "game/presentation/guidance/components.h"
#include "game/presentation/notifications/components.h"
#include "game/presentation/visuals/components.h"
#include "game/presentation/visuals/move_texture_offset_view.h"

namespace sandbar {

void RegisterFeatureTypes() {
  MakeAuthorable<InteractionZone, ObjectsSwitcher, SendEventZone, SimpleInteractionZone>();
  // Stack is what WaitForTheItemAction reads without a check, so a buyer that runs this step needs
  // one.
  MakeAuthorable<Worker, BoundsRef, InitStackOnce, MaxIndicator, Pickup, PickupAnimation, SpawnMaxIndicator,
                 SphereColliderRef, Stack, StackAnimateHand, StackAnimation, Storage>();
  MakeAuthorable<Barrel, BarFood, Cash, DropZone, GarbageContainer, Generator, LongGenerator, PickupZone,
                 TimerIndicator, Trash, ConsumableItemValue, ConsumableItemValueGraphic>();
  MakeAuthorable<Building, BuildingUnlockVFX, Init, ObjectsEnabling, PayZone, PayZoneGraphic, PayZoneLockBubble>();
  MakeAuthorable<MoneyIndication, UpgradePlayerVFX, UpgradePlayerZone>();
  // AnimatorRef is optional on buyers, whose poses are then skipped, but the ride steps need it on
  // a jet ski or boat.
  MakeAuthorable<AnimatorRef, AnimatorSettings, CharacterControllerRef, Controllable, Movable, Player, Velocity>();
  MakeAuthorable<GenerateID>();
  MakeAuthorable<Spawned>();
  MakeAuthorable<ObjectLink, WorkerPoint>();
  // ExitPoint marks where LeaveAction sends buyers. GraphicTransformRef is required on buyers that
  // surf, because the wave step reads the graphic's height without a check.
  MakeAuthorable<Relax, Buyer, ExitPoint, GraphicChanger, GraphicTransformRef, NavMeshAgentRef, SpawnPoint>();
  // The limit is a component of its own. A bar queue set up without it is never seen as having
  // room, so GoToBarAction would not send anyone there.
  MakeAuthorable<QueueZone, QueueZoneLimit>();
  MakeAuthorable<GivingZone, InitIssueZone, IssueZone, PartialIssueZone>();
  // ChangingRoom carries the standing position, the duration, the tips and the cash stack that the
  // changing steps read.
  MakeAuthorable<ChangingRoom, ChangingRoomsQueue>();
  // JetSki and WaterSkiBoat go through the same ride templates, so a field renamed in one has to
  // be renamed in the other.
  MakeAuthorable<JetSki, RideJetSkiQueue, WaterSkiArea, WaterSkiBoat>();
  // A surfing buyer links to both a SurfPoint and a SurfboardArea, and the area links on to the
  // object with WaveSettings.
  MakeAuthorable<SurfboardArea, SurfboardGraphicRef, SurfPoint, Wave, WaveSettings>();
  MakeAuthorable<Assistant, Cleaner, CleanerSettings, Courier, WorkerRelaxZone>();
  MakeAuthorable<Boat, Emoji, WaterSoundController, Wish, WishAdder>();
  MakeAuthorable<Porter, PorterNavigationSettings, PorterSettings, Ship>();
  MakeAuthorable<InteractiveCameraTarget>();
  MakeAuthorable<ArrowsController>();
  MakeAuthorable<BeachWalkVFX, Bubble, GraphicVariants, LineRendererRef, Rope>();
  MakeAuthorable<ColliderRef, CounterNotification, EmojiNotification, Footprints, RequestCounterNotification,
                 RequestEmojiNotification, TextNotification, TutorialArrowsController, TutorialArrowsTarget,
                 TutorialMiniArrowTarget, TutorialMiniPointArrow>();
  MakeAuthorable<CameraRef, CameraSettings, CameraTarget>();

  TypeTable<Component>::Add<MoveTextureOffsetView, SendActivityEndsAnimationEventAuthoring>();

  // Lists the concrete steps: five general ones from actions.h, then nine for facilities.
  // BuyerAction and WalkAction are left out because they are abstract, with no GetActionName of
  // their own. A new kind of step has to be added here as well as declared.
  TypeTable<IActivityAction>::Add<GoToQueueAction, WaitForLeavingQueueAction, WaitForTheItemAction, GoToBarAction,
                                  LeaveAction, GoToChangingRoomAction, WaitForClothesChangedAction, GoToJetSkiAction,
                                  WaitForJetSkiRidingEnds, GoToWaterSkiPointAction, WaitForWaterSkiEndsAction,
                                  GoToSurfboardAreaAction, GoToSelectedWaveAction, GoToExitOfSurfboardAreaAction>();
}

}  // namespace sandbar
