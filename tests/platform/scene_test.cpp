/*
 * Runs scenes, components and content through an engine and compares what happened with what was
 * expected. The `Witness` component appends the hooks it receives to the shared `calls` list, so
 * several tests build objects from JSON or in code, run frames, and then check that list for
 * content and order. The fixture's constructor registers the component and empties the list before
 * each test. Other checks look at logged errors, at thrown `ContentError` messages, or at poses
 * and rotations.
 */
#include <filesystem>

#include "platform/async/async.h"
#include "platform/core/signal.h"
#include "platform/core/time.h"
#include "platform/scene/object_loader.h"
#include "platform/scene/prototype.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

class Witness : public Component {
 public:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnBegin() override { Note("begin"); }
  void OnPhysicsStep() override { Note(Time::Delta() == Time::kPhysicsStep ? "step" : "step of the wrong length"); }
  void OnFrame() override {
    Note("frame");
    if (throws) throw std::runtime_error("on purpose");
  }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroyed() override { Note("destroyed"); }

  void Note(std::string what) { calls.push_back(Object().Name() + " " + what); }
  Async NoteAfter(Async awaited) {
    co_await awaited;
    Note("resumed");
  }
  // The throw comes after the first suspension, so the error leaves a resumed continuation and not
  // the call itself, which has returned by then.
  Async FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("late");
  }

  bool throws = false;
  Handle<Witness> other;
  FIELDS(throws, other)
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    ComponentTypes::Add<Witness>();
    calls.clear();
  }
};

TEST_F(SceneTest, HooksRunInTheOrderOfAFrameWhateverOneThrows) {
  content.Write("two.json", R"({"name": "Two", "objects": [
    {"name": "A", "components": [{"type": "Witness", "throws": true, "other": "../B"}]},
    {"name": "B", "components": [{"type": "Witness"}]},
    {"name": "C", "active": false, "components": [{"type": "Witness"}]}]})");
  Scenes::LoadAsync("two");
  // This frame is long enough for exactly one physics step. A throws in `OnFrame` yet still gets
  // `OnAfterFrame`, and B's hooks are not skipped. C is inactive and gets nothing, not even
  // `OnCreate`.
  engine->Frame(0.025f);
  EXPECT_THAT(calls, ElementsAre("A create", "A enable", "B create", "B enable", "A begin", "B begin", "A step",
                                 "B step", "A frame", "B frame", "A after", "B after"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("on purpose")));
  EXPECT_EQ(&ComponentOn<Witness>("A").other->Object(), &Object("B"));

  calls.clear();
  // Destruction waits for the end of the frame: B still gets its frame and after hooks, and only
  // then disable and destroyed. The 0.001 s that follow are too short for another physics step.
  Object("A").SetActive(false);
  Object("B").Destroy();
  Object("C").SetActive(true);
  engine->Frame(0.001f);
  EXPECT_THAT(calls, ElementsAre("A disable", "C create", "C enable", "C begin", "B frame", "C frame", "B after",
                                 "C after", "B disable", "B destroyed"));
}

TEST_F(SceneTest, WhatBelongsToADestroyedObjectEndsWithIt) {
  Scene& scene = LoadObjects(R"({"name": "A", "components": [{"type": "Witness"}]})");
  const Handle witness = ComponentOn<Witness>("A");
  Signal<std::string> signal;
  signal.Add(witness.Get(), &Witness::Note);
  const CompletionSource source;
  witness->NoteAfter(source.Awaitable());

  Scenes::UnloadAsync(scene);
  RunFrames();
  SceneObject::Create("Heir").AddComponent<Witness>();  // takes the freed slots
  // Drops the notes of A's end and Heir's start, so anything recorded from here on would be a call
  // that reached the destroyed component or its successor.
  calls.clear();
  signal("heard");
  source.Complete();

  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(signal.Count() + Continuations::Count(), 0u);
  EXPECT_FALSE(witness);
  EXPECT_THROW(witness->Note("used"), NullReferenceError);
}

TEST_F(SceneTest, AContinuationsErrorReachesItsAwaiterAndIsLoggedOnce) {
  auto& witness = SceneObject::Create("A").AddComponent<Witness>();
  // The awaiting coroutine gets the exception out of its `co_await`, so it never notes "resumed".
  // Two coroutines fail this way, but the log must hold one entry.
  witness.NoteAfter(witness.FailNextFrame());
  RunFrames(2);
  EXPECT_THAT(calls, testing::Not(testing::Contains("A resumed")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("late")));
}

