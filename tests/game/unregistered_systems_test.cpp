// The systems that no group runs, on the prototypes that ship for them.
#include "game/presentation/guidance/tutorial_arrow_systems.h"
#include "game/presentation/notifications/systems.h"
#include "game/presentation/visuals/systems.h"
#include "tests/game/resort_test.h"

namespace sandbar {
namespace {

// The constructor starts the game, so each test begins on a running beach. The systems under test
// move on only when a test calls Run on its group, which makes every pass countable.
class UnregisteredSystemsTest : public ResortTest {
 protected:
  UnregisteredSystemsTest() { Start(); }

  static Entity TheCamera() { return All<CameraRef>().at(0); }
};

TEST_F(UnregisteredSystemsTest, ABubbleFollowsItsRequestThroughEveryKind) {
  // The despawning system is listed ahead of the spawning one, and the updates come after both, so
  // a single Run can retire the bubble of an old request and show a filled one for the new.
  const auto group =
      GroupOf<DespawnNotificationSystem, SpawnNotificationSystem, UpdateTextNotificationSystem,
              UpdateCounterNotificationSystem, UpdateEmojiNotificationSystem, UpdateNotificationTransformSystem>();
  const Entity player = ThePlayer();
  // Each call is one pass of the systems, followed by a walk along the packed link that they leave
  // on the player. Calling it twice therefore also runs the systems twice.
  const auto bubble = [&] {
    group->Run();
    return Linked(player, player.Get<RequestedNotification>().spawnedNotificationPackedEntity);
  };

  // A reference into the request component, so that the text can be changed in place without
  // making a new request. It must not be used once the component is removed.
  std::string& words = player.Add<RequestTextNotification>("Hello").notificationText;
  const Entity text = bubble();
  EXPECT_EQ(text.Get<TextNotification>().notificationText->GetText(), "Hello");
  words = "Goodbye";
  PutPlayerAt(PositionOf(player) + kRight);
  // A changed text must reach the bubble that is already up, not spawn another. The player has
  // moved one unit to the right meanwhile, so the checks below also show that the bubble follows,
  // 3 units above.
  EXPECT_EQ(bubble(), text);
  EXPECT_EQ(text.Get<TextNotification>().notificationText->GetText(), "Goodbye");
  EXPECT_THAT(PositionOf(text), IsNear(PositionOf(player) + kUp * 3.0f));
  EXPECT_THAT(TransformOf(text).Forward(), IsNear(TransformOf(TheCamera()).Forward()));

  player.Remove<RequestTextNotification>();
  const auto icon = Asset<Sprite>::Load("icons/star");
  int& count = player.Add<RequestCounterNotification>(icon, 4).counter;
  EXPECT_EQ(bubble().Get<CounterNotification>().counterIcon->sprite, icon);
  // The old bubble went back to its pool in the same pass that showed the counter. Its object
  // still exists and can be asked, but is inactive.
  EXPECT_FALSE(ObjectOf(text).IsActive());
  count = 12;
  EXPECT_EQ(bubble().Get<CounterNotification>().counterText->GetText(), "12");

  player.Remove<RequestCounterNotification>();
  // The second turn overwrites the request without removing it first, so the faces must swap on a
  // live request.
  for (const bool cry : {true, false}) {
    player.Set<RequestEmojiNotification>(cry);
    const EmojiNotification& faces = bubble().Get<EmojiNotification>();
    EXPECT_EQ(faces.cryEmoji->Object().IsActive(), cry);
    EXPECT_EQ(faces.angryEmoji->Object().IsActive(), !cry);
  }

  // Taken while the request still stands, because the link on the player is gone after the next
  // pass.
  const Entity emoji = bubble();
  player.Remove<RequestEmojiNotification>();
  group->Run();
  EXPECT_FALSE(player.Has<RequestedNotification>() || ObjectOf(emoji).IsActive());
}

TEST_F(UnregisteredSystemsTest, TutorialArrowsLeadToTheirTarget) {
  AddObjects(R"({"name": "Guide", "children": [{"name": "Way"}, {"name": "Here"}, {"name": "Goal"}], "components": [
    {"type": "KNEntity"}, {"type": "_TutorialMiniArrowTarget"}, {"type": "_TutorialArrowsController",
     "directionArrow": "Way", "pointArrow": "Here", "arrowsTarget": "Goal", "arrowsTargetYOffset": 2}]})");
  const auto group = GroupOf<CheckTutorialTargetVisibilitySystem, ControlDirectionTutorialArrowSystem,
                             ControlPointTutorialArrowSystem, ControlMiniPointTutorialArrowSystem>();
  const Entity guide = EntityOf("Guide");
  const SceneObject &way = Object("Guide/Way"), &here = Object("Guide/Here");
  const Vec3 player = PositionOf(ThePlayer());
  // The mini arrow is spawned and linked by hand, one unit up, so the check of its position below
  // shows that it was moved to the guide.
  SceneObject& mini = NotNull(The<IKNPoolsService>().Spawn(KNPrototypes::Tutorial__Mini_Point_Arrow, {kUp}));
  guide.Get<TutorialMiniArrowTarget>().spawnedMiniArrowPackedEntity = EntityOf(mini);

