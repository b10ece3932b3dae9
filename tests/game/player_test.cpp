/*
 * Drives the player through simulated time and checks where it ends up, which way it faces, and
 * what its effects and money pop-up do. Each test calls Open first, passing any extra scene
 * objects as JSON, and then steers, broadcasts events or adds entities before letting frames run.
 * Engine state carries over between the steps of a test, so their order matters.
 */
#include "framework/ui/kn_ui_service.h"
#include "game/features/money_indicator/components.h"
#include "game/features/player/components.h"
#include "game/features/upgrade_player/components.h"
#include "game/presentation/visuals/components.h"
#include "tests/game/yard_test.h"

namespace sandbar {
namespace {

// The doubled braces come out of fmt as single ones, and a bool prints as true or false, which is
// valid JSON. There is no trailing comma, so callers join objects themselves.
std::string Effect(const std::string& name, bool loop) {
  return fmt::format(R"({{"name": "{}", "components": [
    {{"type": "ParticleSystem", "model": {{}}, "duration": 0.2, "loop": {}}}]}})",
                     name, loop);
}

class PlayerTest : public YardTest {
 protected:
  // How far the player gets in a second.
  Vec3 Walk(Vec2 stick) {
    const Vec3 start = PositionOf(ThePlayer());
    Steer(stick);
    RunFor(1);
    return PositionOf(ThePlayer()) - start;
  }
  static float AnimatedSpeed() { return ComponentOn<Animator>("Player").GetFloat("Speed"); }
};

TEST_F(PlayerTest, WalksRelativeToTheCameraAtTheSquareOfTheDeflection) {
  Open("");
  EXPECT_THAT(Walk({0, 1}), IsNear(Vec3(0, 0, 4), 0.01f));
  EXPECT_NEAR(AnimatedSpeed(), 1, 0.01f);
  // Half deflection gives a quarter of the speed: 0.5 * 0.5 * 4 = 1 metre in the second.
  EXPECT_THAT(Walk({-0.5f, 0}), IsNear(Vec3(-1, 0, 0), 0.01f));
  EXPECT_THAT(Walk({}), IsNear(Vec3(0)));
  // Letting go of the stick keeps the last heading instead of turning to a default one.
  EXPECT_THAT(Object("Player").Forward(), IsNear(-kRight));
  EXPECT_NEAR(AnimatedSpeed(), 0, 0.01f);

  // A yaw of 90 degrees turns stick-forward into +x, and the pitch of 50 must not shorten the
  // step. The upgrade lifts the speed from 4 to 5.
  Object("Camera").SetRotation(FromEuler({50, 90, 0}));
  Broadcast(KNEvents::UI__Upgrade_Player, KNTags::Upgrade_Parameters__Move_Speed);
  EXPECT_THAT(Walk({0, 1}), IsNear(Vec3(5, 0, 0), 0.01f));
}

TEST_F(PlayerTest, FallsToTheGround) {
  Open("");
  Object("Player").SetPosition({0, 3, 0});
  RunFor(1);
  EXPECT_NEAR(Object("Player").Position().y, 0, 0.05f);
}

TEST_F(PlayerTest, AFrameOfNoTimeSpoilsNothing) {
  Open("");
  Walk({1, 0});
  // The stick is still held here, so a speed worked out by dividing by the frame's time would
  // spoil the velocity, and later the position.
  engine->Frame(0);
  EXPECT_THAT(ThePlayer().Get<Velocity>().value, IsNear(Vec3(4, 0, 0), 0.01f));
  EXPECT_THAT(Walk({1, 0}), IsNear(Vec3(4, 0, 0), 0.01f));
  EXPECT_THAT(Object("Player").Forward(), IsNear(kRight));
  EXPECT_NEAR(AnimatedSpeed(), 1, 0.01f);
}

TEST_F(PlayerTest, StandsUntilTheLastFocusHasRunOut) {
  Open("");
  Walk({1, 0});
  Broadcast(KNEvents::Game__Focus_Camera_Target, KNTags::Buildings__Bar, 0.2f);
  Broadcast(KNEvents::Game__Focus_Camera_Target, KNTags::Buildings__Boat, 1.5f);
  // The focus of 0.2 s ends within this second, but the one of 1.5 s still holds the player.
  EXPECT_THAT(Walk({1, 0}), IsNear(Vec3(0)));
  EXPECT_TRUE(ThePlayer().Has<IsMoving>());
  // Half a second of focus is left, so the player walks for the other half: 0.5 * 4 = 2 metres.
  EXPECT_THAT(Walk({1, 0}), IsNear(Vec3(2, 0, 0), 0.1f));
}

