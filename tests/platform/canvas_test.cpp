/*
 * Builds canvases from JSON, sends touches in screen coordinates and checks layout, hit testing
 * and the widgets' answers. ScreenCanvas and Widget write the JSON, LoadObjects turns it into
 * objects, and RunFrames lets layout and input take effect before results are read. The sums rest
 * on a screen of 540 by 960 at scale 1 and on widgets that are 100 by 100 and centred unless told
 * otherwise.
 */
#include "platform/canvas/canvas.h"

#include <fmt/format.h>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/core/screen.h"
#include "tests/support/canvas_content.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

// Writes down what it is told.
struct Pad : Component, ITouchHandler {
  // Each entry ends in a space and holds just x, so a whole gesture compares as one string, such
  // as "down 270 drag 500 ".
  void OnTouchDown(Vec2 at) override { heard += fmt::format("down {} ", at.x); }
  void OnTouchDrag(Vec2 at) override { heard += fmt::format("drag {} ", at.x); }
  void OnTouchUp(Vec2 at) override { heard += fmt::format("up {} ", at.x); }

  std::string heard;
};

class CanvasTest : public EngineTest {
 protected:
  // The font has to be in the content before a test loads a canvas with text.
  CanvasTest() { CopyFont(content); }

  static RectTransform& RectOf(const std::string& name) { return ComponentOn<RectTransform>(name); }

  // No frame passes between press and release, so a tap shorter than a frame must still count as
  // both.
  void Tap(Vec2 down, Vec2 up) {
    Touches::Down(down);
    Touches::Up(up);
    RunFrames();
  }

  // The centre of the screen, where a widget without a position of its own lies.
  const Vec2 middle{270, 960 / 2};
};

