/*
 * Checks meshes by their volume and area, the camera by projecting points there and back, and
 * particle systems by counting what is alive. MeshOf parses a single shape into a mesh, which
 * VolumeOf then measures. LoadParticles builds a parent and a child with the same settings, so
 * that a test can see whether a call on the parent reaches the child.
 */
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

class GraphicsTest : public EngineTest {
 protected:
  // Returns the mesh by value, because the model it comes from is a temporary that ends with this
  // statement.
  static Mesh MeshOf(const std::string& shape) {
    return Document::Parse(R"({"shapes": [)" + shape + "]}", "model").Root().As<Model>().GetMesh();
  }

  ParticleSystem& LoadParticles(const std::string& fields) {
    const std::string components = R"("components": [{"type": "ParticleSystem", )" + fields + "}]";
    LoadObjects(R"({"name": "Effect", )" + components + R"(, "children": [{"name": "Child", )" + components + "}]}");
    return ComponentOn<ParticleSystem>("Effect");
  }
};

// Right only for a mesh that is closed and faces outward everywhere.
float VolumeOf(const Mesh& mesh) {
  // The shift cancels out for a closed mesh. For one with a hole it changes the sum, even where
  // the missing face would lie in a plane through the origin and count as 0.
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(1, 2, 3); };
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The signed volume of the tetrahedron between the origin and one triangle. Triangles facing
    // the other way subtract, so a box turned inside out gives -6 instead of 6.
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

TEST_F(GraphicsTest, ShapesAreClosedAndFaceOutward) {
  // A box of size 2 rounded by 1 is a sphere, and one tapered to a point is a pyramid: 1 * 3 * 1 /
  // 3 = 1. The capsule's height includes its caps, so pi + 4 * pi / 3 remains. In the group, each
  // half has a volume of 2, and the negative scale must not leave the faces inside out.
  const std::pair<std::string, float> cases[] = {
      {R"({"type": "Box", "size": [1, 2, 3]})", 6},
      {R"({"type": "Box", "size": [2, 2, 2], "radius": 1, "segments": 16})", 4 * kPi / 3},
      {R"({"type": "Box", "size": [1, 3, 1], "taper": [0, 0]})", 1},
      {R"({"type": "Sphere", "radius": 1, "segments": 64, "rings": 32})", 4 * kPi / 3},
      {R"({"type": "Cylinder", "radius": 1, "topRadius": 0, "height": 3, "segments": 64})", kPi},
      {R"({"type": "Capsule", "radius": 1, "height": 3, "segments": 64, "rings": 32})", 7 * kPi / 3},
      {R"({"type": "Torus", "radius": 2, "tubeRadius": 0.5, "segments": 64, "rings": 64})", kPi * kPi},
      {R"({"type": "Extrusion", "outline": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "height": 2})", 6},
      {R"({"type": "Group", "mirror": true, "scale": [1, -2, 1], "shapes": [{"type": "Box", "position": [3, 0, 0]}]})",
       4},
  };
  // The one percent allows for flat facets, which enclose a little less than the round shape.
  for (const auto& [shape, volume] : cases) EXPECT_NEAR(VolumeOf(MeshOf(shape)), volume, volume / 100) << shape;
}

TEST_F(GraphicsTest, AConcaveOutlineIsCoveredWithoutSpilling) {
  const Mesh comb = MeshOf(R"({"type": "Extrusion", "height": 0,
    "outline": [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]})");
  float area = 0;
  for (size_t i = 0; i < comb.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return comb.vertices[comb.indices[i + n]].position; };
    // Areas are added without a sign, so triangles that overlap or cross the notch make the sum
    // too large. The comb covers 3 * 3 minus a notch of 1 * 2, which is 7, and a second side would
    // double it.
    area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
  }
  EXPECT_FLOAT_EQ(area, 7);
}

TEST_F(GraphicsTest, RejectsShapesThatCannotBeBuilt) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"type": "Sphere", "segments": 1000000})", "segments"},
      {R"({"type": "Torus", "rings": 0})", "rings"},
      {R"({"type": "Extrusion", "outline": []})", "outline"},
      {R"({"type": "Polygons", "points": [[0, 0, 0]], "faces": [[0, 0, 1]]})", "faces"},
      {R"({"type": "Polygons", "points": [[0, 0, 0]], "columns": 2})", "columns"},
  };
  // The message has to name the field at fault, such as "faces" for an index of 1 when there is
  // just one point.
  for (const auto& [shape, field] : cases) {
    EXPECT_THAT([&] { MeshOf(shape); }, ThrowsMessage<ContentError>(HasSubstr(field)));
  }
}

