/*
 * Plays one level through scenes, graphs, contacts, events, screens and tweens at once, and checks
 * that a reload leaves nothing behind. Two graphs do the driving: the one in "Flow" loads the
 * level and reloads it on an event, and the one inside the level opens the offer. The test counts
 * what is alive after the first load, then goes through three lives of the level and compares the
 * counts after each reload.
 */
#include "tests/framework/application_test.h"

#include "framework/ecs/components.h"
#include "framework/ecs/kn_entity_mapping_service.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/touches.h"
#include "platform/core/screen.h"
#include "platform/graph/fsm_owner.h"
#include "platform/tween/tween.h"
#include "tests/support/canvas_content.h"

namespace keelson {
namespace {

class WholeFrameworkTest : public ApplicationTest {
 protected:
  // A zone, a ball, a button, and a pop-up that the level's own graph opens on a click or an event.
  void WriteLevel() {
    const std::string show = R"({"type": "ShowScreenActionTask", "_screen": )" + Id("offer") + "}";
    const std::string button = Widget(
        "Open", "", R"({"type": "Image"}, {"type": "Button"}, {"type": "ButtonView", "button": )" + Id("open") + "}");
    const std::string popUp = R"({"type": "ScreenAnimationView", "_screen": )" + Id("offer") +
                              R"(, "showAnimations": [
      {"type": "ScaleTweenScreenAnimation", "rectTransform": "Card", "time": 0.5, "endValue": 2}]})";
    // The selector succeeds on the click or on the event, and only then does the sequence go on to
    // show the offer.
    content.Write("level.json", R"({"name": "Level", "objects": [
      {"name": "Zone", "components": [{"type": "KNEntity"}, {"type": "KNTriggerEventsProvider"},
        {"type": "BoxCollider", "isTrigger": true}, {"type": "_TagRef", "tags": [)" +
                                    Id("zone") + R"(]}]},
      {"name": "Ball", "position": [5, 0, 0], "components": [{"type": "KNEntity"}, {"type": "SphereCollider"}]},
      {"name": "Offers", "components": [{"type": "KNGraphRunnerView"}, {"type": "BehaviourTreeOwner", "root": {"sequence": [
        {"selector": [{"condition": {"type": "ButtonClickedScreenConditionTask", "Button": )" +
                                    Id("open") + R"(}},
                      {"condition": {"type": "EventReceivedConditionTask", "Event": )" +
                                    Id("offer") + R"(}}]},
        {"action": )" + show + "}]}}]}," +
                                    ScreenCanvas("Hud", button) + "," +
                                    ScreenCanvas("Offer", Widget("Card"), 1, popUp) + "]}");
  }

  // The machine passes from Load to Play when the loading action ends, and then moves between Play
  // and Reload. SetActive matters because the reload task names no scene. "Flow" lies outside the
  // level, so it survives the reload.
  Root& StartFlow() {
    return StartWith(R"({"name": "Flow", "components": [{"type": "KNGraphRunnerView"}, {"type": "FSMOwner", "states": [
      {"name": "Load", "actions": [{"type": "LoadSceneActionTask", "SetActive": true, "_scene": )" +
                     Id("level") + R"(}],
       "transitions": [{"to": "Play"}]},
      {"name": "Play", "transitions": [{"to": "Reload", "condition": {"type": "EventReceivedConditionTask", "Event": )" +
                     Id("reload") + R"(}}]},
      {"name": "Reload", "actions": [{"type": "ReloadSceneActionTask"}], "transitions": [{"to": "Play"}]}]}]})");
  }

  static Entity EntityOf(const std::string& name) {
    return KNEntityMappingService::GetEntity(Object(name), DefaultWorld());
  }

  // Everything that a level could leave behind.
  static std::vector<size_t> Census() {
    auto& ui = Resolve<IKNUIService>();
    return {Tracked::LiveCount(),     DefaultWorld().EntityCount(), Resolve<IKNEventsService>().ListenerCount(),
            ui.OnButtonClick.Count(), ui.OnShowScreen.Count(),      Tweens::Count(),
            Continuations::Count()};
  }
};

TEST_F(WholeFrameworkTest, ALevelIsLoadedPlayedAndReloadedWithNothingLeftBehind) {
  WriteLevel();
  std::vector<PackedEntity> entered;
  // This hook runs before the clean system in the same physics step, so an enter contact can still
  // be read here, and is read once.
  StartFlow().readContacts = [&] {
    for (auto [zone, enter] : Filter<KNTrigger3D_Enter>(DefaultWorld())) {
      entered.insert(entered.end(), enter.Other.begin(), enter.Other.end());
    }
  };
  RunFrames(5);
  // Taken after the load, because a running level has entities and listeners of its own that must
  // be there again after a reload.
  const std::vector<size_t> fresh = Census();

  for (int life = 0; life < 3; ++life) {
    ASSERT_EQ(ComponentOn<FSMOwner>("Flow").CurrentStateName(), "Play");
    const Entity zone = EntityOf("Zone");
    EXPECT_TRUE(zone.Get<TagRef>().tags.at(0) == KNTag("zone", "zone"));

    Object("Ball").SetPosition(Vec3(0));
    RunFor(0.1f);
    // The exchange also empties the list, so the next life starts without old contacts.
    EXPECT_TRUE(std::exchange(entered, {}) == std::vector{EntityOf("Ball").Pack()});
    EXPECT_FALSE(zone.Has<KNTrigger3D_Enter>());
    EXPECT_TRUE(zone.Has<KNTrigger3D_Stay>());

    // This reference, like the zone's entity, belongs to the present life of the level, so it is
    // fetched anew in each round.
    const auto& offer = ComponentOn<CanvasGroup>("Offer");
    EXPECT_EQ(offer.alpha, 0);
    Touches::Down(Screen::Current().Size() / 2.0f);
    Touches::Up(Screen::Current().Size() / 2.0f);
    RunFor(0.25f);
    EXPECT_TRUE(offer.alpha == 1 && !offer.blocksTouches);
    // Half of the 0.5 seconds has passed. A quadratic ease-out is then at 1 - 0.5 * 0.5 = 0.75 of
    // the way from 1 to 2, which is 1.75.
    EXPECT_NEAR(Object("Card").LocalScale().x, 1.75f, 0.1f);
    if (life == 0) {  // the later lives end in the middle of the animation
      // Together with the 0.25 seconds above this makes 0.55, just past the end of the animation,
      // when the offer starts to block touches.
      RunFor(0.3f);
      EXPECT_TRUE(offer.blocksTouches);
    }

    Resolve<IKNEventsService>().Broadcast(KNEvent("reload", "reload"));
    RunFrames(8);
    // The name finds a zone again after the reload, but the old entity must be dead.
    EXPECT_FALSE(DefaultWorld().IsAlive(zone));
    EXPECT_EQ(Scenes::Active()->Name(), "Level");
    EXPECT_EQ(Census(), fresh);
  }
}

}  // namespace
}  // namespace keelson
