/*
 * Plays through the wallet, the task card, the upgrade and settings pop-ups, the price labels and
 * the layout as a player would, by earning cash, tapping and raising events. The expected numbers
 * follow from the small databases that InterfaceTest binds: three tasks in a row, and ladders
 * whose steps cost 50 and then nothing. Cash earned may complete a task, whose reward then lands
 * in the same wallet, so the sums have to count it in. Animations advance only while frames run,
 * which lets a test look at a moment halfway through one.
 */
#include "game/presentation/views/wallet_views.h"
#include "game/presentation/visuals/safe_area_view.h"
#include "game/services/player_parameters_service.h"
#include "game/services/settings_service.h"
#include "game/services/task_service.h"
#include "game/services/worker_parameters_service.h"
#include "game/utils/ui_extensions.h"
#include "platform/canvas/button.h"
#include "platform/canvas/slider.h"
#include "tests/game/allocation_count.h"
#include "tests/game/interface_test.h"
#include "tests/support/canvas_content.h"

namespace sandbar {
namespace {

// Several screens hold a Safe Area/Card, so these paths start with the screen's name to tell them
// apart.
const std::string kTaskCard = "Task/Safe Area/Card";
const std::string kPlayerCard = "Upgrade Player/Safe Area/Card";
const std::string kWorkersCard = "Upgrade Workers/Safe Area/Card";
const std::string kSettingsCard = "Settings/Safe Area/Card";

class HudViewsTest : public InterfaceTest {
 protected:
  // Members are built before the constructor's body runs, so the listener is complete when it is
  // added.
  HudViewsTest() { Events().AddListener(KNEvents::Game__Focus_Camera_Target, focusListener); }

  static int FlyingIcons() {
    // Icons are switched on for a flight and off after it, so the active children are the ones in
    // the air.
    return std::ranges::count_if(Object("Wallet/Rewards").Children(), [](auto& icon) { return icon->IsActive(); });
  }

  // Takes the list to its last task at once.
  static void FinishTwoTasks() {
    // The 10 cash completes the first task, and the event takes the place of a tap on the row's
    // button, so no pop-up need be open and no frame has to run.
    Earn(10);
    Events().Broadcast(KNEvents::UI__Upgrade_Player, KNTags::Upgrade_Parameters__Move_Speed);
  }

