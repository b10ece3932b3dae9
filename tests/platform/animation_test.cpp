/*
 * Plays small JSON animation controllers on a toy scene and checks the pose, state and events that
 * come out. Load builds the scene with a controller pasted in as text, LoadRide and Holding supply
 * ready-made controller parts, and X and Heard read results back from the objects. Time moves on
 * through RunFor and RunFrames, so a changed parameter shows in the pose after the next run. The
 * curve test at the end needs no scene.
 */
#include "platform/animation/animation_curve.h"
#include "platform/animation/animator.h"
#include "platform/scene/object_loader.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct EventRecorder : Component, IAnimationEventReceiver {
  // The view is copied into a string of its own, so the record does not depend on how long the
  // sender keeps the name.
  void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
  std::vector<std::string> heard;
};

class AnimatorTest : public EngineTest {
 protected:
  // The type must be registered before a test loads its scene, because the JSON of Toy names
  // EventRecorder.
  AnimatorTest() { ComponentTypes::Add<EventRecorder>(); }

  // Seat rests at (0, 1, 0), and each clip that moves it sets y to 0, so a released seat can be
  // told from an animated one. A and B both own an Arm, which is why tests ask for "A/Arm" or
  // "B/Arm".
  Animator& Load(const std::string& controller) {
    LoadObjects(R"({"name": "Toy", "components": [{"type": "EventRecorder"}, {"type": "Animator", "controller": )" +
                controller +
                R"(}], "children": [{"name": "Seat", "position": [0, 1, 0]}, {"name": "Mud", "active": false},
                {"name": "Looks", "children": [{"name": "A", "children": [{"name": "Arm"}]},
                                               {"name": "B", "active": false, "children": [{"name": "Arm"}]}]}]})");
    return ComponentOn<Animator>("Toy");
  }

  // The event sits exactly at the clip's length of 2, the edge at which it could be lost or sent
  // twice. Moored has no clip, so leaving Ride must hand Seat back to its resting pose.
  Animator& LoadRide() {
    return Load(R"({"parameters": [{"name": "Go_t", "type": "Trigger"}], "layers": [{
      "states": [{"name": "Moored"}, {"name": "Ride", "clip": {"length": 2, "events": [{"time": 2, "name": "End"}],
        "tracks": [{"path": "Seat", "keys": [[0, 0, 0, 0], [2, 0, 0, 10]]},
                   {"path": "Seat", "property": "Rotation", "keys": [[0, 0, 0, 0], [2, 0, 540, 0]]},
                   {"path": "Mud", "property": "Active", "keys": [[0, 0, 0, 0], [1.5, 1, 0, 0]]}]}}],
      "transitions": [{"from": "Moored", "to": "Ride", "when": ["Go_t"]},
                      {"from": "Ride", "to": "Moored", "atEnd": true}]}]})");
  }

  // A single key at time 0 gives the same position at every time: Holding("Seat", 4) keeps Seat at
  // (4, 0, 0).
  static std::string Holding(const std::string& path, float x) {
    return R"({"loop": true, "tracks": [{"path": ")" + path + R"(", "keys": [[0, )" + std::to_string(x) + ", 0, 0]]}]}";
  }
  static float X(const std::string& name) { return Object(name).LocalPosition().x; }
  static std::vector<std::string>& Heard() { return ComponentOn<EventRecorder>("Toy").heard; }
};

TEST_F(AnimatorTest, ATriggeredClipPlaysOnceAndSendsItsLastEvent) {
  Animator& animator = LoadRide();
  animator.SetTrigger("Go_t");
  RunFor(1);
  // Halfway through the clip z is 5 of 10 and the turn is 270 of 540 degrees, which points forward
  // to the left. Mud waits for its key at 1.5.
  EXPECT_THAT(Object("Seat").LocalPosition(), IsNear(Vec3(0, 0, 5)));
  EXPECT_THAT(Object("Seat").Forward(), IsNear(-kRight));
  EXPECT_FALSE(Object("Mud").IsActive());
  // This stops at 1.9, past the key of Mud but short of the event at 2.
  RunFor(0.9f);
  EXPECT_TRUE(Object("Mud").IsActive());
  EXPECT_THAT(Heard(), IsEmpty());

  // Long enough for further rides, so a trigger that was not used up by its transition would send
  // "End" again.
  RunFor(5);
  EXPECT_THAT(Heard(), ElementsAre("End"));
  EXPECT_EQ(animator.StateName(), "Moored");
  EXPECT_THAT(Object("Seat").LocalPosition(), IsNear(kUp));
}

