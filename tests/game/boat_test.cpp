/*
 * Plays the purchase of the boat and the trip to the next beach, and checks what is reset, what is
 * kept and what must not outlive the old scene. Sail is the common path: it pays for the boat and
 * waits until the old scene is gone and play goes on. TakeCensus and CountSounds reduce the
 * running world to numbers, so that one arrival can be compared with another.
 */
#include <map>

#include "game/features/boat/components.h"
#include "game/features/destroy/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/pay_zone/components.h"
#include "game/features/save/components.h"
#include "game/features/water_sound/components.h"
#include "game/features/worker/components.h"
#include "game/services/audio_service.h"
#include "game/services/buildings_service.h"
#include "game/services/item_service.h"
#include "game/services/player_parameters_service.h"
#include "game/services/settings_service.h"
#include "game/services/task_service.h"
#include "game/services/workers_service.h"
#include "platform/audio/audio_source.h"
#include "platform/devices/audio_device.h"
#include "tests/game/beach_test.h"

namespace sandbar {
namespace {

using testing::IsEmpty;

class BoatTest : public BeachTest {
 protected:
  using Census = std::map<std::string, size_t>;

  static void BuyBoat() { PayInFull(KNTags::Buildings__Boat); }

  void Sail() {
    const Handle<Scene> beach = Scenes::Active();
    BuyBoat();
    // The handle turns false once the old scene is gone. IsPlaying alone could already hold before
    // the trip.
    ASSERT_TRUE(RunUntil([&] { return !beach && IsPlaying(); }, 5));
  }

  static size_t CountSounds(bool looping) {
    size_t count = 0;
    Scenes::ForEachObject([&](SceneObject& object) {
      const AudioSource* source = object.GetComponent<AudioSource>();
      count += source && source->IsPlaying() && source->loop == looping;
    });
    return count;
  }

  // Idle sound sources are left out, since the audio service keeps them for good.
  static Census TakeCensus() {
    Census census{
        {"entities", TheWorld().EntityCount()},
        {"event listeners", The<IKNEventsService>().ListenerCount()},
        {"wallet listeners", The<ItemService>().OnItemUpdate.Count()},
        {"payment listeners", The<BuildingsService>().OnPay.Count() + The<WorkersService>().OnPay.Count()},
        {"task listeners", The<TaskService>().OnTaskChange.Count()},
        {"tweens", Tweens::Count()},
        {"continuations", Continuations::Count()},
        {"loops", CountSounds(true)},
        {"sounds", CountSounds(false)},
    };
    Scenes::ForEachObject([&](SceneObject& object) { census["objects"] += !object.Name().starts_with("[SFX"); });
    return census;
  }

