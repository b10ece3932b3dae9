/*
 * Checks easing curves and the life of tweens: when they read their start value, how sequences
 * chain them, and what ends them. The fixture owns one object to animate and a list of notes that
 * callbacks append to. Each test starts tweens, lets time pass with `RunFor`, and compares poses
 * and the order of the notes.
 */
#include "platform/tween/tween.h"

#include "platform/core/time.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Tween::Function Note(const char* what) {
    return [this, what] { notes.push_back(what); };
  }

  // Base classes are constructed before members, so `EngineTest` has done its own construction by
  // the time this object is created.
  SceneObject& box = SceneObject::Create("Box");
  std::vector<std::string> notes;
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
  const std::tuple<Ease, float, float> cases[] = {{Ease::Linear, 0.3f, 0.3f},     {Ease::InSine, 2 / 3.0f, 0.5f},
                                                  {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutCubic, 0.75f, 0.9375f},
                                                  {Ease::InQuart, 0.5f, 0.0625f}, {Ease::OutBack, 0.58f, 1.1f},
                                                  {Ease::InOutBack, 1, 1}};
  for (const auto& [ease, progress, way] : cases) EXPECT_NEAR(Eased(ease, progress), way, 1e-3f);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEasesOut) {
  const Tween tween = Tweens::LocalMoveY(box, 6, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
  RunFor(0.4f);
  EXPECT_TRUE(notes.empty());
  box.SetLocalPosition({1, 2, 0});
  RunFor(0.6f);
  // One second in, the delay has used 0.5 s and the tween is at half its way in time. Easing out
  // gives 0.75, so y is 2 + 0.75 * 4 = 5, counted from the 2 set during the delay.
  EXPECT_THAT(box.Position(), IsNear(Vec3(1, 5, 0)));
  RunFor(0.6f);
  EXPECT_EQ(box.Position(), Vec3(1, 6, 0));
  EXPECT_THAT(notes, ElementsAre("start", "end"));
  EXPECT_FALSE(tween || Tweens::IsTweening(box));
}

TEST_F(TweenTest, JumpsAndTurnsTheShortWay) {
  box.SetRotation(FromEuler({0, 340, 0}));
  Tweens::LocalJump(box, {4, 0, 0}, 3, 1, 1);
  Tweens::Rotate(box, {0, 20, 0}, 1).SetEase(Ease::Linear);
  RunFor(0.5f);
  EXPECT_THAT(box.Position(), IsNear(Vec3(2, 3, 0)));
  // From 340 to 20 degrees the short way passes 0 at half time; the long way would pass 180 and
  // face backwards.
  EXPECT_THAT(box.Forward(), IsNear(kForward));
}

TEST_F(TweenTest, OnlyAnUnscaledTweenMovesWhileTimeStands) {
  Time::SetScale(0);
  Tweens::Move(box, kUp, 0.1f);
  Tweens::ScaleX(box, 3, 0.1f).SetUnscaledTime();
  RunFor(0.2f);
  EXPECT_EQ(box.Position(), Vec3(0));
  EXPECT_EQ(box.LocalScale(), Vec3(3, 1, 1));
}

TEST_F(TweenTest, ASequenceCarriesLeftoverTimeIntoItsNextStep) {
  Tweens::NewSequence(box)
      .Append(Tweens::Move(box, kRight, 0.105f))
      .AppendCallback(Note("between"))
      .AppendInterval(0.095f)
      .Append(Tweens::Move(box, {1, 0, 2}, 0.2f).SetEase(Ease::Linear))
      .OnComplete(Note("end"));
  RunFor(0.3f);
  // The second move starts at 0.105 + 0.095 = 0.2 s, so at 0.3 s it is half done and z is 1. Time
  // lost at either step boundary would leave it short of that.
  EXPECT_THAT(box.Position(), IsNear(Vec3(1, 0, 1)));
  EXPECT_THAT(notes, ElementsAre("between"));
  RunFor(0.15f);
  EXPECT_THAT(notes, ElementsAre("between", "end"));
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, KillingByTargetEndsItsSequenceWithOrWithoutCompleting) {
  SceneObject& other = SceneObject::Create("Other");
  for (const bool complete : {false, true}) {
    const Tween first = Tweens::Move(other, kUp, 1).OnComplete(Note("first"));
    Tweens::NewSequence(box).Append(first).AppendCallback(Note("second"));
    RunFor(0.5f);
    // The sequence belongs to `box` while its inner tween moves `other`, so this kill has to reach
    // the nested tween too. Only the pass with `complete` set may add notes.
    Tweens::Kill(box, complete);
    EXPECT_EQ(Tweens::Count(), 0u);
    RunFor(1);
    EXPECT_EQ(other.Position() == kUp, complete);
  }
  EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(TweenTest, EndsWithItsTargetAndItsHandleNeverReachesAnother) {
  const Tween old = Tweens::Scale(box, Vec3(2), 0.1f).OnComplete(Note("old"));
  box.Destroy();
  RunFor(0.2f);
  Tweens::Move(SceneObject::Create("New"), kUp, 0.1f).OnComplete(Note("new"));
  // The new tween may occupy the place of the old one, so a stale handle must not end it.
  old.Kill();
  RunFor(0.2f);
  EXPECT_THAT(notes, ElementsAre("new"));
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
  // The kill completes the tween from inside its own update, and the completion callback then adds
  // a hundred tweens before it throws. The additions must survive, and the error must be logged
  // once.
  Tweens::Move(box, kUp, 1).OnUpdate([this] { Tweens::Kill(box, true); }).OnComplete([this] {
    for (int i = 0; i < 100; ++i) Tweens::Scale(box, Vec3(2), 0.1f);
    throw std::runtime_error("in a callback");
  });
  RunFor(0.2f);
  EXPECT_EQ(box.Position(), kUp);
  EXPECT_EQ(box.LocalScale(), Vec3(2));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace platform
