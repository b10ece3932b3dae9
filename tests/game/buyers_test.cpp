/*
 * Checks how buyers arrive, queue, choose a room, turn, show emojis and are reused, and how a wave
 * rides in. Each test starts from a quiet beach, sets the components or settings it needs by hand
 * and lets the game run. Several waits are chosen to fall just before and just after the moment
 * under test.
 */
#include "framework/core/kn_extensions.h"
#include "game/data/generated/animator_hash_strings.h"
#include "game/features/activities/components.h"
#include "game/features/changing_room/components.h"
#include "game/features/destroy/components.h"
#include "game/features/graphics_change/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/pay_zone/components.h"
#include "game/features/player/components.h"
#include "game/features/stack/stacking.h"
#include "game/features/surfboard/components.h"
#include "game/features/water_ski/components.h"
#include "game/features/wave/components.h"
#include "game/features/wishes/components.h"
#include "game/services/game_settings_service.h"
#include "game/services/tutorial_service.h"
#include "tests/game/beach_test.h"

namespace sandbar {
namespace {

using KNExtensions::DistanceXZ;
using testing::ElementsAre;
using testing::MatchesRegex;

class BuyersTest : public BeachTest {
 protected:
  static BuyerSettings& Pacing() { return const_cast<BuyerSettings&>(The<GameSettingsService>().BuyerSettings()); }
  static size_t BuyerCount() { return All<Buyer, Spawned>().size(); }

