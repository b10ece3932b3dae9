/*
 * Draws small scenes with the real renderer into an offscreen window and judges them by single
 * pixels read back. Each test loads objects as JSON, draws, and compares colours at points whose
 * answer follows from the sizes in that JSON. Screen canvases are probed in pixels from the middle
 * of the picture, world canvases through the main camera's projection. The picture is a copy, so
 * after a change a test must draw through the fixture again before it looks.
 */
#include <fmt/format.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/text.h"
#include "platform/devices/canvas_painter.h"
#include "platform/devices/renderer.h"
#include "platform/devices/window.h"
#include "tests/support/canvas_content.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Takes its graphic's shape out of the one mask above it.
struct Hole : Component, IMaterialModifier {
  CanvasMaterial GetModifiedMaterial(const CanvasMaterial&) override {
    // Passes where the stencil holds 1, inside exactly one mask, and inverts it there, so that
    // what the mask would let through afterwards fails at those pixels.
    return {1, StencilOperation::Invert, StencilComparison::Equal, false, 1};
  }
};

class CanvasPainterTest : public EngineTest {
 protected:
  CanvasPainterTest() {
    CopyFont(content);
    content.Write("flag.svg", R"(<svg viewBox="0 0 2 2"><rect width="2" height="1" fill="#f00"/>
                                 <rect y="1" width="2" height="1" fill="#00f"/></svg>)");
  }

  // Refreshes the copy that Pixel reads; renderer.Draw() alone leaves the old one in place.
  DrawCounts Draw() {
    const DrawCounts counts = renderer.Draw();
    picture = renderer.ReadPixels();
    return counts;
  }

  // From the middle of the screen.
  Rgba8 Pixel(int x, int y) const { return picture.At(picture.width / 2 + x, picture.height / 2 + y); }

  // The result ends in a comma, so calls can be strung together, but one more object must follow
  // the last to keep the JSON valid.
  static std::string WorldCanvas(Vec3 at, bool onTop) {
    return fmt::format(R"({{"name": "Label", "position": [{}, {}, {}], "scale": [0.01, 0.01, 0.01], "components": [
                            {{"type": "RectTransform"}}, {{"type": "Image", "sprite": "flag"}},
                            {{"type": "Canvas", "renderMode": "WorldSpace", "drawnOnTop": {}}}], "children": [{}]}},)",
                       at.x, at.y, at.z, onTop, Widget("Price", "", R"({"type": "Text", "text": "1"})"));
  }

  Window window{{.offscreen = true}};
  Renderer renderer;
  Bitmap picture;
};

