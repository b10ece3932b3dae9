/*
 * Runs the UI service in a live engine against small JSON canvases and judges it by what a player
 * would notice: the screen group's alpha and whether a touch at one point finds a graphic. Cases
 * start a scene, call the service or inject touches, let time pass and read the result. The pop-up
 * helper restarts the engine itself, so a loop can try many setups in one test. The last case
 * builds no scene and feeds a database straight to its own service.
 */
#include <fmt/format.h>

#include "framework/ui/button_view.h"
#include "framework/ui/screen_animation_view.h"
#include "platform/core/time.h"
#include "tests/framework/application_test.h"
#include "tests/support/canvas_content.h"

namespace keelson {
namespace {

const std::string kFadeIn = R"({"type": "FadeCurveScreenAnimation", "time": 0.5, "fadeCurve": [[0, 0], [1, 1]]})";
const std::string kFadeOut = R"({"type": "FadeTweenScreenAnimation", "time": 0.5, "endValue": 0})";
const std::string kGrow =
    R"({"type": "ScaleTweenScreenAnimation", "time": 0.5, "endValue": 2, "rectTransform": "Card"})";

class UITest : public ApplicationTest {
 protected:
  // The animations are pasted between the JSON brackets, so an empty string means an empty list.
  // Doubled braces are fmt escapes for single ones.
  void StartWithPopUp(const std::string& show, const std::string& close) {
    RestartEngine();
    StartWith(ScreenCanvas("Shop", Widget("Card", "", R"({"type": "Image"})"), 0,
                           fmt::format(R"({{"type": "ScreenAnimationView", "_screen": {},
                                            "showAnimations": [{}], "closeAnimations": [{}]}})",
                                       Id("shop"), show, close)));
  }

  static IKNUIService& UI() { return Resolve<IKNUIService>(); }
  static CanvasGroup& Group() { return ComponentOn<CanvasGroup>("Shop"); }
  static bool TakesTouches() { return Touches::GraphicAt({270, 480}) != nullptr; }

  const KNScreen shop{"shop", "shop"};
};

TEST_F(UITest, OnlyARegisteredScreenIsShownAndItGoesWithItsView) {
  StartWithPopUp("", "");
  int shows = 0;
  UI().OnShowScreen.Add(&UI(), [&](KNScreen) { ++shows; });
  // Neither an id without a view nor a default screen may raise the event, so three calls count as
  // one show.
  const KNScreen unknown("bank", "bank");
  UI().ShowScreen(unknown);
  UI().ShowScreen({});
  UI().ShowScreen(shop);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(UI().GetScreenState(unknown), KNScreenState::Closed);
  EXPECT_EQ(UI().GetScreenState(shop), KNScreenState::Showing);

  Object("Shop").Destroy();
  RunFrames();
  EXPECT_FALSE(UI().IsLoaded(shop));
  EXPECT_TRUE(UI().IsLoaded());
  EXPECT_EQ(UI().GetScreenState(shop), KNScreenState::Closed);
  // The destroyed view must not leave its handler on the close event.
  EXPECT_EQ(UI().OnCloseScreen.Count(), 0u);
}

TEST_F(UITest, ButtonsRegisterInOrderAndControlsReportTheirTouches) {
  const std::string button =
      R"({"type": "Image"}, {"type": "Button"}, {"type": "ButtonView", "button": )" + Id("buy") + "}";
  const std::string toggle =
      R"({"type": "Image"}, {"type": "Toggle"}, {"type": "ToggleView", "toggle": )" + Id("mute") + "}";
  StartWith(ScreenCanvas("Hud", Widget("First", "", button) + "," + Widget("Second", "", button) + "," +
                                    Widget("Mute", R"("anchoredPosition": [0, 200])", toggle)));
  std::string heard;
  UI().OnButtonClick.Add(&UI(), [&](KNButton clicked) { heard += clicked._Name(); });
  UI().OnToggleClick.Add(&UI(),
                         [&](KNToggle changed, bool on) { heard += fmt::format(" {} {}", changed._Name(), on); });
  // First and Second share one spot and one id, so "buy" is heard whichever lies on top. Mute sits
  // 200 higher, at 480 + 200 = 680.
  for (const float y : {480, 680}) {
    Touches::Down({270, y});
    Touches::Up({270, y});
  }
  RunFrames();
  EXPECT_EQ(heard, "buy mute true");

  const KNButton buy("buy", "buy");
  EXPECT_EQ(UI().GetButton(buy, 1)->Object().Name(), "Second");
  Object("First").Destroy();
  RunFrames();
  // Indices close up: Second moves from 1 to 0 when First goes. An index past the end throws while
  // a button remains, but once the last is gone, index 0 yields an empty result.
  EXPECT_EQ(UI().GetButton(buy, 0)->Object().Name(), "Second");
  EXPECT_THROW(UI().GetButton(buy, 1), std::out_of_range);
  Object("Second").Destroy();
  RunFrames();
  EXPECT_FALSE(UI().GetButton(buy, 0));
}