TEST_F(AnimatorTest, StartsAfreshWhenReactivated) {
  Animator& animator = LoadRide();
  animator.SetTrigger("Go_t");
  RunFor(1);
  // This trigger is still pending when Toy is switched off, as no transition out of Ride takes it.
  // If it outlived the switch, the animator would go from Moored straight into Ride.
  animator.SetTrigger("Go_t");
  Object("Toy").SetActive(false);
  Object("Toy").SetActive(true);
  RunFrames();
  EXPECT_EQ(animator.StateName(), "Moored");
  EXPECT_THAT(Object("Seat").LocalPosition(), IsNear(kUp));
}

TEST_F(AnimatorTest, ALoopSendsEachEventOnceALap) {
  Load(R"({"layers": [{"states": [{"name": "Loop", "clip": {"length": 0.25, "loop": true,
    "events": [{"time": 0, "name": "Left"}, {"time": 0.125, "name": "Right"}]}}]}]})");
  // Laps begin at 0, 0.25 and 0.5, so "Left" is sent three times and "Right" at 0.125 and 0.375.
  // The next "Right" would be due at 0.625.
  RunFor(0.55f);
  EXPECT_THAT(Heard(), ElementsAre("Left", "Right", "Left", "Right", "Left"));
}

TEST_F(AnimatorTest, BlendsByAFloatAndFadesALayerOverIt) {
  Animator& animator = Load(R"({"parameters": [{"name": "Speed"}, {"name": "Carry", "type": "Bool"}], "layers": [
    {"states": [{"name": "Move", "blendParameter": "Speed", "clip": )" +
                            Holding("Seat", 0) + R"(, "blendClip": )" + Holding("Seat", 4) + R"(}]},
    {"states": [{"name": "Free"}, {"name": "Carry", "clip": )" +
                            Holding("Seat", 9) + R"(}],
     "transitions": [{"to": "Carry", "when": ["Carry"], "fade": 1}, {"to": "Free", "unless": ["Carry"]}]}]})");
  animator.SetFloat(-823668238, 0.25f);
  animator.SetBool("Unknown", true);
  RunFrames();
  // A blend of 0.25 between clips at x = 0 and x = 4 gives 1. The second layer rests in Free,
  // which has no clip and so lets this value through.
  EXPECT_FLOAT_EQ(X("Seat"), 1);
  // Setting a parameter that the controller does not declare neither throws nor creates it.
  EXPECT_FALSE(animator.GetBool("Unknown"));

  animator.SetBool("Carry", true);
  // Half of the one-second fade has passed: 1 + (9 - 1) * 0.5 = 5. The tolerance leaves room for
  // the time of a frame.
  RunFor(0.5f);
  EXPECT_NEAR(X("Seat"), 5, 0.01f);
  RunFor(1);
  EXPECT_FLOAT_EQ(X("Seat"), 9);

  // The way back to Free has no fade, so the lower layer shows at once. A speed that is not a
  // number must count as 0 and not spread into the position.
  animator.SetBool("Carry", false);
  animator.SetFloat("Speed", std::nanf(""));
  RunFrames();
  EXPECT_FLOAT_EQ(X("Seat"), 0);
}

TEST_F(AnimatorTest, AWildcardFollowsTheActiveChildAndSurvivesItsEnd) {
  Load(R"({"layers": [{"states": [{"name": "Hold", "clip": )" + Holding("Looks/*/Arm", 3) + "}]}]}");
  // No frame is run first: loading alone already applies the pose.
  EXPECT_EQ(X("A/Arm"), 3);
  EXPECT_EQ(X("B/Arm"), 0);
  // The animated Arm goes away with its parent, so the path has to be resolved again to the Arm
  // under B.
  Object("A").Destroy();
  Object("B").SetActive(true);
  RunFrames(2);
  EXPECT_EQ(X("B/Arm"), 3);
}

TEST_F(AnimatorTest, RejectsWhatLeadsNowhere) {
  // Each case pairs a layer with words that the error must contain, so that a load failing for
  // some other reason does not pass.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"states": []})", "states"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "Z"}]})", "no state called \"Z\""},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "when": ["Z"]}]})", "no parameter called \"Z\""},
      {R"({"states": [{"clip": {"length": 0}}]})", "length"},
      {R"({"states": [{"clip": {"tracks": [{"keys": []}]}}]})", "keys"},
      {R"({"states": [{"clip": )" + Holding("Tail", 0) + "}]}", "no object at \"Tail\""},
  };
  for (const auto& [layer, words] : cases) {
    EXPECT_THAT([&] { Load(R"({"layers": [)" + layer + "]}"); }, ThrowsMessage<ContentError>(HasSubstr(words)));
  }
}

