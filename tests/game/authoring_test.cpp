/*
 * Checks the authoring components that turn JSON data into entity components. A survey makes one
 * of each listed type through the type table and records which hooks it has and whether its
 * component survives the removal of transient ones. The other cases use real objects: pooled
 * buyers and waves that are disturbed and then despawned, a graph restarted by a pool reset, and
 * editor resets that fill values from the object's surroundings.
 */
#include "framework/ecs/kn_component.h"
#include "framework/graph_tasks/fsm_owner_ref.h"
#include "framework/physics/rigidbody_ref.h"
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
#include "game/features/save/components.h"
#include "game/features/send_event_zone/components.h"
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
#include "tests/game/resort_test.h"

namespace sandbar {
namespace {

using testing::UnorderedElementsAre;

// What the authoring components of some types turn out to do.
struct Survey {
  template <class... Types>
  void Add() {
    (AddOne<Types>(), ...);
  }

  // Sorts one type into the lists. The editor reset hook is not surveyed here, and the pool reset
  // hook is looked up for both branches, so Stack, for one, appears among the initialised and the
  // reset types.
  template <class T>
  void AddOne() {
    const std::string name = TypeName<T>();
    // An unregistered name throws here, and a name registered for another type throws at the cast
    // below, so either mistake stops the test.
    const std::unique_ptr<Component> made = TypeTable<Component>::Kinds().at("_" + name).make();
    auto& authoring = dynamic_cast<KNComponent<T>&>(*made);
    if constexpr (IEcsInit<T>) {
      // Types with their own initialisation are just listed, never set up on the bare entity, so
      // the survey tells nothing about their pool mark.
      initialised.push_back(name);
    } else {
      authoring.Setup(world, entity);
      EXPECT_TRUE(entity.Has<T>()) << name;
      // The component was present a moment ago, so if it is gone now, its type is marked as
      // transient.
      entity.RemoveTransient();
      if (!entity.Has<T>()) strippedInPool.push_back(name);
    }
    if (dynamic_cast<IKNPoolReset*>(made.get())) resetInPool.push_back(name);
    ++count;
  }

  // Must stay above the entity, whose initialiser uses it; members are initialised in the order of
  // declaration.
  World world;
  Entity entity = world.NewEntity();
  int count = 0;
  std::vector<std::string> initialised, resetInPool, strippedInPool;
};

class AuthoringTest : public ResortTest {
 protected:
  static IKNPoolsService& Pools() { return The<IKNPoolsService>(); }

