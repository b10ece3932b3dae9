/*
 * Plays the first minutes of the game and checks the camera, the first purchases, the speed
 * upgrade and a restart in mid-payment. The tests mix two ways of playing: PlayUntil lets the
 * automatic player go on to a condition, while Walk and Click use a separate thumb for a direct
 * touch. Each test calls Start first, because the avatar and the services come from the running
 * game. A second Start within a test resumes from the same saves.
 */
#include "game/features/player/components.h"
#include "game/features/queue/components.h"
#include "game/features/stack/components.h"
#include "game/presentation/camera/rig.h"
#include "game/services/player_parameters_service.h"
#include "game/services/settings_service.h"
#include "tests/whole_game/whole_game_test.h"

namespace sandbar {
namespace {

using namespace resort;

class OpeningTest : public WholeGameTest {
 protected:
  void Walk(Vec3 direction, float seconds) {
    // Steers anew before each frame, then lifts the thumb and runs one more frame so that the game
    // sees the release.
    for (const double end = Time::Now() + seconds; Time::Now() < end; RunFrames()) _thumb.Steer(direction);
    _thumb.Lift();
    RunFrames();
  }

  // Also waits for whatever the click opens or closes.
  void Click(KNButton button) {
    _thumb.Tap(*The<IKNUIService>().GetButton(button));
    // The frame between tap and lift lets the game see the press before the release.
    RunFrames();
    _thumb.Lift();
    RunFor(0.5f);
  }

  // Plays on, and gives the median of the speeds at which the avatar was steered.
  float UsualPaceUntil(const std::function<bool()>& condition) {
    std::vector<float> paces;
    PlayUntil([&] {
      // Frames in which the avatar stands still are left out, or waiting would pull the median
      // down.
      if (Avatar().Has<IsMoving>()) paces.push_back(glm::length(Avatar().Get<Velocity>().value));
      return condition();
    });
    std::ranges::sort(paces);
    // With no pace collected, `at` throws instead of reading past the end.
    return paces.at(paces.size() / 2);
  }

 private:
  Thumb _thumb;
};

TEST_F(OpeningTest, TheCameraFollowsAnAvatarThatCannotLeaveTheBeach) {
  Start();
  RunFor(5);
  const Entity rig = CameraRigs(TheWorld()).First();
  const Vec3 offset = PositionOf(rig) - PositionOf(Avatar());
  // Steps of 135 degrees over three turns reach all eight compass directions once: 0, 135, 270,
  // 45, 180, 315, 90 and 225.
  for (int yaw = 0; yaw < 360 * 3; yaw += 135) {
    const Vec3 direction = FromEuler({0, yaw, 0}) * kForward;
    Walk(direction, 40);
    // After 40 seconds the avatar should be held by an edge, so one more second must move it by no
    // more than 0.1.
    const Vec3 edge = PositionOf(Avatar());
    Walk(direction, 1);
    EXPECT_THAT(PositionOf(Avatar()), IsNear(edge, 0.1f)) << yaw;
    EXPECT_NEAR(edge.y, 0, 0.2f) << yaw;
    EXPECT_THAT(PositionOf(rig) - PositionOf(Avatar()), IsNear(offset, 0.1f)) << yaw;
  }
}

TEST_F(OpeningTest, CashBuysTheCounterAndBoardsStockIt) {
  Start();
  const int startCash = CashIn(PileTagged(KNTags::Stack__Start_Cash_Stack));
  EXPECT_EQ(Wallet(), 0);
  PlayUntil([] { return Wallet() > 0; });
  RunFor(1);
  // The first cash must also cover what is owed for the first zone.
  EXPECT_GE(Wallet(), std::max(startCash, OwedFor(KNTags::Buildings__Main_Issue_Zone)));
  EXPECT_THAT(Counters(), testing::IsEmpty());

  PlayUntil([] { return Counters().size() == 1; });
  RunFor(1);
  const Counter counter = Counters().front();
  const Vec3 head =
      Linked(counter.entity, counter.serving->gettingObject).Get<QueueZone>().queuePoints.at(0)->Position();
  const Vec3 acrossCounter = Normalized(head - PositionOf(counter.GivingZone()));
  Walk(acrossCounter, 2);
  // The dot product is the distance still left towards the head of the queue. More than 1 after
  // two seconds of walking means that the avatar was stopped on its own side.
  EXPECT_GT(glm::dot(head - PositionOf(Avatar()), acrossCounter), 1) << "the counter is in the way";

  PlayUntil([] { return RoomIn(Avatar()) == 0; });
  RunFor(1);
  EXPECT_TRUE(TheWorld().IsAlive(Avatar().Get<SpawnMaxIndicator>().SpawnedMaxIndicatorPackedEntity));
  const int carried = CountIn(Avatar(), KNTags::Items__Surfboard);
  PlayUntil([] { return CountIn(Avatar()) == 0; });
  RunFor(0.5f);
  EXPECT_EQ(CountIn(PileTagged(KNTags::Stack__Surfboards_Issue_Zone), KNTags::Items__Surfboard), carried);
}

TEST_F(OpeningTest, TheSpeedUpgradeMakesTheAvatarFaster) {
  Start();
  const Upgrade speed{&The<PlayerParametersService>(), KNTags::Upgrade_Parameters__Move_Speed};
  const float first = speed.service->GetCurrentUpgradeValue(speed.parameter);
  const float second = speed.service->GetNextUpgradeValue(speed.parameter);
  ASSERT_GT(second, first);
  EXPECT_NEAR(UsualPaceUntil([&] { return speed.Level() == 1; }), first, 0.05f);
  // `end` is set once, when the lambda is made, so the 20 seconds start after the upgrade was
  // bought.
  EXPECT_NEAR(UsualPaceUntil([end = Time::Now() + 20] { return Time::Now() > end; }), second, 0.05f);
}

TEST_F(OpeningTest, AQuitInTheMiddleOfAPaymentLosesNothing) {
  const KNTag purchase = KNTags::Buildings__Surfboard_Generator;
  const auto standing = [&] {
    return std::tuple(Wallet(), OwedFor(purchase), PurchaseCount(), TaskTitle(), The<SettingsService>().IsSFX());
  };
  Start();
  RunFor(2);
  // Turning the sound off gives the restart a changed setting to bring back, besides the money and
  // the purchases.
  for (const KNButton button : {KNButtons::Screens__Game__Settings, KNButtons::PopUps__Settings__Sound}) Click(button);
  EXPECT_FALSE(The<SettingsService>().IsSFX());

  const int price = OwedFor(purchase);
  // Stops once part of the price is paid. The assertion below makes sure that the payment is not
  // already complete.
  PlayUntil([&] { return OwedFor(purchase) < price; });
  ASSERT_FALSE(IsBought(purchase));
  const auto before = standing();
  Start();
  EXPECT_EQ(standing(), before);
  PlayUntil([&] { return IsBought(purchase); });
}

}  // namespace
}  // namespace sandbar
