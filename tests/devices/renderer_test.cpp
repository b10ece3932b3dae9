/*
 * Renders tiny worlds and compares the colour at chosen world points, or the counts of calls and
 * triangles. Points are given in world units and projected by the main camera, so a thing above
 * the ground covers ground points further out than itself: from a height of 10, ground at x = 1.5
 * is seen through x = 1.2 at height 2.
 */
#include "platform/devices/renderer.h"

#include <fmt/core.h>

#include "platform/devices/window.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

// The camera looks straight down on a black world, and sees about 11 units across.
class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    window.DescribeToScreen();
    LoadObjects(R"({"name": "Eye", "position": [0, 10, 0], "rotation": [90, 0, 0],
                    "components": [{"type": "Camera", "fieldOfView": 90, "background": "#000000"}]})");
  }

  // An unlit box, 2 units across unless `fields` scale it.
  void AddTile(const std::string& fields, const std::string& color, const std::string& material = "") {
    LoadObjects(fmt::format(R"({{"name": "Tile", {}, "components": [{{"type": "MeshRenderer", "tint": "{}",
      "material": {{{} "lit": false}}, "model": {{"shapes": [{{"type": "Box", "size": [2, 0.01, 2]}}]}}}}]}})",
                            fields, color, material));
  }

  // Draws anew on each call, so a change made just before it is already in the answer.
  Vec3 ColorAt(Vec3 world) {
    renderer.Draw();
    const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
    const Rgba8 pixel = renderer.ReadPixels().At(point.x, point.y);
    return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
  }
  static auto Is(float red, float green, float blue) { return IsNear(Vec3(red, green, blue), 0.02f); }

  Window window{{.size{90, 160}, .offscreen = true}};
  Renderer renderer;
};

TEST_F(RendererTest, ThingsAppearWhereTheCameraSaysAndTheNearerHidesTheFarther) {
  // The negative scale mirrors the box, which turns its faces' winding round; it must be drawn all
  // the same. It is also loaded before the green tile, so order of loading cannot be what puts it
  // in front.
  AddTile(R"("position": [2, 1, 4], "scale": [-1, 1, 1])", "#ff0000");
  AddTile(R"("position": [2, 0, 4], "scale": [2, 1, 2])", "#00ff00");
  EXPECT_THAT(ColorAt({2, 1, 4}), Is(1, 0, 0));
  EXPECT_THAT(ColorAt({0.4f, 0, 2.4f}), Is(0, 1, 0));
  EXPECT_THAT(ColorAt({-2, 0, 4}), Is(0, 0, 0));
}

TEST_F(RendererTest, OnlyWhatIsSeenIsSentAndInOneCall) {
  for (int i = 0; i < 5; ++i) AddTile(R"("position": [0, 0, 0])", "#ffffff");
  // This tile is far to the side, the next one is behind the camera, and the last is in view but
  // inactive.
  AddTile(R"("position": [40, 0, 0])", "#ffffff");
  AddTile(R"("position": [0, 20, 0])", "#ffffff");
  AddTile(R"("active": false)", "#ffffff");
  const DrawCounts counts = renderer.Draw();
  EXPECT_EQ(counts.drawCalls, 1);
  // Five tiles in view, at two triangles each.
  EXPECT_EQ(counts.triangles, 10);
}

TEST_F(RendererTest, GroundThatReachesBehindTheCameraIsStillDrawn) {
  AddTile(R"("scale": [100, 1, 100])", "#0000ff");
  // The tile reaches 100 units every way, so part of it lies behind the tilted camera and has to
  // be clipped, not dropped with the whole tile.
  Object("Eye").SetRotation(FromEuler({30, 0, 0}));
  EXPECT_THAT(ColorAt({0, 0, 15}), Is(0, 0, 1));
}

TEST_F(RendererTest, TransparentThingsBlendFromFarToNear) {
  AddTile(R"("position": [0, 2, 0])", "#ff000080", R"("transparent": true,)");
  AddTile(R"("position": [0, 1, 0])", "#00ff0080", R"("transparent": true,)");
  // Green over black gives 0.5, then red over that gives 0.5 red and halves the green to 0.25. The
  // nearer tile is loaded first, so blending in order of loading would swap the two.
  EXPECT_THAT(ColorAt({0, 0, 0}), Is(0.5f, 0.25f, 0));
}