  std::vector<KNTag> focused;
  KNCallback<KNTag, float> focusListener{&UI(), [this](KNEvent, KNTag target, float) { focused.push_back(target); }};
};

TEST_F(HudViewsTest, TheWalletRollsToItsCountWhileItsScreenIsShown) {
  const float narrow = ComponentOn<RectTransform>("Wallet").Size().x;
  Earn(123456);
  RunFrames(2);
  // 123456 earned also completes the task of collecting 10, whose reward of 3 makes 123459. After
  // two frames the count must still be rolling.
  EXPECT_NE(TextOf("Wallet/Count"), "123459");
  RunFor(2);
  EXPECT_EQ(TextOf("Wallet/Count"), "123459");
  EXPECT_GT(ComponentOn<RectTransform>("Wallet").Size().x, narrow + 50);
  EXPECT_NEAR(ComponentOn<RectTransform>("Wallet/Count").Size().x, ComponentOn<Text>("Wallet/Count").PreferredWidth(),
              0.01f);

  // The fixture has shown this screen already, so this is a second show; one close must still be
  // enough to stop the count.
  UI().ShowScreen(KNScreens::Screens__Game);
  UI().CloseScreen(KNScreens::Screens__Game);
  RunFor(1);
  Earn(1);
  RunFor(1);
  EXPECT_EQ(TextOf("Wallet/Count"), "123459");
}

// Earnings that complete no task send no reward to refresh it: the count follows its screen's requests alone.
TEST_F(HudViewsTest, TheWalletCountsFromItsScreensShowUntilItsClose) {
  // 3 now and 4 later make 7, still below the 10 that would complete the first task and pay a
  // reward.
  Earn(3);
  RunFor(1);
  EXPECT_EQ(TextOf("Wallet/Count"), "3");
  UI().CloseScreen(KNScreens::Screens__Game);
  Earn(4);
  RunFor(1);
  EXPECT_EQ(TextOf("Wallet/Count"), "3");
  UI().ShowScreen(KNScreens::Screens__Game);
  RunFor(1);
  EXPECT_EQ(TextOf("Wallet/Count"), "7");
}

TEST_F(HudViewsTest, AWarmFrameOfSteeringAndCountingAllocatesNothing) {
  FinishTwoTasks();
  Touches::Down({270, 400});
  auto& wallet = ComponentOn<ItemElementView>("Wallet");
  const auto play = [&] {
    for (int frame = 0; frame < 120; ++frame) {
      // 4 pixels a frame reach x = 476 at most, so the finger stays on a screen 540 wide.
      Touches::Move({frame * 4, 400});
      wallet.UpdateView(KNTags::Items__Cash);
      RunFrames();
    }
  };
  // The first round lets buffers and caches grow to their full size; the second, with the same
  // input, must then allocate nothing.
  play();
  const size_t before = AllocationCount();
  play();
  EXPECT_EQ(AllocationCount(), before);
}

TEST_F(HudViewsTest, ARewardFliesAsManyIconsAsItHasOrThereAre) {
  FinishTwoTasks();
  EXPECT_EQ(FlyingIcons(), 3);
  // This completes the last task, whose reward is 100, but there are 10 icons to fly. The 3 of the
  // first reward are still in the air and count among them.
  Earn(1000);
  EXPECT_EQ(FlyingIcons(), 10);
  RunFor(2);
  EXPECT_EQ(FlyingIcons(), 0);
  EXPECT_THAT(Object("Rewards/Cash 1").Position(), IsNear(Object("Wallet/Icon").Position()));
}

TEST_F(HudViewsTest, TheTaskCardCountsAtOnceAndChangesWhileEdgeOn) {
  Earn(3);
  EXPECT_EQ(TextOf(kTaskCard + "/Bar/Value"), "3/10");
  EXPECT_FLOAT_EQ(ComponentOn<Slider>(kTaskCard + "/Bar").Value(), 0.3f);
  EXPECT_EQ(TextOf("Level/Count"), "0/3");
  // The tile is no button for the reward: a tap on an unfinished task must leave the cash as it
  // is.
  Tap(kTaskCard + "/Tile");
  EXPECT_EQ(Cash(), 3);

  // 3 and 7 make the 10 asked for. At 0.1 seconds the card still shows the old task, at 0.3 it is
  // edge on and already holds the next one, and by 0.7 it is upright again.
  Earn(7);
  RunFor(0.1f);
  EXPECT_EQ(TextOf(kTaskCard + "/Title"), "Collect 10");
  RunFor(0.2f);
  // An up direction that points along the view means a quarter turn, at which the card's face
  // cannot be seen and its text can change unnoticed.
  EXPECT_THAT(Object(kTaskCard).Up(), IsNear(kForward));
  EXPECT_EQ(TextOf(kTaskCard + "/Bar/Value"), "0/1");
  RunFor(0.4f);
  EXPECT_THAT(Object(kTaskCard).Up(), IsNear(kUp));
  EXPECT_EQ(TextOf("Level/Count"), "1/3");

  Tap(kTaskCard + "/Focus");
  // One focus comes from the task itself, which asks for it as it begins, and the other from the
  // tap.
  EXPECT_EQ(focused, std::vector(2, KNTags::Buildings__Upgrade_Player));
}

TEST_F(HudViewsTest, AListThatEndsDuringAFlipClosesTheCardQuietly) {
  FinishTwoTasks();
  Earn(1000);
  // The click is called directly because Tap would run a frame first. All three tasks have ended
  // with no frame between them, so neither the upgrade task's own focus nor this click may send
  // the camera anywhere.
  ComponentOn<Button>(kTaskCard + "/Focus").OnClick();
  RunFor(1);
  UI().ShowScreen(KNScreens::PopUps__Task);
  EXPECT_FALSE(IsShown(kTaskCard));
  EXPECT_FALSE(Object("Level").IsActive());
  EXPECT_THAT(focused, testing::IsEmpty());
}

TEST_F(HudViewsTest, ARowSellsItsLadderAndComesBackWhenTheLevelsAreReset) {
  const KNTag capacity = KNTags::Upgrade_Parameters__Stack_Capacity;
  const std::tuple<std::string, KNEvent, ParametersService*> popUps[] = {
      {kPlayerCard, KNEvents::UI__Show_Upgrade_Player_Pop_Up, &Resolve<PlayerParametersService>()},
      {kWorkersCard, KNEvents::UI__Show_Upgrade_Workers_Pop_Up, &Resolve<WorkerParametersService>()}};
  // With the first two tasks behind it, the test earns far less than the 1000 of the last one, so
  // no reward upsets its sums.
  FinishTwoTasks();
  for (const auto& [card, show, parameters] : popUps) {
    SCOPED_TRACE(card);
    const std::string row = card + "/Body/Stack Capacity";
    // Tops the wallet up to 49, whatever it holds, which is one short of the first step's price of
    // 50.
    Earn(49 - Cash());
    Raise(show);
    EXPECT_EQ(TextOf(row + "/Values/Current") + " " + TextOf(row + "/Values/Next"), "4 4.5");
    Tap(row + "/Buy");
    EXPECT_EQ(parameters->GetCurrentUpgradeLevel(capacity), 0);

    Earn(1);
    Tap(row + "/Buy");
    EXPECT_EQ(Cash(), 0);
    EXPECT_TRUE(IsShown(row + "/Buy/Free"));
    // The second step costs nothing, so an empty wallet can still buy it, and level 2 is the end
    // of the ladder.
    Tap(row + "/Buy");
    EXPECT_EQ(parameters->GetCurrentUpgradeLevel(capacity), 2);
    EXPECT_TRUE(IsShown(row + "/Completed/Note"));
    EXPECT_FALSE(IsShown(row + "/Buy"));

    Tap(card + "/Close");
    EXPECT_FALSE(IsShown(card));
    // The pop-up is closed during the reset, so the row has to read the level afresh when it is
    // shown again.
    parameters->SetCurrentUpgradeLevel(capacity, 0);
    Raise(show);
    EXPECT_TRUE(IsShown(row + "/Values/Next") && IsShown(row + "/Buy/Price/Amount"));
    EXPECT_FALSE(IsShown(row + "/Completed/Note"));
    Tap(card + "/Close");
  }
}

TEST_F(HudViewsTest, TheUpgradeThatATaskAsksForClosesItsPopUp) {
  // 50 completes the first task, so the task at hand is now the Move Speed upgrade, and the wallet
  // can pay for it.
  Earn(50);
  Raise(KNEvents::UI__Show_Upgrade_Player_Pop_Up);
  Tap(kPlayerCard + "/Body/Move Speed/Buy");
  EXPECT_FALSE(IsShown(kPlayerCard));
  EXPECT_EQ(TextOf(kTaskCard + "/Title"), "Collect 1000");
}

TEST_F(HudViewsTest, EachSettingFlipsItsOwnSwitch) {
  Tap("Game/Safe Area/Settings");
  const std::pair<std::string, bool (SettingsService::*)() const> switches[] = {
      {"Sound", &SettingsService::IsSFX},
      {"Music", &SettingsService::IsMusic},
      {"Vibrations", &SettingsService::IsVibration}};
  for (const auto& [name, isOn] : switches) {
    EXPECT_TRUE((Resolve<SettingsService>().*isOn)()) << name;
    Tap("Body/" + name);
    EXPECT_FALSE((Resolve<SettingsService>().*isOn)()) << name;
    EXPECT_THAT(ComponentOn<Image>("Body/" + name + "/Icon").sprite->Name(), testing::EndsWith("_off"));
  }
  Tap("Safe Area/Level");  // outside the card
  EXPECT_FALSE(IsShown(kSettingsCard));
}

TEST_F(HudViewsTest, APayZoneLabelShowsWhatIsOwedForItsOwnPurchase) {
  const auto label = [](const std::string& name, KNTag tag) {
    return Widget(name, "",
                  R"({"type": "Text"}, {"type": "PayZoneElementView", "costText": ["."], "purchasedItemTag": )" +
                      Json(tag) + "}");
  };
  Application::Current().contentDirectory = content.Path();
  LoadObjects(label("Bar Price", KNTags::Buildings__Bar) + "," + label("Porter Price", KNTags::Workers__Porter));
  Resolve<BuildingsService>().Pay(KNTags::Buildings__Bar, KNTags::Items__Cash, 20);
  // 20 paid of the bar's 120 leaves 100, and the porter's 80 must not move. The 5 paid next
  // changes the porter's label alone.
  EXPECT_EQ(TextOf("Bar Price") + " " + TextOf("Porter Price"), "100 80");
  Resolve<WorkersService>().Pay(KNTags::Workers__Porter, KNTags::Items__Cash, 5);
  EXPECT_EQ(TextOf("Bar Price") + " " + TextOf("Porter Price"), "100 75");
}

TEST_F(HudViewsTest, EveryButtonIsThumbSizedAndInsideTheSafeAreaFromTallToWide) {
  for (const auto& [size, safe] : {std::pair(glm::ivec2(540, 960), Rect{0, 0, 540, 960}),
                                   {{412, 960}, {0, 30, 412, 880}},
                                   {{1280, 720}, {70, 20, 1140, 700}}}) {
    Screen::Current() = {.width = size.x, .height = size.y, .reportedSafeArea = safe};
    RunFrames();
    for (const auto& screen : Scenes::Active()->Roots()) {
      screen->ForEachInHierarchy(true, [&](const SceneObject& object) {
        if (!object.GetComponent<Button>() || object.Name() == "Outside") return;
        // The size is taken in the canvas's own units, but the corners are turned into screen
        // pixels to compare them with the safe area.
        const Rect rect = object.GetComponent<RectTransform>()->LocalRect();
        EXPECT_GE(std::min(rect.width, rect.height), 60) << object.PathFrom();
        for (const Vec2& corner : {rect.Min(), rect.Min() + rect.Size()}) {
          EXPECT_TRUE(safe.Contains(Vec2(object.TransformPoint(Vec3(corner, 0))))) << object.PathFrom();
        }
      });
    }
  }
}

TEST_F(HudViewsTest, ASimulatedSafeAreaCountsOnlyInAnEditor) {
  const auto& panel = ComponentOn<RectTransform>("Game/Safe Area");
  SafeAreaView::Simulated() = SafeAreaView::SimDevice::iPhoneX;
  RunFrames();
  EXPECT_EQ(panel.AnchorMin(), Vec2(0));
  Application::Current().isEditor = true;
  RunFrames();
  // Anchors are fractions of the parent, so the panel's bottom edge rises by 4.2 percent of the
  // height.
  EXPECT_THAT(panel.AnchorMin(), IsNear(Vec2(0, 0.042f)));
}

TEST_F(HudViewsTest, ARectangleIsKeptOffTheScreensSides) {
  auto& base = ComponentOn<RectTransform>("Touch Area/Base");
  Extensions::SetWidth(base, 100);
  // The limit fits a canvas 540 wide: half of it is 270, less a margin of 0.1 * 540 = 54 and half
  // the rectangle's width, 50, which leaves 166. An offset of 20 is within that and stays, as does
  // the height of 7.
  for (const auto& [asked, placed] : {std::pair(-999.0f, -166.0f), {20, 20}, {999, 166}}) {
    Extensions::SetOffsetFromScreenBorder(base, ComponentOn<Canvas>("Joystick"), {asked, 7}, 0.1f);
    EXPECT_THAT(base.AnchoredPosition(), IsNear(Vec2(placed, 7)));
  }
}

}  // namespace
}  // namespace sandbar