TEST_F(AnimatorTest, APersonTakesThePoseOfTheRideAndStopsCarrying) {
  content.CopyFrom(BuiltContent());
  LoadObjects(
      R"({"name": "Person", "components": [{"type": "Animator", "controller": "animations/person"}], "children": [
    {"name": "Skis", "active": false}, {"name": "Rig", "children": [{"name": "Figure", "children": [{"name": "Head"},
      {"name": "Left Arm"}, {"name": "Right Arm"}, {"name": "Left Leg"}, {"name": "Right Leg"}]}]}]})");
  Animator& animator = ComponentOn<Animator>("Person");
  // The steps build on each other, as each sets one parameter and leaves the rest. InHand_b stays
  // true from the first step on, so the arms return to Carrying whenever the body is back OnFoot.
  const struct {
    const char* parameter;
    bool value;
    std::string body, arms;
  } steps[] = {
      {"InHand_b", true, "OnFoot", "Carrying"},       {"Rowing_b", true, "Rowing", "HandsFree"},
      {"Surfing_b", true, "Surfing", "HandsFree"},    {"Rowing_b", false, "Surfing", "HandsFree"},
      {"Surfing_b", false, "OnFoot", "Carrying"},     {"WaterSkiing_b", true, "WaterSkiing", "HandsFree"},
      {"WaterSkiing_b", false, "OnFoot", "Carrying"}, {"JetSkiing_b", true, "JetSkiing", "HandsFree"},
  };
  for (const auto& [parameter, value, body, arms] : steps) {
    animator.SetBool(parameter, value);
    RunFor(0.5f);
    EXPECT_EQ(animator.StateName(0), body) << parameter;
    EXPECT_EQ(animator.StateName(1), arms) << parameter;
    EXPECT_EQ(Object("Skis").IsActive(), body == "WaterSkiing") << parameter;
  }
}

TEST(AnimationCurveTest, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
  // The steep rise to 1 followed by a nearly flat stretch to 1.1 is where a plain smooth curve
  // would swing above its keys.
  const AnimationCurve curve({{0, 0}, {0.1f, 1}, {0.8f, 1.1f}, {1, 0.5f}});
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(0.1f), 1);
  EXPECT_EQ(curve.Evaluate(7), 0.5f);
  // Neighbouring samples must not fall and must stay at or below the later key, which together
  // rule out a bulge between the two.
  for (float time = 0.11f; time < 0.8f; time += 0.01f) {
    EXPECT_GE(curve.Evaluate(time), curve.Evaluate(time - 0.01f));
    EXPECT_LE(curve.Evaluate(time), 1.1f);
  }
}

}  // namespace
}  // namespace platform
