/*
 * Checks the tutorial vignette, the hint and the edge arrow on the interface that InterfaceTest
 * sets up. A test puts a view into a state, by calling it or by broadcasting an event, runs frames
 * where the change needs them, and reads back pixels, touch targets or rectangles. The steps
 * inside a test build on one another, so their order matters, while the fixture is built anew for
 * each test.
 */
#include "game/presentation/guidance/notification_arrow_view.h"
#include "game/presentation/guidance/tutorial_vignette_view.h"
#include "platform/devices/renderer.h"
#include "platform/devices/window.h"
#include "tests/game/interface_test.h"

namespace sandbar {
namespace {

using GuidanceViewsTest = InterfaceTest;

TEST_F(GuidanceViewsTest, TheVignettesHoleShowsItsTargetAndOnlyItTakesTouches) {
  // ReadPixels needs something to draw into, so the offscreen window must exist before the
  // renderer and outlive it.
  const Window window({.offscreen = true});
  Renderer renderer;
  const auto pixelAt = [&](Vec2 point) {
    renderer.Draw();
    return renderer.ReadPixels().At(point.x, point.y);
  };
  auto& settings = ComponentOn<RectTransform>("Game/Safe Area/Settings");
  const Vec2 inHole = settings.ScreenCenter() + Vec2(25, 0);
  const Vec2 beside = ComponentOn<RectTransform>("Card/Focus").ScreenCenter() + Vec2(26, 0);
  // Both colours are read before the vignette shows, as the baseline for every later comparison.
  const Rgba8 target = pixelAt(inHole), other = pixelAt(beside);

  TutorialVignetteView::ShowVignette(settings);
  RunFrames();
  // The target must be bright to begin with, or the later check for less than half its red would
  // say little.
  EXPECT_GT(target.r, 200);
  EXPECT_EQ(pixelAt(inHole), target);
  EXPECT_LT(pixelAt(beside).r, other.r / 2);
  EXPECT_EQ(Touches::GraphicAt(inHole)->Object().Name(), "Settings");
  EXPECT_EQ(Touches::GraphicAt(beside)->Object().Name(), "Shade");

  // Now the hole is shaded like the rest, and once its view is disabled the shade takes the
  // touches there as well.
  ComponentOn<TutorialMaskElementView>("Hole").SetOnlyForChildren(true);
  EXPECT_LT(pixelAt(inHole).r, target.r / 2);
  ComponentOn<TutorialMaskElementView>("Hole").SetEnabled(false);
  EXPECT_EQ(Touches::GraphicAt(inHole)->Object().Name(), "Shade");

  TutorialVignetteView::HideVignette();
  EXPECT_EQ(pixelAt(beside), other);
}

TEST_F(GuidanceViewsTest, AnAnimatedFitStartsFromWhereTheLastOneWasStopped) {
  auto& hole = ComponentOn<TutorialMaskElementView>("Hole");
  hole.SetRect({100, 0}, Vec3(1), {40, 40}, true);
  RunFor(0.1f);
  // The bounds of 10 and 90 prove that the fit toward x = 100 is under way, neither unstarted nor
  // finished.
  const Vec2 halfway = hole.Rectangle().AnchoredPosition();
  EXPECT_GT(halfway.x, 10);
  EXPECT_LT(halfway.x, 90);

  auto& wallet = ComponentOn<RectTransform>("Wallet");
  hole.SetFitTarget(wallet, true);
  // No frame has run since the new fit began, so a jump to its start or to its end would show
  // here.
  EXPECT_EQ(hole.Rectangle().AnchoredPosition(), halfway);
  RunFor(0.25f);
  EXPECT_THAT(hole.Rectangle().ScreenCenter(), IsNear(wallet.ScreenCenter()));
  EXPECT_EQ(hole.Rectangle().Size(), wallet.Size());
}

TEST_F(GuidanceViewsTest, AHintShowsThePartsThatAreAskedForUntilItIsDismissed) {
  int dismissed = 0;
  Events().AddListener(KNEvents::Tutorial__HintBackHidden, KNCallback<>(&UI(), [&](KNEvent) { ++dismissed; }));
  // The first flag asks for the Got It button and the second for the back: false, true shows the
  // back without the button.
  Events().Broadcast(KNEvents::Tutorial__ShowHint, std::string("Bin the trash"), false, true);
  EXPECT_EQ(TextOf("Hint/Text"), "Bin the trash");
  EXPECT_TRUE(IsShown("Hint/Text") && IsShown("Hint/Back"));
  EXPECT_FALSE(IsShown("Hint/Got It"));
  Raise(KNEvents::Tutorial__HideHint);
  EXPECT_FALSE(IsShown("Hint/Text") || IsShown("Hint/Back"));

  Events().Broadcast(KNEvents::Tutorial__ShowHint, std::string("Again"), true, false);
  Tap("Hint/Got It");
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(UI().GetScreenState(KNScreens::Screens__Tutorial_Hint), KNScreenState::Closing);
}

TEST_F(GuidanceViewsTest, TheEdgeArrowSitsOnTheSideWhereItsTargetIsOutOfSight) {
  World& world = Resolve<IKNWorldsService>().Default();
  world.NewEntity().Add<CameraRef>().instance = SceneObject::Create("Eye").AddComponent<Camera>();
  SceneObject& pile = SceneObject::Create("Pile");
  const Entity marker = world.NewEntity();
  marker.Add<TransformRef>().instance = pile;
  marker.Add<ScreenNotificationArrowTarget>();

  const auto& arrow = ComponentOn<RectTransform>("Border/Arrow");
  // Each case holds the target's position, the arrow's place as a fraction of the border, and the
  // way it points. A target at x = 50 and 10 ahead is far off to the right, so the arrow sits at
  // (1, 0.5), halfway up the right side. The last case is off two sides at once: the arrow goes
  // into the corner (0, 0) and points down.
  const std::tuple<Vec3, Vec2, Vec3> cases[] = {{{50, 0, 10}, {1, 0.5f}, kRight},
                                                {{-50, 0, 10}, {0, 0.5f}, -kRight},
                                                {{0, 50, 10}, {0.5f, 1}, kUp},
                                                {{-50, -50, 10}, {0, 0}, -kUp}};
  for (const auto& [position, onBorder, direction] : cases) {
    pile.SetPosition(position);
    RunFrames();
    EXPECT_TRUE(arrow.Object().IsActive());
    EXPECT_THAT(arrow.AnchoredPosition() / ComponentOn<RectTransform>("Border").Size(), IsNear(onBorder));
    EXPECT_THAT(arrow.Object().Up(), IsNear(direction));
    // The icon is a child of the arrow and would turn with it, so it has to be turned back to stay
    // upright.
    EXPECT_THAT(Object("Border/Arrow/Icon").Up(), IsNear(kUp));
  }
  // Straight ahead the target is in sight, and the arrow must go.
  pile.SetPosition({0, 0, 10});
  RunFrames();
  EXPECT_FALSE(arrow.Object().IsActive());
}

}  // namespace
}  // namespace sandbar