  Entity SendToQueue(Entity queue) {
    const Entity buyer = LetInIdler();
    buyer.Add<TryAddToQueue>(queue);
    return buyer;
  }
};

// At task 1 a single buyer may come, as the point holds back the others until task 2. At task 2
// the main counter's 2 applies, while the unbought room holds back its own 4 and the 6 listed
// after it. With the room bought the limit is 6, not the sum, and the 9 for cash, which is no
// purchase, does not show.
TEST_F(BuyersTest, APointsLimitFollowsThePurchasesAndTheTasks) {
  const KNTag room = KNTags::Buildings__Changing_Room_6;
  const struct {
    int task;
    std::vector<KNTag> without;
    size_t limit;
  } cases[] = {{1, {room}, 1}, {2, {room}, 2}, {kTasksDone, {}, 6}};
  for (const auto& [task, without, limit] : cases) {
    StartQuiet(AtTask(task, without));
    // Once the tasks are done the activity is open even with an unlock task of 1000.
    ScriptOf(KNTags::Activities__Surfing).unlockAfterTask = task == kTasksDone ? 1000 : 0;
    // The cap for the whole beach is set high so that the point's own limit decides. The other
    // settings fall back to their defaults.
    Pacing() = {.maxBuyerCount = 100};
    const Entity point = All<SpawnPoint>().at(0);
    point.Set<SpawnPoint>(SpawnPoint{KNPrototypes::Characters__Buyer,
                                     {KNTags::Activities__Surfing},
                                     2,
                                     {{KNTags::Buildings__Main_Issue_Zone, 2},
                                      {KNTags::Items__Cash, 9},
                                      {room, 4},
                                      {KNTags::Workers__Main_Cashier, 6}}});
    point.Remove<Delay>();
    RunFor(1);
    EXPECT_EQ(BuyerCount(), limit) << "at task " << task;
  }
}

// With a cap of 1 and one buyer there, the points wait although their Delay is gone. When that
// buyer leaves, each point spawns within three frames, so the count may pass the cap.
TEST_F(BuyersTest, AFullBeachHoldsThePointsReadyAndThenAllSpawnAtOnce) {
  StartQuiet();
  const Entity leaver = LetInIdler();
  EXPECT_THAT(ObjectOf(leaver).Name(), MatchesRegex(".*_[0-9A-F]{5}"));
  Pacing().maxBuyerCount = 1;
  for (const Entity point : All<SpawnPoint>()) point.Remove<Delay>();
  RunFor(1);
  EXPECT_EQ(BuyerCount(), 1);
  leaver.Add<Destroy>();
  RunFrames(3);
  EXPECT_EQ(BuyerCount(), All<SpawnPoint>().size());
}

TEST_F(BuyersTest, OnlyWhatIsBoughtIsOffered) {
  const KNTag skiing = KNTags::Activities__Water_Skiing;
  StartQuiet();
  std::vector<KNTag>& needs = ScriptOf(skiing).checkBuildings;
  ASSERT_FALSE(needs.empty());
  // Finished leaves the boat unbought, so this one need shuts the activity. LetIn restores the
  // point's offer even when it throws, so the second call differs only in the need.
  needs.push_back(KNTags::Buildings__Boat);
  EXPECT_THROW(LetIn(skiing), std::runtime_error);
  needs.pop_back();  // the rest is bought: the gate that turned them away lets them in
  EXPECT_EQ(LetIn(skiing).Get<Activity>().activityTag, skiing);
}

TEST_F(BuyersTest, TheCameraFollowsOnlyTheVeryFirstBuyerAndOnlyWhileItIsOnItsWay) {
  StartQuiet();
  The<TutorialService>().SetFirstMainBuyerSpawned(false);
  const Entity first = LetIn(KNTags::Activities__Surfing);
  // The condition below doubles as an observer: it notes the value whenever it changes, until the
  // buyer is in line.
  std::vector<bool> followed;  // at each change
  ASSERT_TRUE(RunUntil(
      [&] {
        const bool enabled = first.Get<FirstBuyerCameraTarget>().enabled;
        if (followed.empty() || followed.back() != enabled) followed.push_back(enabled);
        return first.Has<InQueue>();
      },
      kLongEnough));
  EXPECT_THAT(followed, ElementsAre(false, true, false));
  EXPECT_FALSE(LetInIdler().Has<FirstBuyerCameraTarget>());
  for (const Entity facility : {All<ChangingRoom>().at(0), All<JetSki>().at(0), All<WaterSkiBoat>().at(0)}) {
    first.Set<Selected>(facility);
    RunFrames();
    EXPECT_EQ(first.Get<FirstBuyerCameraTarget>().enabled, !facility.Has<WaterSkiBoat>());
  }

  Restart();
  ASSERT_GT(BuyerCount(), 0);
  EXPECT_THAT(All<FirstBuyerCameraTarget>(), testing::IsEmpty());
}

// From 340 degrees to 0 the shorter way is 20 degrees across north, and a stop angle of 5 ends the
// turn at 355. The longer way would end near 5. The target is the bot's own position, so only the
// turn is left.
TEST_F(BuyersTest, ABotTurnsTheShorterWayAcrossNorth) {
  StartQuiet();
  const Entity bot = LetInIdler();
  bot.Get<Movable>().initialAngularSpeed = 1;
  bot.Get<Movable>().stopAngle = 5;
  TransformOf(bot).SetRotation(FromEuler({0, 340, 0}));
  bot.Set<MoveTarget>(PositionOf(bot), Quat());
  RunFor(1);
  EXPECT_TRUE(bot.Has<MoveTarget>());
  EXPECT_TRUE(RunUntil([&] { return !bot.Has<MoveTarget>(); }, 1));
  EXPECT_NEAR(ToEuler(TransformOf(bot).Rotation()).y, 355, 0.5f);
}

TEST_F(BuyersTest, ALineGrowsBehindItsLastPointUpToItsLimitAndMovesUp) {
  StartQuiet();
  const Entity queue = QueueOf(KNTags::Queue__Main);
  QueueZone& line = queue.Get<QueueZone>();
  // With one point left, the places behind it have to be worked out: place 2 stands two units
  // behind the point, with an avoidance priority of 50 - 2 = 48. Four buyers against a limit of 3
  // leave one still holding TryAddToQueue.
  line.queuePoints.resize(1);
  queue.Set<QueueZoneLimit>(3);
  for (int i = 0; i < 4; ++i) SendToQueue(queue);
  RunFor(30);

  const auto expectAllInPlace = [&] {
    ASSERT_EQ(line.Queue.size(), 3);
    const SceneObject& point = *line.queuePoints[0];
    for (int place = 0; place < 3; ++place) {
      const Entity buyer = Linked(queue, line.Queue[place]);
      EXPECT_LT(DistanceXZ(PositionOf(buyer), point.Position() - point.Forward() * static_cast<float>(place)), 0.3f);
      EXPECT_LE(AngleBetween(TransformOf(buyer).Forward(), point.Forward()), buyer.Get<Movable>().stopAngle + 0.1f);
      EXPECT_EQ(buyer.Get<NavMeshAgentRef>().agent->avoidancePriority, 50 - place);
    }
  };
  expectAllInPlace();
  const PackedEntity second = line.Queue.at(1), waiting = All<TryAddToQueue>().at(0);
  Give(PileOf(KNTags::Items__Surfboard), KNTags::Items__Surfboard);
  RunFor(30);
  expectAllInPlace();
  EXPECT_EQ(line.Queue.front(), second);
  EXPECT_EQ(line.Queue.back(), waiting);
}

TEST_F(BuyersTest, AReadyHeadGetsTheFirstRoomThatIsBoughtCleanAndFree) {
  StartQuiet();
  const Entity queue = QueueOf(KNTags::Queue__Changing_Rooms);
  ObjectRefs& rooms = queue.Get<ChangingRoomsQueue>().changingRooms;
  // Each of the first three rooms fails for one reason of its own, so the room at index 3 is the
  // first that fits. The buyer does not get it until CanGoFromQueue is added.
  const Entity unbought = EntityOf(*rooms.at(0)), dirty = EntityOf(*rooms.at(1)), taken = EntityOf(*rooms.at(2));
  unbought.Get<Building>().knTag = KNTags::Buildings__Boat;
  dirty.Add<Dirty>();
  taken.Add<Busy>();
  const Entity buyer = SendToQueue(queue);
  ASSERT_TRUE(RunUntil([&] { return buyer.Has<InQueue>(); }, kLongEnough));
  RunFor(1);
  EXPECT_FALSE(buyer.Has<Selected>());
  buyer.Add<CanGoFromQueue>();
  RunFrames();
  EXPECT_EQ(buyer.Get<Selected>().selectedPacketEntity, EntityOf(*rooms.at(3)).Pack());
  EXPECT_TRUE(queue.Get<QueueZone>().Queue.empty() && !buyer.Has<InQueue>());
}

TEST_F(BuyersTest, AnEmojiPlaysAfterItsDelayAndByChanceAboutEveryOtherTime) {
  StartQuiet();
  const Entity buyer = LetInIdler();
  const ParticleSystem& happy = *buyer.Get<Emoji>().happy;
  // The delay is 0.5 seconds and the show lasts 1.5, so nothing plays at 0.45, the emoji plays at
  // 0.6, and all is over at 2.1.
  buyer.Add<SetEmoji>(0.5f, 1.5f, false);
  RunFor(0.45f);
  EXPECT_FALSE(happy.IsPlaying());
  RunFor(0.15f);
  EXPECT_TRUE(happy.IsPlaying());
  RunFor(1.5f);
  EXPECT_TRUE(!buyer.Has<SetEmoji>() && happy.Particles().empty());

  int shown = 0;
  for (int i = 0; i < 400; ++i) {
    buyer.Set<SetEmoji>(0.5f, 1.5f, true);
    RunFrames();
    shown += buyer.Has<SetEmoji>();
  }
  // A chance of 0.49 gives 196 of 400. The standard deviation is about 10, so a margin of 40 is
  // rarely missed by luck.
  EXPECT_NEAR(shown, 196, 40);
}

// Several kinds of leftover state are put on the buyer first. The next LetIn must return the same
// entity, or the checks would say nothing about what a reused buyer keeps.
TEST_F(BuyersTest, ABuyerThatIsDespawnedInTheMiddleOfThingsComesBackClean) {
  StartQuiet();
  const Entity buyer = LetInIdler();
  Give(buyer, KNTags::Items__Water_Skis);
  const Entity skis = FindNextOf(buyer).item;
  buyer.Add<InteractWithWave>();
  buyer.Get<SurfboardGraphicRef>().instance->SetActive(true);
  buyer.Get<AnimatorRef>().instance->SetBool(AnimatorHashStrings::Surfing_b, true);
  buyer.Get<Wish>().wishContainer->SetActive(true);
  buyer.Add<SetEmoji>(0.0f, 10.0f, false);
  RunFor(0.3f);
  buyer.Add<Destroy>();
  RunFrames(2);
  EXPECT_FALSE(ObjectOf(skis).IsActive());

  ASSERT_EQ(LetIn(KNTags::Activities__Surfing), buyer);
  EXPECT_EQ(LoadOf(buyer), 0);
  EXPECT_FALSE(buyer.Has<SetEmoji>() || buyer.Get<Emoji>().happy->IsPlaying());
  EXPECT_FALSE(buyer.Get<SurfboardGraphicRef>().instance->IsActive() || buyer.Get<Wish>().wishContainer->IsActive());
  EXPECT_FALSE(buyer.Get<AnimatorRef>().instance->GetBool(AnimatorHashStrings::Surfing_b));
  EXPECT_THAT(buyer.Get<GraphicTransformRef>().instance->LocalPosition(), IsNear(Vec3(0)));
  FillCounters();
  EXPECT_TRUE(RunUntil([&] { return buyer.Has<Selected>(); }, kLongEnough)) << "it is served";
}

TEST_F(BuyersTest, AWaveFlattensOnItsWayAndIsWholeAgainInItsNextLife) {
  StartQuiet();
  WaveSettings& sea = All<WaveSettings>().at(0).Get<WaveSettings>();
  // The long timer keeps new waves away while those under way finish. Setting it to 0 later brings
  // on one wave at a chosen moment.
  sea.timer = sea.spawnTime = 1000;
  sea.activeTime = {0.5f, 0.8f};
  ASSERT_TRUE(RunUntil([&] { return sea.PackedWaves.empty(); }, sea.moveTime));
  for (int life = 0; life < 2; ++life) {
    sea.timer = 0;
    RunFrames();
    const Entity wave = TheWorld().Unpack(sea.PackedWaves.at(0));
    const Vec3 whole = wave.Get<TransformRef>().InitialScale, flat(whole.x, 0, 0.15f);
    // Flattening runs from 0.5 to 0.8 of the way, so at 0.65 it is (0.65 - 0.5) / 0.3 = 0.5 done.
    // Each wait is reckoned from the wave's own currentTime, so small errors do not add up.
    for (const auto& [way, scale] : {std::pair(0.45f, whole), {0.65f, Lerp(whole, flat, 0.5f)}, {0.9f, flat}}) {
      RunFor(way * sea.moveTime - wave.Get<Wave>().currentTime);
      EXPECT_THAT(TransformOf(wave).LocalScale(), IsNear(scale, 0.05f));
      EXPECT_THAT(PositionOf(wave),
                  IsNear(Lerp(sea.waveStartPoint->Position(), sea.waveEndPoint->Position(), way), 0.2f));
    }
    RunFor(0.1f * sea.moveTime);
    EXPECT_TRUE(sea.PackedWaves.empty() && !ObjectOf(wave).IsActive());
  }
}

}  // namespace
}  // namespace sandbar