TEST_F(CanvasPainterTest, AMaskConfinesItsChildrenAndAHoleShowsWhatIsBeneath) {
  const std::string masked = Widget("Hole", "", R"({"type": "Image", "cornerRadius": 50})") + "," +
                             Widget("Shade", R"("sizeDelta": [500, 500])", R"({"type": "Image", "color": "#0000ff"})");
  LoadObjects(
      ScreenCanvas("Above",
                   Widget("Frame", R"("sizeDelta": [300, 300])", R"({"type": "Image"}, {"type": "Mask"})", masked), 1) +
      "," + ScreenCanvas("Below", Widget("Ground", kStretched, R"({"type": "Image", "color": "#ff0000"})")));
  Object("Hole").AddComponent<Hole>();
  Draw();
  EXPECT_EQ(Pixel(0, 0), kRed);
  EXPECT_EQ(Pixel(45, 0), kRed);
  // This point lies 63.6 from the centre, outside the hole's radius of 50, while (45, 0) lies
  // inside it.
  EXPECT_EQ(Pixel(45, 45), kBlue);
  // Shade reaches 250 to each side but Frame only 150, so the mask has cut it off here.
  EXPECT_EQ(Pixel(200, 0), kRed);

  ComponentOn<Mask>("Frame").SetEnabled(false);
  Draw();
  EXPECT_EQ(Pixel(0, 0), kBlue);
  EXPECT_EQ(Pixel(200, 0), kBlue);
}

TEST_F(CanvasPainterTest, ARingFillsClockwiseFromTheTopWithASoftEdge) {
  LoadObjects(ScreenCanvas(
      "Hud", Widget("Ring", "", R"({"type": "Image", "cornerRadius": 50, "ringWidth": 20, "fillMethod": "Radial"})")));
  const glm::ivec2 clockwise[] = {{28, 28}, {28, -28}, {-28, -28}, {-28, 28}};
  for (int quarters = 0; quarters <= 4; ++quarters) {
    // Each step stops just short of a whole quarter. The points stand at 0.125, 0.375, 0.625 and
    // 0.875 of the turn, so 0.48 has passed two of them and not the third.
    ComponentOn<Image>("Ring").fillAmount = quarters * 0.24f;
    Draw();
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Pixel(clockwise[i].x, clockwise[i].y), i < quarters ? kWhite : kBlack) << quarters;
  }
  EXPECT_EQ(Pixel(10, 10), kBlack);
  // At 49.5 from the centre this is half a unit inside the edge, where white and black blend.
  EXPECT_THAT(Pixel(35, 35).r, testing::AllOf(testing::Gt(20), testing::Lt(235)));
}

TEST_F(CanvasPainterTest, SpritesAndGlyphsStandUprightAndSurviveAFullAtlas) {
  LoadObjects(
      ScreenCanvas("Hud", Widget("Flag", R"("anchoredPosition": [0, 300])", R"({"type": "Image", "sprite": "flag"})") +
                              "," + Widget("Letter", "", R"({"type": "Text", "text": "L", "fontSize": 200})")));
  // Forty sizes, from 340 down to 106, get a frame each to fill the atlas; the flag and the letter
  // must both still come out right after them.
  for (float side = 340; side > 100; side -= 6) {
    ComponentOn<RectTransform>("Flag").SetSizeDelta(Vec2(side));
    renderer.Draw();
  }
  Draw();
  EXPECT_EQ(Pixel(0, 330), kRed);
  EXPECT_EQ(Pixel(0, 270), kBlue);
  // The foot of the L reaches right at the bottom and leaves the top right empty; upside down, the
  // two results would swap.
  EXPECT_EQ(Pixel(20, -60), kWhite);
  EXPECT_EQ(Pixel(20, 60), kBlack);
}

TEST_F(CanvasPainterTest, TheCanvasesOfTheWorldAreCulledAndShareTwoCalls) {
  std::string labels;
  for (int i = 0; i < 30; ++i) labels += WorldCanvas({0, 0, 10 + i}, i % 2);
  LoadObjects(labels + R"({"name": "Eye", "components": [{"type": "Camera"}]})");
  const DrawCounts inView = Draw();
  // Thirty labels, each with an image and a text, come down to one call for those drawn on top and
  // one for the rest.
  EXPECT_EQ(inView.drawCalls, 2);
  EXPECT_EQ(Pixel(40, 40), kRed);

  // One label is far to the side and the other behind the camera, so neither may add a triangle.
  LoadObjects(WorldCanvas({30, 0, 10}, false) + WorldCanvas({0, 0, -10}, true) + R"({"name": "End"})");
  EXPECT_EQ(Draw().triangles, inView.triangles);
}

// The camera looks down on red labels on the ground and on a figure that is seen through. The left half of the view
// lies under a slab.
class SeenThroughTest : public CanvasPainterTest {
 protected:
  SeenThroughTest() {
    LoadObjects(R"({"name": "Eye", "position": [0, 10, 0], "rotation": [90, 0, 0],
                    "components": [{"type": "Camera", "background": "#000000"}]},
                   {"name": "Slab", "position": [-2, 2, 0], "components": [{"type": "MeshRenderer", "tint": "#ffffff",
                    "material": {"lit": false}, "model": {"shapes": [{"type": "Box", "size": [4, 0.01, 8]}]}}]})");
  }

  // At a scale of 0.01 a side of 200 gives a label 2 units across, from -1 to 1. `canvas` must
  // hold at least one field, since a comma stands before it.
  void AddLabel(float height, float side, const std::string& canvas) {
    LoadObjects(fmt::format(R"({{"name": "Label", "position": [0, {}, 0], "rotation": [90, 0, 0],
      "scale": [0.01, 0.01, 0.01], "components": [{{"type": "RectTransform", "sizeDelta": [{}, {}]}},
      {{"type": "Image", "color": "#ff0000"}}, {{"type": "Canvas", "renderMode": "WorldSpace", {}}}]}})",
                            height, side, side, canvas));
  }

  Rgba8 PixelAt(Vec3 world) const {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
    return picture.At(point.x, point.y);
  }
  static auto IsAbout(float red, float green, float blue) {
    const auto near = [](float channel) {
      return testing::AllOf(testing::Ge(channel * 255 - 2), testing::Le(channel * 255 + 2));
    };
    return testing::AllOf(testing::Field(&Rgba8::r, near(red)), testing::Field(&Rgba8::g, near(green)),
                          testing::Field(&Rgba8::b, near(blue)));
  }
};

TEST_F(SeenThroughTest, ALabelShowsFadedWhereTheWorldHidesIt) {
  AddLabel(0, 200, R"("seenThrough": 0.5)");
  Draw();
  EXPECT_EQ(PixelAt({0.5f, 0, 0}), kRed);
  // Half of the label's red over the white slab keeps red at 1 and takes green and blue to 0.5.
  EXPECT_THAT(PixelAt({-0.5f, 0, 0}), IsAbout(1, 0.5f, 0.5f));

  ComponentOn<Canvas>("Label").seenThrough = 0;
  Draw();
  EXPECT_EQ(PixelAt({-0.5f, 0, 0}), kWhite);
}

TEST_F(SeenThroughTest, WhatIsDrawnOnTopLetsAFigureShowThroughAndNoLabelCoversIt) {
  LoadObjects(R"({"name": "Figure", "position": [0, 0.5, 0], "components": [{"type": "MeshRenderer", "tint": "#0000ff",
    "seenThrough": "#0000ff", "material": {"lit": false}, "model": {"shapes": [{"type": "Box", "size": [2, 0.01, 2]}]}}]})");
  AddLabel(1, 400, R"("drawnOnTop": true)");
  Draw();
  constexpr float kOver = CanvasPainter::kOverSeenThrough;
  // The figure ends 1 unit from the middle and the label 2, so only the label is here.
  EXPECT_EQ(PixelAt({1.5f, 0, 0}), kRed);
  EXPECT_THAT(PixelAt({0.5f, 0, 0}), IsAbout(kOver, 0, 1 - kOver)) << "where the figure is seen";
  EXPECT_THAT(PixelAt({-0.5f, 0, 0}), IsAbout(kOver, 0, 1 - kOver)) << "where its shape is";

  Object("Label").SetActive(false);
  AddLabel(0, 400, R"("seenThrough": 1)");
  Draw();
  // The figure is nearer than this label, which at full strength must still not be painted over
  // it.
  EXPECT_EQ(PixelAt({0.5f, 0, 0}), kBlue);
  EXPECT_EQ(PixelAt({-0.5f, 0, 0}), kBlue);
  EXPECT_EQ(PixelAt({-1.5f, 0, 0}), kRed);
}

}  // namespace
}  // namespace platform
