/*
 * Drives the pool service through the game's own start-up and checks what a pooled object brings
 * into its next life, what outlives a scene, and what a failed load leaves behind. The fixture
 * writes its prototype, pool and task data first and then starts the game, because the pools are
 * filled from that data while loading. The tests then spawn, dirty and despawn objects, and
 * compare object identity, component values or live counts.
 */
#include "framework/ecs/components.h"
#include "framework/ecs/kn_component.h"
#include "framework/ecs/kn_entity_mapping_service.h"
#include "game/services/audio_service.h"
#include "game/services/custom_kn_split_pool_service.h"
#include "game/services/item_service.h"
#include "game/services/task_service.h"
#include "tests/game/allocation_count.h"
#include "tests/game/services_test.h"

namespace sandbar {
namespace {

// Added to a spawned entity to show that a component of this base is gone when the object is
// spawned again.
struct Borrowed : IKNPoolRemove {};

struct Wear {
  // The toy prototype authors 1, not this default of 0, so a reset to the authored value can be
  // told from a freshly built component.
  int amount = 0;
  FIELDS(amount)

  void ResetInPool(const Wear& authored) { amount = authored.amount; }
};

// Pooled without a scene and with room for one object, so it can outlive a level.
const KNPrototype& kGlobal = KNPrototypes::Others__Left_Footprint;
// Pooled for Level 1 with three objects made in advance; once that scene is unloaded, spawning it
// gives null.
const KNPrototype& kOfLevel = KNPrototypes::Others__Right_Footprint;

class PoolsTest : public ServicesTest {
 protected:
  PoolsTest() {
    // Has to come before Start, since the toy prototype names the component as "_Wear" and could
    // not be loaded otherwise.
    MakeAuthorable<Wear>();
    Write("prototypes/toy", R"({"name": "Toy", "components": [{"type": "KNEntity"}, {"type": "_Wear", "amount": 1}]})");
    Write("databases/pools", R"({"type": "KNPoolsDatabase", "_prototypesGroupContainers": [{"_prototypeContainers": [
      {"_id": ")" + kGlobal._Id() +
                                 R"(", "_prototypeData":
        {"type": "KNPrototypeData", "_prototypeAssetReference": "prototypes/toy", "_maxPoolSize": 1}},
      {"_id": ")" + kOfLevel._Id() +
                                 R"(", "_prototypeData":
        {"type": "KNSplitPrototypeData", "_prototypeAssetReference": "prototypes/toy", "_poolSceneData": [
          {"_scene": <KNScenes:Levels/Level 1>, "_customSettings": true, "_spawnOnInitCount": 3}]}}]}]})");
    WriteTasks({R"({"type": "CollectItemTask", "targetValue": 1000, "targetItemTag": <Items/Cash>})"});
    Start();
  }

  static IKNPoolsService& Pools() { return The<IKNPoolsService>(); }
  static World& Entities() { return The<IKNWorldsService>().Default(); }
  static SceneObject& Spawn(KNPrototype prototype, KNPrototypeSpawnSettings settings = {}) {
    return NotNull(Pools().Spawn(prototype, settings));
  }
};

TEST_F(PoolsTest, AnObjectStartsItsNextLifeClean) {
  const SceneObject& holder = Object("~Levels/Level 1~");
  // The three children come from _spawnOnInitCount and are there before anything has been spawned.
  EXPECT_EQ(holder.Children().size(), 3u);
  SceneObject& toy = Spawn(kOfLevel, {.Position = Vec3(1, 2, 3), .Parent = &Object("Beach")});
  const Entity entity = KNEntityMappingService::GetEntity(toy, Entities());
  EXPECT_EQ(toy.PathFrom(), "Beach/Toy(Clone)");
  EXPECT_EQ(entity.Get<TransformRef>().InitialPosition, Vec3(1, 2, 3));

  entity.Add<Borrowed>();
  entity.Get<Wear>().amount = 9;
  // Left running on purpose: a move that survived the despawn would pull the toy towards (9, 9, 9)
  // in its next life.
  Tweens::Move(toy, Vec3(9), 1);
  EXPECT_TRUE(Pools().Despawn(toy));
  // A second despawn of the same object is refused, so it cannot be put into the pool twice.
  EXPECT_FALSE(Pools().Despawn(toy));
  EXPECT_EQ(toy.Parent(), &holder);

  // The same object must come back, otherwise the checks below would pass on a toy that was never
  // dirtied.
  EXPECT_EQ(&Spawn(kOfLevel), &toy);
  RunFrames(5);
  EXPECT_EQ(toy.Position(), Vec3(1, 2, 3));
  EXPECT_FALSE(entity.Has<Borrowed>());
  EXPECT_EQ(entity.Get<Wear>().amount, 1);
  // An object that came from no pool is refused, and a prototype without an entry in the database
  // gives null instead of throwing.
  EXPECT_FALSE(Pools().Despawn(Object("Beach")));
  EXPECT_EQ(Pools().Spawn(KNPrototypes::Others__Wave, {}), nullptr);
}