TEST_F(GraphicsTest, WorldBoundsFollowThePose) {
  LoadObjects(R"({"name": "Plank", "position": [5, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2], "components": [
    {"type": "MeshRenderer", "model": {"shapes": [{"type": "Box", "size": [1, 2, 3], "position": [0, 0, 1]}]}}]})");
  const Bounds bounds = ComponentOn<MeshRenderer>("Plank").WorldBounds();
  // The turn by 90 degrees carries local z to world x, so the offset of 1, doubled by the scale,
  // puts the centre at 5 + 2. The doubled size (2, 4, 6) swaps x and z in the same way.
  EXPECT_THAT(bounds.center, IsNear(Vec3(7, 0, 0)));
  EXPECT_THAT(bounds.size, IsNear(Vec3(6, 4, 2)));
}

TEST_F(GraphicsTest, TheCameraProjectsBothWaysAndNeverShowsLessWidthThanTheReference) {
  LoadObjects(R"({"name": "Eye", "position": [0, 10, 0], "rotation": [90, 0, 0],
                  "components": [{"type": "Camera", "fieldOfView": 90}]})");
  const Camera& camera = *Camera::Main();
  // The camera looks straight down from a height of 10. At 90 degrees half the view is 10 high at
  // that depth, and 10 * 540 / 960 = 5.625 wide.
  const Vec3 topRight(5.625f, 0, 10);
  EXPECT_THAT(camera.WorldToViewportPoint(topRight), IsNear(Vec3(1, 1, 10)));
  EXPECT_THAT(camera.ScreenToWorldPoint({540, 960, 10}), IsNear(topRight));
  EXPECT_LT(camera.WorldToViewportPoint({0, 20, 0}).z, 0);

  // A taller screen keeps the width in view and shows more above and below. The wide one after it
  // shows more at the sides, so the same point moves inward.
  Screen::Current().height = 1260;
  EXPECT_NEAR(camera.WorldToViewportPoint(topRight).x, 1, 1e-4f);
  Screen::Current().width = 2240;
  EXPECT_LT(camera.WorldToViewportPoint(topRight).x, 1);
}

TEST_F(GraphicsTest, StoppedParticlesLiveOutAndLeaveTheGamesRandomStreamAlone) {
  ParticleSystem& effect = LoadParticles(R"("loop": true, "rate": 30, "lifetime": [1, 1], "spread": [0, 90])");
  const ParticleSystem& child = ComponentOn<ParticleSystem>("Child");
  // A copy, not a reference: it stays where the stream was before the effect drew its random
  // directions.
  RandomStream untouched = Random::Stream();
  effect.Play();
  RunFor(0.51f);
  effect.Stop();
  RunFor(0.3f);
  EXPECT_FALSE(child.IsPlaying());
  // 0.51 seconds at 30 a second make 15 particles. None is older than 0.81 at this point, so all
  // are within their lifetime of 1, and after another second none is.
  EXPECT_THAT(child.Particles(), SizeIs(15));
  RunFor(1);
  EXPECT_THAT(effect.Particles(), IsEmpty());
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(GraphicsTest, ABurstIsBoundedAndCanBePlayedAgain) {
  ParticleSystem& effect = LoadParticles(R"("duration": 0.1, "bursts": [{"count": 2000000000}], "maxParticles": 7)");
  // The second round shows that the burst is ready again after the first. The limit of 7 has to
  // apply before room is made for the two billion asked for.
  for (int run = 0; run < 2; ++run) {
    effect.Play();
    RunFor(0.2f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_THAT(effect.Particles(), SizeIs(7));
    effect.Clear();
    EXPECT_THAT(ComponentOn<ParticleSystem>("Child").Particles(), IsEmpty());
  }
}

TEST_F(GraphicsTest, ATrailComesOfWalkingButNotOfBeingMoved) {
  ParticleSystem& effect = LoadParticles(R"("playOnEnable": true, "loop": true, "rateOverDistance": 2)");
  // The first two steps are 1 long and leave 2 particles each. The jump of 48 would leave 96 but
  // counts as being moved, so 4 remain.
  for (const float z : {1.0f, 2.0f, 50.0f}) {
    effect.Object().SetPosition({0, 0, z});
    RunFrames();
  }
  EXPECT_THAT(effect.Particles(), SizeIs(4));
}

}  // namespace
}  // namespace platform
