/*
 * Runs small visual components in the yard and checks what they leave on the scene: a rope's line,
 * a bubble's facing, a chosen look and a texture's offset. Each test describes its objects in
 * JSON, opens the yard with them, lets frames pass and reads the components back. Open itself
 * already runs half a second of play, which the tests have to allow for.
 */
#include <set>

#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "tests/game/yard_test.h"

namespace sandbar {
namespace {

using testing::ElementsAre;

using VisualsTest = YardTest;

// "." makes the rope's own object the start. The three points given are replaced by two in world
// space, and the boat moves after Open, so the end must be read again while the game runs.
TEST_F(VisualsTest, ARopeIsOneStraightLineBetweenItsEnds) {
  Open(Thing("Rope", {1, 2, 3}, R"({"type": "LineRenderer", "positions": [[0, 0, 0], [1, 1, 1], [2, 2, 2]]},
    {"type": "_LineRendererRef", "instance": "."}, {"type": "_Rope", "StartPosition": ".", "EndPosition": "/Boat"})") +
       R"(, {"name": "Boat"})");
  Object("Boat").SetPosition({7, 0, 9});
  RunFrames();
  EXPECT_THAT(ComponentOn<LineRenderer>("Rope").positions, ElementsAre(Vec3(1, 2, 3), Vec3(7, 0, 9)));
}

TEST_F(VisualsTest, ABubbleTurnsToTheViewOnlyWhileItIsShown) {
  Open(Thing("Guest", {5, 0, 0}, R"({"type": "_Bubble", "rotationObject": "Wish"})",
             R"({"name": "Wish", "active": false})"));
  EXPECT_THAT(Object("Wish").Forward(), IsNear(kForward));
  Object("Wish").SetActive(true);
  RunFrames();
  EXPECT_THAT(Object("Wish").Forward(), IsNear(Object("Camera").Forward()));
}

TEST_F(VisualsTest, AnObjectKeepsOneLookForEachOfItsLives) {
  const KNPrototype& trash = KNPrototypes::Trash__Trash_1;
  // Puts a prototype with three looks in place of the yard's trash. It has to be written before
  // Open, which starts the game.
  Write("yard/" + trash._Id(), Thing("Trash", {}, R"({"type": "_GraphicVariants", "graphicVariants": ["A", "B", "C"]})",
                                     R"({"name": "A"}, {"name": "B"}, {"name": "C"})"));
  Open("");
  std::set<std::string> seen;
  // If looks are picked evenly and independently, the chance that 30 lives miss one of the three
  // is about 3 × (2/3)^30, or 1 in 60,000.
  for (int life = 0; life < 30; ++life) {
    const Entity item = Spawn(trash);
    const auto nextLook = [&] {
      RunFrames();
      std::string shown;
      // Joins the names of all active looks, so two shown at once would give "AB" and fail the
      // comparison at the end.
      for (const auto& look : ObjectOf(item).Children()) shown += look->IsActive() ? look->Name() : "";
      return shown;
    };
    const std::string look = *seen.insert(nextLook()).first;
    EXPECT_EQ(nextLook(), look);
    The<IKNPoolsService>().Despawn(ObjectOf(item));
  }
  EXPECT_THAT(seen, ElementsAre("A", "B", "C"));
}

TEST_F(VisualsTest, ATextureScrollsAndWrapsWithItsSign) {
  Open(R"({"name": "Sea", "components": [
    {"type": "MeshRenderer", "material": {"textures": [{"name": "Foam", "image": "textures/foam"}]}},
    {"type": "MoveTextureOffsetView", "moveTexturesData": [{"name": "Foam", "moveSpeed": [0.6, -0.7]}]}]})");
  Vec2& offset = ComponentOn<MeshRenderer>("Sea").material->textures.at(0).offset;
  // Clears what the half second in Open has scrolled. Two seconds then give 1.2 and -1.4, which
  // wrap to 0.2 and -0.4, each keeping its sign.
  offset = {};
  RunFor(2);
  EXPECT_THAT(offset, IsNear(Vec2(0.2f, -0.4f)));
}

}  // namespace
}  // namespace sandbar