TEST_F(PlayerTest, KicksUpSandWhileWalking) {
  Open(Effect("Sand", true) + "," + Effect("Prints", true));
  ParticleSystem &sand = ComponentOn<ParticleSystem>("Sand"), &prints = ComponentOn<ParticleSystem>("Prints");
  ThePlayer().Add<BeachWalkVFX>(sand, prints);
  Walk({1, 0});
  EXPECT_TRUE(sand.IsPlaying() && prints.IsPlaying());
  EXPECT_EQ(Object("Prints").Position(), Object("Player").Position());
  Steer({});
  RunFrames();
  EXPECT_FALSE(sand.IsPlaying() || prints.IsPlaying());
}

TEST_F(PlayerTest, TheMoneyPopUpShowsTheCashOfOneFrame) {
  Open(Thing("Anchor", {}, R"({"type": "_MoneyIndication", "indicationObject": "Sum", "indicationText": "Sum",
    "indicationVisibilityTime": 0.6})",
             R"({"name": "Sum", "components": [{"type": "RectTransform"}, {"type": "Text"}]})"));
  const auto credit = [](KNTag item, int count) { TheWorld().NewEntity().Add<StackAddItem>(item, count); };
  const SceneObject& popUp = Object("Sum");
  credit(KNTags::Items__Sea_Item, 9);
  RunFrames();
  EXPECT_FALSE(popUp.IsActive());

  credit(KNTags::Items__Cash, 5);
  credit(KNTags::Items__Cash, 3);
  RunFor(0.4f);
  EXPECT_EQ(ComponentOn<Text>("Sum").GetText(), "8");
  EXPECT_GT(popUp.Position().y, 2);
  EXPECT_LT(popUp.LocalScale().x, 0.5f);
  EXPECT_THAT(popUp.Forward(), IsNear(Object("Camera").Forward()));

  // A later credit replaces the 8 instead of adding to it, and starts the rise, the shrinking and
  // the 0.6 s afresh.
  credit(KNTags::Items__Cash, 1200);
  RunFrames(2);
  EXPECT_EQ(ComponentOn<Text>("Sum").GetText(), "1200");
  EXPECT_LT(popUp.Position().y, 1);
  EXPECT_EQ(popUp.LocalScale(), Vec3(1));
  RunFor(0.5f);
  EXPECT_TRUE(popUp.IsActive());
  RunFor(0.15f);
  EXPECT_FALSE(popUp.IsActive());
  EXPECT_EQ(Cash(), 1208);
}

TEST_F(PlayerTest, UpgradesAreCelebratedOnceWhenTheirPopUpCloses) {
  Open(Effect("Sparkle", false) + R"(, {"name": "Pop Up", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
    {"type": "CanvasGroup"}, {"type": "ScreenView", "_screen": <KNScreens:PopUps/Upgrade Workers>}]})");
  ParticleSystem& sparkle = ComponentOn<ParticleSystem>("Sparkle");
  const auto isPlaying = [&] { return sparkle.IsPlaying(); };
  ThePlayer().Add<UpgradePlayerVFX>(sparkle);
  The<IKNUIService>().ShowScreen(KNScreens::PopUps__Upgrade_Workers);
  Broadcast(KNEvents::UI__Upgrade_Worker, KNTags::Upgrade_Parameters__Move_Speed);
  Broadcast(KNEvents::UI__Upgrade_Player, KNTags::Upgrade_Parameters__Move_Speed);
  // Both upgrades wait while the pop-up is open.
  EXPECT_FALSE(RunUntil(isPlaying, 1));
  The<IKNUIService>().CloseScreen(KNScreens::PopUps__Upgrade_Workers);
  EXPECT_TRUE(RunUntil(isPlaying, 0.1f));
  // Outlasts the effect's 0.2 s, so a second celebration for the other upgrade would show up in
  // the next check.
  RunFor(0.3f);
  EXPECT_FALSE(RunUntil(isPlaying, 1));
}

}  // namespace
}  // namespace sandbar