TEST_F(PoolsTest, WhatAFullPoolCannotKeepOrASceneHasDestroyedIsForgotten) {
  // Handles are used because they turn false when their object is destroyed; references would
  // dangle here.
  const Handle<SceneObject> kept = Spawn(kGlobal), surplus = Spawn(kGlobal);
  const Handle<SceneObject> lost = Spawn(kGlobal, {.Parent = &Object("Beach")});
  const Handle<SceneObject> outOfLevel = Spawn(kOfLevel);
  The<IKNScenesService>().UnloadScene(KNScenes::Levels__Level_1, {});
  RunFrames();
  Pools().DespawnAll();
  RunFrames();
  // With _maxPoolSize 1 the pool keeps one of the two global objects, switched off, and destroys
  // the other. The object under Beach and the one of the level are gone as well.
  EXPECT_FALSE(kept->IsActive());
  EXPECT_FALSE(surplus || lost || outOfLevel);
  EXPECT_EQ(Pools().Spawn(kOfLevel, {}), nullptr);
}

TEST_F(PoolsTest, NothingOfTheOldLevelIsLeftOnTheNextBeach) {
  const auto playAndSail = [this] {
    // Five objects are taken though three were made in advance, each left in a different awkward
    // state: moving, reparented, switched off, carrying another pooled object, or being ridden and
    // followed by a sound.
    Tweens::Move(Spawn(kOfLevel), Vec3(9), 100);
    Spawn(kOfLevel, {.Parent = &Object("Beach")});
    Spawn(kOfLevel).SetActive(false);
    SceneObject& rider = Spawn(kOfLevel, {.Parent = &Spawn(kOfLevel)});
    The<AudioService>().PlaySound(KNTags::SFX__Beach_Waves_1, true, rider);
    SailToNextBeach();
    EXPECT_FALSE(ComponentOn<AudioSource>("[SFX_AUDIO_SOURCE_0]").IsPlaying());
    return std::tuple(Tracked::LiveCount(), Entities().EntityCount(), Tweens::Count());
  };
  RunFor(2);  // until the loader has gone
  const size_t entities = Entities().EntityCount();
  // The first round sets the baseline, as it may create things that stay for good. The second must
  // end with the same objects, entities and tweens, so anything left behind per beach shows up as
  // a difference.
  const auto afterFirst = playAndSail();
  EXPECT_EQ(Entities().EntityCount(), entities);
  EXPECT_EQ(playAndSail(), afterFirst);
}

using PoolsLoadTest = ServicesTest;

TEST_F(PoolsLoadTest, ATemplateThatFailsLeavesThoseBeforeItPooled) {
  Write("prototypes/shell", R"({"name": "Shell", "components": [{"type": "KNEntity"}]})");
  Write("prototypes/broken", R"({"name": "Broken", "components": [{"type": "NoSuchComponent"}]})");
  // Doubled braces come out of fmt as single ones, so the result is plain JSON.
  const auto entry = [](const KNPrototype& prototype, std::string_view path) {
    return fmt::format(R"({{"_id": "{}", "_prototypeData":
        {{"type": "KNPrototypeData", "_prototypeAssetReference": "{}"}}}})",
                       prototype._Id(), path);
  };
  // Replaces the empty pools database of the base fixture. The order matters: a good entry, the
  // broken one, then another good one.
  Write("databases/pools",
        fmt::format(R"({{"type": "KNPoolsDatabase", "_prototypesGroupContainers": [{{"_prototypeContainers": [
          {}, {}, {}]}}]}})",
                    entry(kGlobal, "prototypes/shell"), entry(KNPrototypes::Others__Wave, "prototypes/broken"),
                    entry(kOfLevel, "prototypes/shell")));
  EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("NoSuchComponent")));
  auto& pools = dynamic_cast<CustomKNSplitPoolService&>(The<IKNPoolsService>());
  EXPECT_FALSE(pools.IsPreInitialized());
  EXPECT_NE(pools.Spawn(kGlobal, {}), nullptr);
  // Loading stopped at the second entry, so the third never got a pool although its prototype is
  // sound.
  EXPECT_EQ(pools.Spawn(kOfLevel, {}), nullptr);
}

TEST_F(PoolsTest, WhatPlayAsksOfTheServicesAllocatesNothingOnceWarm) {
  auto& pools = Pools();
  auto& audio = The<AudioService>();
  auto& wallet = The<ItemService>();
  auto& buildings = The<BuildingsService>();
  // Both runs together add 800 cash, below the task's target of 1000. The boat's Sea Item line
  // stays unpaid, so no purchase falls into the measured half.
  const auto play = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      pools.Despawn(NotNull(pools.Spawn(kOfLevel, {})));
      audio.PlaySound(KNTags::SFX__Drop_Money);
      wallet.Add(KNTags::Items__Cash, 1);
      buildings.Pay(KNTags::Buildings__Boat, KNTags::Items__Cash, 1);
      RunFrames();
    }
  };
  // The first 400 frames let containers and pools grow to their working size; the next 400 repeat
  // the same work and must not allocate once.
  play(400);
  const size_t before = AllocationCount();
  play(400);
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace sandbar
