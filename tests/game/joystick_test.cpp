/*
 * Drags a finger over the three kinds of joystick and compares the input service's vector with
 * where the base and the knob end up. UseJoystick replaces the interface with a bare joystick of
 * known size, so that the expected numbers can be worked out by hand, and the last test uses the
 * interface's own. The finger stays down after a drag until the test lifts it.
 */
#include "game/features/player/joystick_views.h"
#include "platform/core/screen.h"
#include "tests/game/interface_test.h"
#include "tests/support/canvas_content.h"

namespace sandbar {
namespace {

class JoystickTest : public InterfaceTest {
 protected:
  // In place of the interface's own: one with a radius of 100 pixels, authored in the middle of a 1080 by 1920 screen.
  void UseJoystick(const std::string& kind, const std::string& fields = "", const std::string& baseRect = "") {
    // The interface's joystick must go first, or two would answer the same finger. The screen's
    // size is set before the new one is loaded and laid out.
    Scenes::UnloadAsync(Scenes::Active());
    Screen::Current().width = 1080;
    Screen::Current().height = 1920;
    Application::Current().contentDirectory = content.Path();
    // The text in fields goes right behind the handle's entry, so it has to begin with a comma.
    const std::string view = R"({"type": "Image"}, {"type": ")" + kind +
                             R"(JoystickView", "background": "Base", "handle": "Base/Knob")" + fields + "}";
    LoadObjects(ScreenCanvas("Hud", Widget("Area", kStretched, view, Widget("Base", baseRect, "", Widget("Knob")))));
  }

  void Drag(Vec2 from, Vec2 to) {
    Touches::Down(from);
    Touches::Move(to);
    RunFrames();
  }

  static Vec2 Input() { return Resolve<IInputService>().Input(); }
  static Vec2 Where(const std::string& name) { return Vec2(Object(name).Position()); }
};

TEST_F(JoystickTest, TheKindsDifferInWhereTheBaseSits) {
  // The finger goes from (600, 890) to (600, 1040). The fixed base stays at (540, 960), so the
  // offset is (60, 80), which over a radius of 100 gives (0.6, 0.8). The floating base sits where
  // the finger landed, and 150 up is cut to a length of 1. The dynamic base is also pulled along
  // by the 50 beyond the radius, from 890 to 940.
  const std::tuple<const char*, Vec2, Vec2> kinds[] = {
      {"Fixed", {540, 960}, {0.6f, 0.8f}}, {"Floating", {600, 890}, {0, 1}}, {"Dynamic", {600, 940}, {0, 1}}};
  for (const auto& [kind, base, input] : kinds) {
    SCOPED_TRACE(kind);
    UseJoystick(kind);
    const bool isFixed = Object("Base").IsActive();
    EXPECT_EQ(isFixed, kind == std::string("Fixed"));
    Drag({600, 890}, {600, 1040});
    EXPECT_TRUE(Object("Base").IsActive());
    EXPECT_THAT(Where("Base"), IsNear(base));
    EXPECT_THAT(Input(), IsNear(input));
    EXPECT_THAT(Where("Knob"), IsNear(base + input * 100.0f));

    // Lifting the finger far from the joystick must still reset it.
    Touches::Up({0, 0});
    RunFrames();
    EXPECT_EQ(Input(), Vec2(0));
    EXPECT_EQ(Where("Knob"), Where("Base"));
    EXPECT_EQ(Object("Base").IsActive(), isFixed);
  }
}

TEST_F(JoystickTest, ItObeysItsAxisAndTheServicesSwitch) {
  UseJoystick("Dynamic", R"(, "axisOptions": "Horizontal")");
  // 50 across is half the radius, and the 600 upward counts neither for the input nor for pulling
  // the base along.
  Drag({300, 300}, {350, 900});
  EXPECT_THAT(Input(), IsNear(Vec2(0.5f, 0)));
  EXPECT_THAT(Where("Base"), IsNear(Vec2(300, 300)));

  Resolve<IInputService>().SetActive(false);
  Drag({700, 700}, {900, 700});
  EXPECT_FALSE(Object("Base").IsActive());
  EXPECT_THAT(Where("Base"), IsNear(Vec2(300, 300)));
}

TEST_F(JoystickTest, ItMeasuresInRadiiOnATinyScreenAndInNumbersOnAFlatBase) {
  UseJoystick("Fixed");
  Screen::Current().width = 5;
  Screen::Current().height = 9;
  RunFrames();
  // The base is 100 units wide, so its radius is 50 times the canvas's scale, here less than a
  // pixel. A drag of half that must still read 0.5, which a threshold in pixels would swallow.
  const float radius = 50 * ComponentOn<Canvas>("Hud").ScaleFactor();
  ASSERT_LT(radius, 1);
  Drag(Where("Base"), Where("Base") + Vec2(radius / 2, 0));
  EXPECT_THAT(Input(), IsNear(Vec2(0.5f, 0)));
  Touches::Up({0, 0});

  // A base without width has a radius of 0 across, and dividing by it would give an infinite or
  // undefined input.
  UseJoystick("Fixed", "", R"("sizeDelta": [0, 100])");
  Drag({540, 960}, {560, 1010});
  EXPECT_TRUE(std::isfinite(Input().x) && std::isfinite(Input().y)) << Input().x << ", " << Input().y;
}

TEST_F(JoystickTest, APopUpLetsGoOfIt) {
  Drag({270, 600}, {400, 600});
  EXPECT_THAT(Input(), IsNear(Vec2(1, 0)));
  Raise(KNEvents::UI__Show_Upgrade_Player_Pop_Up);
  // The same finger is still down and moves on, but the pop-up has taken the joystick from it, so
  // the input stays zero.
  Touches::Move({100, 600});
  RunFrames();
  EXPECT_EQ(Input(), Vec2(0));

  // Lifting that finger is no tap beside the pop-up.
  Touches::Up({100, 600});
  RunFrames(2);
  EXPECT_EQ(UI().GetScreenState(KNScreens::PopUps__Upgrade_Player), KNScreenState::Showing);
}

}  // namespace
}  // namespace sandbar