  // The bought list leaves out the boat, so a test can pay for everything in it without setting
  // off the trip.
  const PreparedSave finished = FullyStaffed();
};

// The three seconds before the purchase show that the delay runs from the purchase and not from
// the start. The checks at 1.95 and 2.05 seconds close in on the two seconds from both sides, and
// the last ten show that no second request follows.
TEST_F(BoatTest, TheBoatAsksForTheNextBeachOnceAfterTwoSeconds) {
  StartQuiet();
  const int& requests = CountEvents(KNEvents::Game__ReloadLevel);
  RunFor(3);
  BuyBoat();
  RunFor(1.95f);
  EXPECT_EQ(requests, 0);
  RunFor(0.1f);
  EXPECT_EQ(requests, 1);
  RunFor(10);
  EXPECT_EQ(requests, 1);
}

TEST_F(BoatTest, TheSecondBeachIsFreshButKeepsTheStaffUpgrades) {
  Start();
  const int startCash = Cash();
  PreparedSave save = finished;
  // Cash and move speed are raised here so that the checks below would notice if either were
  // carried over.
  save.cash = 1234;
  save.playerLevels = {{KNTags::Upgrade_Parameters__Move_Speed, 1}};
  Start(save);
  const size_t assistants = All<Assistant, Spawned>().size();
  Sail();
  RunFor(2);
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after a restart" : "on arrival");
    if (restarted) Restart();
    EXPECT_EQ(Cash(), startCash);
    EXPECT_EQ(The<PlayerParametersService>().GetCurrentUpgradeLevel(KNTags::Upgrade_Parameters__Move_Speed), 0);
    EXPECT_EQ(The<WorkersService>().GetUnlockedWorkersCount(), 0);
    for (const Entity building : All<Building>()) EXPECT_FALSE(ObjectOf(building).IsActiveInHierarchy());
    EXPECT_GT(LoadOf(All<HasID>().at(0)), 0) << "the start cash is back";
    EXPECT_THAT((All<Buyer, Spawned>()), IsEmpty());
    EXPECT_EQ((All<Assistant, Spawned>().size()), assistants);
    EXPECT_FALSE(The<TaskService>().HasTask());
  }
}

// Restart follows the payment with no frame in between, so the trip has to be taken up from what
// was saved. A count of no unlocked buildings marks the new beach, as the save had bought them.
TEST_F(BoatTest, AGameThatWasEndedJustAfterBuyingTheBoatSailsWhenItStartsAgain) {
  Start(finished);
  BuyBoat();
  Restart();
  EXPECT_TRUE(RunUntil([] { return The<BuildingsService>().GetUnlockedBuildingsCount() == 0 && IsPlaying(); }, 5));
}

TEST_F(BoatTest, NothingOfABusyBeachIsLeftBehind) {
  constexpr float kSettling = 5;
  Start(finished);
  Sail();
  RunFor(kSettling);
  // The baseline is taken after a trip, so each later census compares one new arrival with
  // another.
  const Census afterAnIdleBeach = TakeCensus();

  for (int beach = 1; beach <= 6; ++beach) {
    SCOPED_TRACE(beach);
    for (const KNTag key : finished.bought) PayInFull(key);
    RunFor(20.0f * static_cast<float>(beach));
    RunFrames(beach);  // so that some reloads meet a physics step, and some do not
    ASSERT_THAT((All<Buyer, Spawned>()), testing::Not(IsEmpty()));
    const std::vector<Entity> entities = All<SceneObjectRef>();
    std::vector<Handle<SceneObject>> objects;
    for (const Entity entity : entities) objects.emplace_back(ObjectOf(entity));

    Sail();
    // The old entities and objects are noted before the trip and looked up after it, since a total
    // alone would miss an old one that stands in for a new one.
    EXPECT_EQ(std::ranges::count_if(entities, [](Entity entity) { return TheWorld().IsAlive(entity); }), 0);
    EXPECT_EQ(std::ranges::count_if(objects, [](auto object) { return static_cast<bool>(object); }), 0);
    RunFor(kSettling);
    EXPECT_EQ(TakeCensus(), afterAnIdleBeach);
  }
}

TEST_F(BoatTest, EachWaterSoundLoopsOnceOnEveryBeachWhileSoundIsOn) {
  Start(finished);
  const size_t music = 1, places = All<WaterSoundController>().size();
  ASSERT_GT(places, 0);
  for (const bool on : {true, false, true}) {
    The<SettingsService>().SetSFXState(on);
    RunFor(1);
    // With three places, for example, the loops number 4, 1 and 4: the sound setting does not stop
    // the music.
    EXPECT_EQ(CountSounds(true), music + (on ? places : 0));
  }
  Sail();
  RunFor(1);
  EXPECT_EQ(CountSounds(true), music + places);
}

// The reset stops the water of the beach that is left. A sound still going at the reset, here a ride that sets off as
// the boat leaves, is handed out again before the water's sources, so the next beach's water takes over only some of
// them, and one would sound on beside it, from everywhere at once.
TEST_F(BoatTest, TheWaterOfTheBeachLeftBehindIsNotHeardOnTheNext) {
  StartQuiet();
  // Music would reach the device too, and the silence at the end could not be checked.
  The<SettingsService>().SetMusicState(false);
  AudioDevice device{AudioDevice::Output::Loopback};
  // The loudest sample of so many seconds.
  const auto listen = [&](float seconds) {
    float peak = 0;
    std::vector<float> heard(2 * RoundToInt(kFrame * AudioDevice::kLoopbackRate));
    for (int frame = RoundToInt(seconds / kFrame); frame > 0; --frame) {
      // One frame of sound is rendered for each frame of the game, so both move on together.
      device.Update();
      device.Render(heard);
      for (const float sample : heard) peak = std::max(peak, std::abs(sample));
      RunFrames();
    }
    return peak;
  };
  const size_t places = All<WaterSoundController>().size();
  RunFor(1);
  ASSERT_EQ(CountSounds(true), places);

  const int& requests = CountEvents(KNEvents::Game__ReloadLevel);
  const Handle<Scene> beach = Scenes::Active();
  BuyBoat();
  // The ride has to start between the request and the end of the old scene, or the reset would not
  // meet a sound still going.
  ASSERT_TRUE(RunUntil([&] { return requests > 0; }));
  The<AudioService>().PlaySound(KNTags::SFX__Engine_Sound, false, &ObjectOf(All<JetSki>().at(0)));
  ASSERT_TRUE(RunUntil([&] { return !beach && IsPlaying(); }, 5));
  EXPECT_GT(listen(3), 0.01f) << "the water is heard";
  EXPECT_EQ(CountSounds(true), places);
  EXPECT_EQ(CountSounds(false), 0);

  The<SettingsService>().SetSFXState(false);
  // This stretch is thrown away, so that the next one measures only what still sounds after the
  // water has stopped.
  listen(0.2f);
  EXPECT_LT(listen(1), 1e-4f) << "nothing is heard once the next beach's water has stopped";
}

}  // namespace
}  // namespace sandbar