TEST_F(SceneTest, BrokenContentIsReportedWithItsFileObjectAndField) {
  // Each fragment is spliced into the child `Bad` of `Top`, hence the object path "Top/Bad". The
  // reference `..` does find an object, `Top`, but that one has no `Witness`, so it must fail just
  // like a name that does not exist.
  const std::pair<std::string, std::string> cases[] = {
      {R"("components": [{"type": "Nothing"}])", "components[0].type"},
      {R"("components": [{"type": "Witness", "colour": 1}])", "Witness.colour"},
      {R"("components": [{"type": "Witness", "throws": "yes"}])", "Witness.throws"},
      {R"("components": [{"type": "Witness", "other": "../Nobody"}])", "Witness.other"},
      {R"("components": [{"type": "Witness", "other": ".."}])", "Witness.other"},
      {R"("position": [1, 2])", "position"},
      {R"("layer": "Sky")", "layer"},
  };
  for (const auto& [broken, field] : cases) {
    EXPECT_THAT([&] { LoadObjects(R"({"name": "Top", "children": [{"name": "Bad", )" + broken + "}]}"); },
                testing::ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("scenes/test_"), HasSubstr("\"Top/Bad\""), HasSubstr('"' + field + '"'))));
  }
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SceneTest, ContentCannotNameAFileOutsideItsDirectory) {
  saves.Write("outside.json", R"({"name": "Outside"})");
  // A saves path ending in `/saves` gives `../saves`, which leads there from the content directory
  // as long as both share a parent. `nowhere` does not exist there, yet must get the same message
  // as a file that does.
  const std::string up = "../" + saves.Path().substr(saves.Path().rfind('/') + 1);
  std::filesystem::create_directory_symlink(saves.Path(), content.Path() + "/link");
  for (const std::string& path :
       {saves.Path() + "/outside", up + "/outside", up + "/nowhere", std::string("link/outside")}) {
    EXPECT_THAT([&] { Prototype{path}; },
                testing::ThrowsMessage<ContentError>(HasSubstr(path + ".json: the path leads outside the content")));
  }
  EXPECT_THAT([] { Prototype{"nowhere"}; },
              testing::ThrowsMessage<ContentError>(HasSubstr("nowhere.json: there is no such file in the content")));
}

TEST_F(SceneTest, EachInstanceOfAPrototypeRefersToItsOwnParts) {
  content.Write("pair.json", R"({"name": "Pair", "components": [{"type": "Witness"}],
    "children": [{"name": "Part", "components": [{"type": "Witness", "other": "/"}]}]})");
  const Prototype prototype("pair");
  // The first instance is there to be confused with the second: `/` has to resolve to the root of
  // the instance that holds the reference.
  prototype.Instantiate();
  SceneObject& second = prototype.Instantiate();
  EXPECT_EQ(second.Name(), "Pair(Clone)");
  EXPECT_EQ(&second.Find("Part")->GetComponent<Witness>()->other->Object(), &second);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesAZeroScale) {
  LoadObjects(R"({"name": "Parent", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
                 {"name": "Child", "position": [5, 1, 0]})");
  SceneObject &parent = Object("Parent"), &child = Object("Child");
  child.SetParent(&parent);
  // The world offset (4, 1, 0), turned back by 90 degrees about y, is (0, 1, 4); halved for the
  // parent's scale it becomes (0, 0.5, 2).
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0.5, 2)));
  EXPECT_THAT(child.Position(), IsNear(Vec3(5, 1, 0)));
  EXPECT_THAT(child.Forward(), IsNear(kForward));

  child.SetParent(nullptr);
  // A zero scale cannot be divided out, so no local offset could keep the world position. The
  // child is expected to sit on the parent, at a scale of one, once the parent's scale returns.
  parent.SetLocalScale(Vec3(0));
  child.SetParent(&parent);
  parent.SetLocalScale(Vec3(1));
  EXPECT_THAT(child.Position(), IsNear(parent.Position()));
  EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));
}

TEST(Space, EulerAnglesAndLookRotationsAgree) {
  EXPECT_THAT(ToEuler(FromEuler({30, -45, 10})), IsNear(Vec3(30, 315, 10), 0.01f));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  // The drop of √2 equals the horizontal length of (1, 1), which makes 45 degrees of pitch; a
  // positive pitch looks down.
  EXPECT_THAT(ToEuler(LookRotation({1, -std::sqrt(2.0f), 1})), IsNear(Vec3(45, 45, 0), 0.01f));
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
  EXPECT_EQ(LookRotation(Vec3(0)), Quat());
}

}  // namespace
}  // namespace platform