TEST_F(CanvasTest, TheReferenceSizeFitsOnEveryScreenAndAnchorsFollow) {
  LoadObjects(ScreenCanvas("Hud", Widget("Corner", R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                                     "anchoredPosition": [-20, -20])")));
  // The scale is the smaller of width / 540 and height / 960. For 270 by 630 these are 0.5 and
  // about 0.66, so 0.5 wins and nothing is cut off at the sides.
  for (const auto& [size, scale] : {std::pair(Vec2(540, 960), 1.0f), {{270, 630}, 0.5f}, {{1280, 720}, 0.75f}}) {
    Screen::Current().width = size.x;
    Screen::Current().height = size.y;
    RunFrames();
    EXPECT_FLOAT_EQ(ComponentOn<Canvas>("Hud").ScaleFactor(), scale);
    // The corner's centre is its margin of 20 plus half its size of 100 away from the screen's
    // corner, all scaled: at 0.5 that is 35 pixels.
    EXPECT_THAT(RectOf("Corner").ScreenCenter(), IsNear(size - 70 * scale));
  }
}

TEST_F(CanvasTest, ARectangleAndItsObjectMoveEachOther) {
  LoadObjects(ScreenCanvas("Hud", Widget("Panel", R"("sizeDelta": [200, 100])", "",
                                         Widget("Strip", R"("anchorMin": [0, 0], "anchorMax": [1, 0],
                                                            "pivot": [0, 0], "sizeDelta": [-20, 10])"))));
  RectTransform& strip = RectOf("Strip");
  strip.SetAnchoredPosition({5, 0});
  // The anchor is the panel's lower left corner at (-100, -50), and the anchored position (5, 0)
  // is added to it.
  EXPECT_EQ(strip.Object().LocalPosition(), Vec3(-95, -50, 0));
  // The right edge lies 5 - 20 = -15 from the right anchor, as the strip is 20 narrower than the
  // panel and shifted by 5.
  EXPECT_EQ(strip.OffsetMax(), Vec2(-15, 10));

  // Moving the object must rewrite the anchored position to (10, 10). Widening the panel then
  // moves its left edge to -200, so the strip lands at -190 and keeps its depth of 3.
  strip.Object().SetLocalPosition({-90, -40, 3});
  RectOf("Panel").SetSizeWithCurrentAnchors(Axis::Horizontal, 400);
  EXPECT_EQ(strip.AnchoredPosition(), Vec2(10, 10));
  EXPECT_EQ(strip.Object().LocalPosition(), Vec3(-190, -40, 3));
  EXPECT_EQ(strip.Size(), Vec2(380, 10));

  strip.SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
  // The anchors span the panel's 400, so a width of 100 is stored as 100 - 400 = -300.
  EXPECT_EQ(strip.SizeDelta().x, -300);
}

TEST_F(CanvasTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
  LoadObjects(ScreenCanvas("Hud", Widget("Ok", "", R"({"type": "Image"}, {"type": "Button"})")));
  int clicks = 0;
  ComponentOn<Button>("Ok").OnClick.Add(&Object("Ok"), [&] { ++clicks; });

  Touches::Down(middle);
  RunFrames();
  EXPECT_LT(Object("Ok").LocalScale().x, 1);
  // An offset of 49 is just inside the button's half size of 50, so a finger may slide and still
  // click.
  Touches::Up(middle + 49.0f);
  RunFrames();
  EXPECT_EQ(Object("Ok").LocalScale().x, 1);
  EXPECT_EQ(clicks, 1);

  // None of these may click: released outside, pressed outside, cancelled before release, and
  // tapped while the group is not interactable.
  Tap(middle, {10, 10});
  Tap({10, 10}, middle);
  Touches::Down(middle);
  Touches::CancelAll();
  Touches::Up(middle);
  RunFrames();
  ComponentOn<CanvasGroup>("Hud").interactable = false;
  Tap(middle, middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, AToggleFlipsAndTells) {
  LoadObjects(ScreenCanvas(
      "Hud", Widget("Switch", "", R"({"type": "Image"}, {"type": "Toggle", "checkmark": "Tick"})", Widget("Tick"))));
  std::vector<bool> values;
  // The first tap reports true, so the toggle starts off. The tick's active state has to follow
  // the value each time.
  ComponentOn<Toggle>("Switch").OnValueChanged.Add(&Object("Hud"), [&](bool on) { values.push_back(on); });
  Tap(middle, middle);
  EXPECT_TRUE(Object("Tick").IsActive());
  Tap(middle, middle);
  EXPECT_EQ(values, std::vector({true, false}));
  EXPECT_FALSE(Object("Tick").IsActive());
}

TEST_F(CanvasTest, AHandlerKeepsOneFingerUntilItIsLiftedOrCovered) {
  LoadObjects(ScreenCanvas("Above", Widget("Dim", kStretched, R"({"type": "Image"})"), 1) + "," +
              ScreenCanvas("Below", Widget("Pad", "", R"({"type": "Image"})")));
  Pad& pad = Object("Pad").AddComponent<Pad>();
  CanvasGroup& above = ComponentOn<CanvasGroup>("Above");
  // The stretched image of the other canvas lies on top and takes the tap, although it has no
  // handler.
  Tap(middle, middle);
  EXPECT_EQ(pad.heard, "");

  above.SetTouchable(false);
  Touches::Down(middle);
  // A second finger lands on the pad while the first holds it. Neither its press nor its release
  // may reach the handler, while the first finger keeps dragging even outside the pad.
  Touches::Down(middle + 1.0f, 1);
  Touches::Move({500, 0});
  Touches::Up(middle, 1);
  RunFrames();
  EXPECT_EQ(pad.heard, "down 270 drag 500 ");

  // Covering the pad ends the touch at the last place it heard of, 500. The move to 400 comes too
  // late to be reported.
  above.SetTouchable(true);
  Touches::Move({400, 0});
  RunFrames();
  EXPECT_EQ(pad.heard, "down 270 drag 500 up 500 ");
}

TEST_F(CanvasTest, ACanvasBeforeACameraTakesTouchesWhereverTheCameraIs) {
  LoadObjects(R"({"name": "Eye", "position": [3, 9, -4], "rotation": [50, 20, 0], "components": [{"type": "Camera"}]},
                 {"name": "Hud", "components": [{"type": "RectTransform"},
                    {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "/Eye"}],
                  "children": [)" +
              Widget("Pad", R"("anchoredPosition": [100, 200])", R"({"type": "Image"})") + "]}");
  // The canvas hangs in front of the camera, so the camera's own position and turn must cancel out
  // and leave the plain offset from the middle.
  EXPECT_THAT(RectOf("Pad").ScreenCenter(&ComponentOn<Camera>("Eye")), IsNear(middle + Vec2(100, 200), 0.1f));
  // The pad's centre is at an offset of (100, 200): 145 is 45 to its right and hits, 155 is 55 to
  // its right and misses.
  EXPECT_NE(Touches::GraphicAt(middle + Vec2(145, 245)), nullptr);
  EXPECT_EQ(Touches::GraphicAt(middle + Vec2(155, 245)), nullptr);
}

TEST_F(CanvasTest, ASliderKeepsItsFillWithinTheBar) {
  LoadObjects(ScreenCanvas("Hud", Widget("Bar", "", R"({"type": "Slider", "maxValue": 8, "fillRect": "Fill"})",
                                         Widget("Fill", kStretched))));
  // The fill is value / 8 of the bar's 100, so 2 gives 25. Values beyond the range are clamped,
  // and one that is not a number counts as empty.
  for (const auto& [value, width] : {std::pair(2.0f, 25), {9, 100}, {-1, 0}, {std::nanf(""), 0}}) {
    ComponentOn<Slider>("Bar").SetValue(value);
    EXPECT_EQ(RectOf("Fill").Size().x, width) << value;
  }
}

TEST_F(CanvasTest, TextThatShrinksOrWrapsStaysInItsRectangle) {
  LoadObjects(ScreenCanvas("Hud", Widget("Label", R"("sizeDelta": [150, 60])",
                                         R"({"type": "Text", "text": "Carry the boards to the café counter"})")));
  Text& text = ComponentOn<Text>("Label");
  Text::Layout layout;
  // Refills the shared layout, so what is read from it afterwards belongs to the latest fit. The
  // factor just under 1 draws points towards the origin, so that one lying on the edge does not
  // fail by rounding.
  const auto fits = [&](TextFit fit) {
    text.fit = fit;
    text.Arrange(layout);
    return std::ranges::all_of(layout.glyphs,
                               [&](auto glyph) { return RectOf("Label").LocalRect().Contains(glyph.pen * 0.999f); });
  };
  EXPECT_FALSE(fits(TextFit::Overflow));
  // Seven words hold 30 letters. Spaces get no glyph, and é is one glyph although it takes two
  // bytes.
  EXPECT_EQ(layout.glyphs.size(), 30u);
  EXPECT_TRUE(fits(TextFit::Shrink));
  // Must be saved before the next call overwrites the layout. Several lines leave room for much
  // larger letters than one shrunken line.
  const float shrunk = layout.fontSize;
  EXPECT_TRUE(fits(TextFit::Wrap));
  EXPECT_GT(layout.fontSize, shrunk * 1.5f);
}

TEST_F(CanvasTest, ARowStaysCentredAsItsTextAndChildrenChange) {
  LoadObjects(ScreenCanvas("Hud", Widget("Row", "", R"({"type": "HorizontalLayoutGroup", "spacing": 10})",
                                         Widget("Icon") + "," + Widget("Price", "", R"({"type": "Text"})"))));
  ComponentOn<Text>("Price").SetNumber(12500);
  RunFrames();
  const float width = ComponentOn<Text>("Price").PreferredWidth();
  // The row is 100 + 10 + width wide and centred on 0, so the icon's centre is at -(110 + width) /
  // 2 + 50. The price's centre comes to 55 whatever its width.
  EXPECT_NEAR(Object("Icon").LocalPosition().x, -(width + 10) / 2, 1e-3f);
  EXPECT_NEAR(Object("Price").LocalPosition().x, 55, 1e-3f);

  // An inactive child gives up both its place and the spacing, which leaves the price alone in the
  // centre.
  Object("Icon").SetActive(false);
  RunFrames();
  EXPECT_NEAR(Object("Price").LocalPosition().x, 0, 1e-3f);
}

TEST_F(CanvasTest, AGraphicWithoutARectangleOrItsPictureIsRefused) {
  EXPECT_THROW(LoadObjects(R"({"name": "Bare", "components": [{"type": "Image"}]})"), ContentError);
  EXPECT_THROW(LoadObjects(Widget("Icon", "", R"({"type": "Image", "sprite": "icons/none"})")), ContentError);
}

}  // namespace
}  // namespace platform