TEST_F(RendererTest, ATextureMovesWithItsOffset) {
  content.Write("half.svg", R"(<svg width="8" height="8"><rect width="4" height="8" fill="#ff0000"/></svg>)");
  AddTile(R"("scale": [4, 1, 4])", "#0000ff", R"("textures": [{"name": "_MainTex", "image": "half"}],)");
  EXPECT_THAT(ColorAt({1, 0, 0}), Is(1, 0, 0));
  ComponentOn<MeshRenderer>("Tile").material->SetTextureOffset(Material::PropertyToID("_MainTex"), {0.5f, 0});
  // Half the image's width brings its empty half to the same point, where the tint shows.
  EXPECT_THAT(ColorAt({1, 0, 0}), Is(0, 0, 1));
}

TEST_F(RendererTest, CastShadowsFallAwayFromTheSunAndDarkenOnce) {
  AddTile(R"("scale": [9, 1, 9])", "#ffffff");
  LoadObjects(
      R"({"name": "Sun", "rotation": [45, 90, 0], "components": [{"type": "Light", "shadowColor": "#00000080"}]},
    {"name": "Cloud", "position": [-1, 3, 0], "components": [{"type": "MeshRenderer", "castsShadow": true,
     "model": {"shapes": [{"type": "Box"}, {"type": "Sphere"}]}}]})");
  // The light falls at 45 degrees towards positive x, so from a height of 3 the shadow lands 3
  // units along, at -1 + 3 = 2. The box and the sphere both shade this point, and darkening twice
  // would give 0.25.
  EXPECT_THAT(ColorAt({2, 0, 0}), Is(0.5f, 0.5f, 0.5f));
  EXPECT_THAT(ColorAt({-4, 0, 0}), Is(1, 1, 1));
}

TEST_F(RendererTest, WhatIsSeenThroughShowsOnceAndFadedWhereSomethingNearerHidesIt) {
  AddTile(R"("position": [2, 2, 0])", "#00ff00");
  LoadObjects(R"({"name": "Figure", "position": [1, 0, 0], "components": [{"type": "MeshRenderer", "tint": "#ff0000",
    "seenThrough": "#ffffff80", "material": {"lit": false}, "model": {"shapes": [
      {"type": "Box", "size": [2, 0.01, 2]}, {"type": "Box", "size": [2, 0.01, 2], "position": [0, 0.5, 0]}]}}]})");
  EXPECT_THAT(ColorAt({0.5f, 0, 0}), Is(1, 0, 0));
  // Half red over green. Blending both boxes of the figure would give 0.75 red and 0.25 green.
  EXPECT_THAT(ColorAt({1.5f, 0, 0}), Is(0.5f, 0.5f, 0)) << "with two of its faces hidden there";
  EXPECT_THAT(ColorAt({2.5f, 0, 0}), Is(0, 1, 0));
}

// As the player's figure shows through an arrow over it.
TEST_F(RendererTest, WhatIsSeenThroughFadedShowsThroughWhatIsSeenThroughWhole) {
  LoadObjects(R"({"name": "Arrow", "position": [2, 2, 0], "components": [{"type": "MeshRenderer", "tint": "#0000ff",
    "seenThrough": "#ffffffff", "material": {"lit": false}, "model": {"shapes": [{"type": "Box", "size": [2, 0.01, 2]}]}}]},
    {"name": "Figure", "position": [1, 0, 0], "components": [{"type": "MeshRenderer", "tint": "#ff0000",
    "seenThrough": "#ffffff80", "material": {"lit": false}, "model": {"shapes": [
      {"type": "Box", "size": [2, 0.01, 2]}, {"type": "Box", "size": [2, 0.01, 2], "position": [0, 0.5, 0]}]}}]})");
  EXPECT_THAT(ColorAt({0.5f, 0, 0}), Is(1, 0, 0));
  // The arrow's own shape, though whole, must not wipe out the figure's: half red over blue.
  EXPECT_THAT(ColorAt({1.5f, 0, 0}), Is(0.5f, 0, 0.5f)) << "once, with two of its faces under the arrow there";
  EXPECT_THAT(ColorAt({2.5f, 0, 0}), Is(0, 0, 1));
}

TEST_F(RendererTest, DrawsLinesParticlesAndBlobShadows) {
  AddTile(R"("scale": [9, 1, 9])", "#ffffff");
  LoadObjects(R"(
    {"name": "Rope", "components": [{"type": "LineRenderer", "positions": [[-3, 1, 5], [3, 1, 5]], "width": 1, "color": "#ff0000"}]},
    {"name": "Spark", "position": [0, 1, 0], "components": [{"type": "ParticleSystem", "playOnEnable": true,
      "bursts": [{"count": 1}], "size": [1, 1], "colors": ["#00ff00"], "model": {"shapes": [{"type": "Box"}]}}]},
    {"name": "Bird", "position": [0, 4, -5], "components": [{"type": "BlobShadow", "size": [3, 3]}]})");
  EXPECT_THAT(ColorAt({2, 1, 5}), Is(1, 0, 0));
  EXPECT_THAT(ColorAt({0, 1, 0}), Is(0, 1, 0));
  // Bird has no model, so what darkens the white ground below it can only be its shadow.
  EXPECT_LT(ColorAt({0, 0, -5}).g, 0.9f);
}

}  // namespace
}  // namespace platform