TEST_F(UITest, AScreenTakesTouchesOnlyBetweenItsAnimations) {
  StartWithPopUp(kGrow, kFadeOut);
  EXPECT_EQ(Group().alpha, 0);
  UI().ShowScreen(shop);
  // The growing takes 0.5 s and leaves alpha alone, so at 0.4 s the screen is fully visible yet
  // still refuses touches. At 0.6 s it accepts them.
  RunFor(0.4f);
  EXPECT_EQ(Group().alpha, 1);
  EXPECT_FALSE(TakesTouches());
  RunFor(0.2f);
  EXPECT_TRUE(TakesTouches());

  UI().CloseScreen(shop);
  RunFor(0.2f);
  EXPECT_FALSE(TakesTouches());
  EXPECT_GT(Group().alpha, 0);
}

TEST_F(UITest, TheLatestShowOrCloseDecidesHowAScreenEndsUp) {
  // "s" shows, "c" closes, and "." lets a tenth of a second pass.
  for (const std::string script : {"s.......c.s", "s.......cs", "s.c", "sc", "s.c.s.c", "s.s", "s.......c.c", "scs"}) {
    // The first pair fixes the element type for the braced ones. In the third pair the closing
    // animation fades towards 1, yet a closed screen must still end at alpha 0; in the last,
    // neither animation touches alpha at all.
    for (const auto& [show, close] : {std::pair(kFadeIn, kFadeOut), {kGrow, kFadeOut}, {"", kFadeIn}, {kGrow, kGrow}}) {
      SCOPED_TRACE(script + " with " + show + " and " + close);
      StartWithPopUp(show, close);
      // Seven dots make 0.7 s, enough for a 0.5 s animation to finish, while "s.c" closes after
      // 0.1 s, halfway through showing.
      for (const char step : script)
        step == 's' ? UI().ShowScreen(shop) : step == 'c' ? UI().CloseScreen(shop) : RunFor(0.1f);
      RunFor(1);
      EXPECT_NEAR(Group().alpha, script.back() == 's', 0.04f);
      EXPECT_EQ(TakesTouches(), script.back() == 's');
    }
  }
}

TEST_F(UITest, EachKindOfAnimationDrivesItsValueAndCanIgnoreTheTimeScale) {
  const auto scale = [] { return Object("Card").LocalScale().x; };
  const auto x = [] { return Object("Card").LocalPosition().x; };
  const auto alpha = [] { return ComponentOn<Image>("Card").color.a; };
  // Captureless lambdas convert to the function pointers stored here. The delayed tween ends at
  // 0.1 + 0.3 = 0.4 s, still within the 0.5 s run below.
  const std::tuple<const char*, const char*, float (*)(), float> kinds[] = {
      {"FadeCurve", R"("fadeCurve": [[0, 1], [0.5, 0.25]], "images": ["Card"])", alpha, 0.25f},
      {"MoveCurve", R"("moveCurve": [[0, 0], [1, 2]], "endValue": [30, 0, 0], "rectTransform": "Card")", x, 30},
      {"ScaleCurve", R"("scaleCurve": [[0, 1], [0.5, 3]], "rectTransform": "Card")", scale, 3},
      {"FadeTween", R"("endValue": 0.25, "images": ["Card"], "delay": 0.1)", alpha, 0.25f},
      {"MoveTween", R"("endValue": [30, 0, 0], "rectTransform": "Card")", x, 30},
      {"ScaleTween", R"("endValue": 3, "rectTransform": "Card")", scale, 3}};
  for (const auto& [kind, fields, value, end] : kinds) {
    for (const bool unscaled : {true, false}) {
      SCOPED_TRACE(kind);
      StartWithPopUp(fmt::format(R"({{"type": "{}ScreenAnimation", "time": 0.3, "useUnscaledTime": {}, {}}})", kind,
                                 unscaled, fields),
                     "");
      // With time stopped, an animation on scaled time never advances: its value stays short of
      // the end and the group stays closed to input.
      Time::SetScale(0);
      RunFrames();
      UI().ShowScreen(shop);
      RunFor(0.5f);
      EXPECT_EQ(value() == end, unscaled);
      EXPECT_EQ(Group().interactable, unscaled);
    }
  }
}

TEST_F(UITest, TheDatabaseNamesButtonsByGroupAndScreen) {
  KNUIDatabase database;
  database.UpdateRemoteData(R"({"screenGroupsContainers": [{"_name": "PopUps", "screenContainers": [
    {"_name": "Shop", "_id": "s", "buttonContainers": [{"_name": "Buy", "_id": "b", "buttonData": null}]}]}]})");
  const auto generated = database.Generate();
  EXPECT_EQ(*generated.at(0).Properties.Find("s"), "PopUps/Shop");
  EXPECT_EQ(*generated.at(1).Properties.Find("b"), "PopUps/Shop/Buy");

  struct Price : KNButtonData {};
  KNUIService service;
  // The service gets a pointer, so the database is declared first and outlives it.
  service.Init(&database);
  // A known button whose data is null gives null, but an id the database lacks still gives an
  // object.
  EXPECT_EQ(service.GetButtonData<Price>({"b", "Buy"}), nullptr);
  EXPECT_NE(service.GetButtonData<Price>({"x", "Sell"}), nullptr);
}

}  // namespace
}  // namespace keelson