  template <class T>
  static T& AfterEditorReset(const std::string& name) {
    // Returns a reference into the component, not a copy. Calling it again on the same object runs
    // the reset once more.
    auto& authoring = ComponentOn<KNComponent<T>>(name);
    authoring.ResetInEditor();
    return authoring.Value();
  }
};

TEST_F(AuthoringTest, EveryTypeCanBeAuthoredWithItsHooksAndItsPoolMark) {
  Survey survey;
  survey.Add<
      RigidbodyRef, TagRef, FSMOwnerRef, Building, InteractionZone, ObjectsSwitcher, SendEventZone,
      SimpleInteractionZone, Worker, BoundsRef, InitStackOnce, MaxIndicator, Pickup, PickupAnimation, SpawnMaxIndicator,
      SphereColliderRef, Stack, StackAnimateHand, StackAnimation, Storage, Barrel, BarFood, sandbar::Cash, DropZone,
      GarbageContainer, Generator, LongGenerator, PickupZone, TimerIndicator, Trash, ConsumableItemValue,
      ConsumableItemValueGraphic, BuildingUnlockVFX, sandbar::Init, ObjectsEnabling, PayZone, PayZoneGraphic,
      PayZoneLockBubble, MoneyIndication, UpgradePlayerVFX, UpgradePlayerZone, AnimatorRef, AnimatorSettings,
      CharacterControllerRef, Controllable, Movable, Player, Velocity, GenerateID, Spawned, ObjectLink, WorkerPoint,
      Relax, Buyer, ExitPoint, GraphicChanger, GraphicTransformRef, NavMeshAgentRef, SpawnPoint, QueueZone,
      QueueZoneLimit, GivingZone, InitIssueZone, IssueZone, PartialIssueZone, ChangingRoom, ChangingRoomsQueue, JetSki,
      RideJetSkiQueue, WaterSkiArea, WaterSkiBoat, SurfboardArea, SurfboardGraphicRef, SurfPoint, Wave, WaveSettings,
      Assistant, Cleaner, CleanerSettings, Courier, WorkerRelaxZone, Boat, Emoji, WaterSoundController, Wish, WishAdder,
      Porter, PorterNavigationSettings, PorterSettings, Ship, InteractiveCameraTarget, ArrowsController, BeachWalkVFX,
      Bubble, GraphicVariants, LineRendererRef, Rope, ColliderRef, CounterNotification, EmojiNotification, Footprints,
      RequestCounterNotification, RequestEmojiNotification, TextNotification, TutorialArrowsController,
      TutorialArrowsTarget, TutorialMiniArrowTarget, TutorialMiniPointArrow, CameraRef, CameraSettings, CameraTarget>();
  // Guards the list above: a type added or dropped there has to be matched here.
  EXPECT_EQ(survey.count, 111);
  EXPECT_THAT(survey.initialised, UnorderedElementsAre("ConsumableItemValue", "MoneyIndication", "QueueZone", "Stack",
                                                       "WaveSettings", "Wish"));
  EXPECT_THAT(survey.resetInPool, testing::UnorderedElementsAreArray(
                                      {"ConsumableItemValue", "Emoji", "FSMOwnerRef", "GraphicTransformRef",
                                       "NavMeshAgentRef", "Stack", "SurfboardGraphicRef", "Velocity", "Wave", "Wish"}));
  EXPECT_THAT(survey.strippedInPool, UnorderedElementsAre("Cleaner", "Courier", "Relax", "RequestCounterNotification",
                                                          "RequestEmojiNotification", "Spawned"));
}

TEST_F(AuthoringTest, BuyersAndWavesGoBackToTheirPoolsClean) {
  Start();
  SceneObject& object = NotNull(Pools().Spawn(KNPrototypes::Characters__Buyer, {PositionOf(ThePlayer())}));
  const Entity buyer = EntityOf(object), wave = EntityOf(NotNull(Pools().Spawn(KNPrototypes::Others__Wave, {})));
  SceneObject& graphic = *buyer.Get<GraphicTransformRef>().instance;
  // Everything is first moved away from its clean state, so that the checks below cannot pass
  // merely because nothing had changed.
  buyer.Get<NavMeshAgentRef>().agent->SetEnabled(true);
  buyer.Get<Wish>().wishContainer->SetActive(true);
  buyer.Get<SurfboardGraphicRef>().instance->SetActive(true);
  buyer.Add<ClearStack>();
  graphic.SetLocalPosition(kUp);
  wave.Get<Wave>().currentTime = 3;

  Pools().Despawn(object);
  Pools().Despawn(ObjectOf(wave));
  // The entities outlive the despawn, so their components can still be read here.
  EXPECT_FALSE(buyer.Get<NavMeshAgentRef>().agent->IsEnabled());
  EXPECT_FALSE(buyer.Get<Wish>().wishContainer->IsActive());
  EXPECT_FALSE(buyer.Get<SurfboardGraphicRef>().instance->IsActive());
  // A request left over from the last use must not reach the next buyer to come out of the pool.
  EXPECT_FALSE(buyer.Has<ClearStack>());
  EXPECT_EQ(graphic.LocalPosition(), Vec3(0));
  EXPECT_EQ(wave.Get<Wave>().currentTime, 0);
}

TEST_F(AuthoringTest, APoolResetRestartsTheGraphUnlessTheEntityIsGone) {
  Start();
  AddObjects(R"({"name": "Toy", "components": [{"type": "KNEntity"}, {"type": "_FSMOwnerRef", "instance": "."},
    {"type": "FSMOwner", "states": [
      {"name": "New", "actions": [{"type": "WaitActionTask", "seconds": 0.1}], "transitions": [{"to": "Worn"}]},
      {"name": "Worn"}]}]})");
  const auto stateAfterReset = [this] {
    // Half a second is well beyond the 0.1 s wait, so the graph stands in Worn before either
    // reset. A few frames later "New" therefore proves a restart, and "Worn" proves that the reset
    // left the graph alone.
    RunFor(0.5f);
    ComponentOn<IKNPoolReset>("Toy").Reset();
    RunFrames();
    return ComponentOn<FSMOwner>("Toy").CurrentStateName();
  };
  EXPECT_EQ(stateAfterReset(), "New");
  // The object and its components remain, but the reset no longer has an entity to work for.
  EntityOf("Toy").Delete();
  EXPECT_EQ(stateAfterReset(), "Worn");
}

TEST_F(AuthoringTest, EditorResetsFillTheValueFromTheObject) {
  // Three levels deep on purpose: Pile has the stack, Zone is its child and Deep its grandchild.
  // Look is the one object with a renderer.
  LoadObjects(R"({"name": "Pile", "position": [5, 0, 0], "components": [{"type": "_Stack"}, {"type": "_BoundsRef"},
      {"type": "_DropZone", "dropCooldown": 2}, {"type": "SphereCollider"}, {"type": "_ColliderRef"}],
    "children": [
      {"name": "Zone", "components": [{"type": "_PickupZone", "pickupAll": true}, {"type": "_BoundsRef"}],
       "children": [{"name": "Deep", "components": [{"type": "_DropZone"}]}]},
      {"name": "Look", "position": [0, 1.23456, 0], "components": [{"type": "MeshRenderer"}]}]})");
  const ObjectRef pile = Object("Pile");
  EXPECT_EQ(AfterEditorReset<DropZone>("Pile").stackObject, pile);
  // The authored cooldown of 2 does not survive; the reset starts from a default value before
  // filling in the stack.
  EXPECT_EQ(AfterEditorReset<DropZone>("Pile").dropCooldown, 0);
  EXPECT_EQ(AfterEditorReset<PickupZone>("Zone").stackObject, pile);
  // The search goes no further than the parent: Zone has no stack, and the one on Pile, two levels
  // up, is not taken.
  EXPECT_FALSE(AfterEditorReset<DropZone>("Deep").stackObject);
  EXPECT_EQ(AfterEditorReset<ColliderRef>("Pile").instance.Get(), &ComponentOn<Collider>("Pile"));
  // The centre is relative to Pile, so its x of 5 does not appear, and it is rounded to three
  // decimals: 1.23456 becomes 1.235. Without a renderer below it, Zone keeps a centre of zero.
  EXPECT_EQ(AfterEditorReset<BoundsRef>("Pile").bounds.center, Vec3(0, 1.235f, 0));
  EXPECT_EQ(AfterEditorReset<BoundsRef>("Zone").bounds.center, Vec3(0));
}

}  // namespace
}  // namespace sandbar