  // A goal 100 units away calls for the direction arrow, which stands at the player and faces the
  // goal.
  Object("Goal").SetPosition(player + kRight * 100.0f);
  group->Run();
  EXPECT_TRUE(way.IsActive() && !here.IsActive());
  EXPECT_THAT(way.Position(), IsNear(player));
  EXPECT_THAT(way.Forward(), IsNear(kRight));
  EXPECT_THAT(mini.Position(), IsNear(PositionOf(guide)));

  // A goal one unit away calls for the point arrow instead. It hangs over the goal by
  // arrowsTargetYOffset: 1 to the right and 2 up from the player.
  Object("Goal").SetPosition(player + kRight);
  group->Run();
  EXPECT_TRUE(here.IsActive() && !way.IsActive());
  EXPECT_THAT(here.Position(), IsNear(player + Vec3(1, 2, 0)));

  // With no target neither arrow may stay up, including the one that was shown a pass ago.
  guide.Get<TutorialArrowsController>().arrowsTarget = nullptr;
  group->Run();
  EXPECT_FALSE(here.IsActive() || way.IsActive());
}

TEST_F(UnregisteredSystemsTest, FootprintsAlternateOnTheGroundOneForEachStride) {
  // The walker's sphere is centred at height 0.5 and reaches down to 0.3, above a bank whose top
  // is at 0. The bank is 5 long about z = 0, so it ends at 2.5. Both stand at x = 200 to keep them
  // apart from the beach.
  AddObjects(R"({"name": "Walker", "position": [200, 1, 0], "components": [{"type": "KNEntity"},
      {"type": "SphereCollider", "center": [0, -0.5, 0], "radius": 0.2}, {"type": "_ColliderRef", "instance": "."},
      {"type": "_Footprints", "distance": 1, "height": 2, "leftFootprint": <KNPrototypes:Others/Left Footprint>,
       "rightFootprint": <KNPrototypes:Others/Right Footprint>}]},
    {"name": "Sandbank", "position": [200, -1, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 5]}]})");
  const auto group = GroupOf<FootprintsSystem>();
  // Quarter steps are exact in a float, so the walker lands exactly on 0, 1, 2, 3 and 4. The last
  // two are past the end of the bank and must leave no print.
  for (float z = 0; z < 5; z += 0.25f) {
    Object("Walker").SetPosition({200, 1, z});
    group->Run();
  }

  std::vector<Entity> prints = All<Spawned>();
  // The beach has spawned objects of its own; only those out by the walker are prints.
  std::erase_if(prints, [](Entity print) { return PositionOf(print).x < 100; });
  ASSERT_EQ(prints.size(), 3u) << "the ground ends at 2.5";
  // The feet go left, right, left. This reads the prints in the order in which All returns them,
  // so it counts on that being the order they were made in.
  for (int step = 0; step < 3; ++step) {
    EXPECT_THAT(PositionOf(prints[step]), IsNear(Vec3(200, 0, step), 0.02f));
    EXPECT_THAT(ObjectOf(prints[step]).Name(), testing::StartsWith(step % 2 ? "Right" : "Left"));
  }
}

}  // namespace
}  // namespace sandbar
