/*
 * Checks sounds, music, vibrations and the joystick's direction. The fixture writes an audio
 * database before it starts the services, and the tests then read the live AudioSource components
 * to learn what is playing. The test of the music's seam goes further: it renders the mix into
 * memory and compares it sample by sample with a plain loop. The joystick test runs without the
 * engine, on a fresh InputService for each case.
 */
#include "framework/scenes/kn_scenes_service.h"
#include "framework/ui/kn_ui_service.h"
#include "game/services/audio_service.h"
#include "game/services/input_service.h"
#include "game/services/vibrations_service.h"
#include "platform/devices/audio_device.h"
#include "tests/game/services_test.h"

namespace sandbar {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

class FeedbackTest : public ServicesTest, public Tracked {
 protected:
  FeedbackTest() {
    // Only Drop Money ignores the count limit and changes its pitch; Button Click sets neither and
    // serves as the sound that may not overlap. With a single music track, the next track is
    // always the same one.
    Write("databases/audio", R"({"type": "AudioDatabase", "audioDatas": [
      {"tag": <SFX/Drop Money>, "audioClip": "sounds/drop_money", "ignoreCountLimit": true,
       "changePitch": true, "pitchStep": 0.1, "maxPitch": 1.2, "pitchResetTimer": 0.5},
      {"tag": <SFX/Button Click>, "audioClip": "sounds/upgrade"},
      {"tag": <Music/Music 1>, "audioClip": "sounds/upgrade"}]})");
    Start();
  }

  static void Play(KNTag tag, auto... more) { The<AudioService>().PlaySound(tag, more...); }

  // Of the effects that are playing, lowest first.
  static std::vector<float> Pitches() {
    std::vector<float> pitches;
    Scenes::ForEachObject([&](SceneObject& object) {
      const auto* source = object.GetComponent<AudioSource>();
      // The name is tested first, because an object without an AudioSource gives a null source.
      if (object.Name().starts_with("[SFX") && source->IsPlaying()) pitches.push_back(source->pitch);
    });
    std::ranges::sort(pitches);
    return pitches;
  }
};

TEST_F(FeedbackTest, RepeatsRiseInPitchUntilAPauseAndUseTheirSourcesAgain) {
  for (int i = 0; i < 4; ++i) Play(KNTags::SFX__Drop_Money);
  // The fourth play would reach 1.3 and is held at the maximum of 1.2.
  EXPECT_THAT(Pitches(), ElementsAre(1, FloatEq(1.1f), FloatEq(1.2f), FloatEq(1.2f)));
  // Two seconds are longer than the pitch's reset time of 0.5 s, so the next play starts again at
  // 1.
  RunFor(2);
  Play(KNTags::SFX__Drop_Money);
  EXPECT_THAT(Pitches(), ElementsAre(1));
  // Counted after the fifth play, which must have taken an idle source and not added one.
  EXPECT_EQ(Object("[AUDIO_SOURCES_ROOT]").Children().size(), 5u);
}

TEST_F(FeedbackTest, ASoundThatMayNotOverlapIsFreeAgainWhenItsTargetIsDestroyed) {
  // This plays as a loop tied to the Beach object, so it occupies the sound until that object
  // goes.
  Play(KNTags::SFX__Button_Click, true, &Object("Beach"));
  // The click asks for the same sound, which is still taken, so the count stays at one.
  The<IKNUIService>().ButtonClickCallback(KNButtons::Screens__Game__Settings);
  EXPECT_EQ(Pitches().size(), 1u);
  // Unloading the level destroys Beach. The loop must end with it and also give up its claim, or
  // the click below would stay silent.
  The<IKNScenesService>().UnloadScene(KNScenes::Levels__Level_1, {});
  RunFrames();
  EXPECT_THAT(Pitches(), IsEmpty());
  The<IKNUIService>().ButtonClickCallback(KNButtons::Screens__Game__Settings);
  EXPECT_EQ(Pitches().size(), 1u);
}

TEST_F(FeedbackTest, TheSwitchesAreObeyed) {
  SettingsService& settings = The<SettingsService>();
  Play(KNTags::SFX__Button_Click);
  Play(KNTags::SFX__Drop_Money, true);
  settings.SetSFXState(false);
  Play(KNTags::SFX__Drop_Money);
  EXPECT_EQ(Pitches().size(), 1u) << "only the loop stops, and nothing starts";

  const auto& music = ComponentOn<AudioSource>("[MUSIC_AUDIO_SOURCE]");
  EXPECT_TRUE(music.IsPlaying());
  settings.SetMusicState(false);
  RunFor(3);
  EXPECT_FALSE(music.IsPlaying() || Tweens::IsTweening(The<AudioService>()));
  settings.SetMusicState(true);
  // The one track runs on across its seams, and its next-track timer is armed again at each.
  const uint32_t take = music.Take();
  // Two and a half lengths cross two seams.
  RunFor(2.5f * music.clip->Length());
  EXPECT_TRUE(music.IsPlaying() && Tweens::IsTweening(The<AudioService>()));
  EXPECT_EQ(music.Take(), take);

  int vibrations = 0;
  Haptics::Played().Add(this, [&](HapticPreset) { ++vibrations; });
  // The second argument is the least time between two vibrations. At 60 frames a second 0.11 s is
  // 6.6 frames, so of the nine calls those in frames 0 and 7 get through. The call after the
  // switch is off adds nothing, which leaves 2.
  for (int frame = 0; frame < 9; ++frame, RunFrames())
    The<VibrationsService>().PlayVibro(HapticPreset::Selection, 0.11f);
  settings.SetVibrationState(false);
  The<VibrationsService>().PlayVibro(HapticPreset::LightImpact);
  EXPECT_EQ(vibrations, 2);
}

TEST_F(FeedbackTest, MusicWithoutAClipIsTriedAgain) {
  // This replaces the fixture's database, so the services are started a second time to read it.
  Write("databases/audio", R"({"type": "AudioDatabase", "audioDatas": [{"tag": <Music/Music 1>}]})");
  Start();
  const auto& music = ComponentOn<AudioSource>("[MUSIC_AUDIO_SOURCE]");
  // The capture reads the take once, when the lambda is made; each frame then compares the current
  // take with that one.
  EXPECT_TRUE(RunUntil([&, take = music.Take()] { return music.Take() != take; })) << "the next track is tried";
  EXPECT_FALSE(music.IsPlaying());
}

// A device's mixer runs on the real length of each frame, as the music's source does, also over a frame that the game's
// clock counts as shorter or faster. The timer that restarts the track at its end is kept in step with the source, so
// that the music runs on across its seam, unheard, as a loop that is left to itself: also when the long frame is the
// one that crosses the seam, and the timer goes off at the end of it.
TEST_F(FeedbackTest, TheMusicRunsOnAcrossItsSeamAfterALongFrameOrAtAnotherTimeScale) {
  Write("databases/audio", R"({"type": "AudioDatabase", "audioDatas": [
      {"tag": <Music/Music 1>, "audioClip": "sounds/beach_waves_1"}]})");
  Start();
  SettingsService& settings = The<SettingsService>();
  AudioDevice device{AudioDevice::Output::Loopback};
  const Asset<AudioClip> track = ComponentOn<AudioSource>("[MUSIC_AUDIO_SOURCE]").clip;
  // Left and right by turns, for so many seconds, with one frame of the given length where it would have crossed `at`.
  const auto listen = [&](double seconds, float longFrame = kFrame, double at = 0) {
    std::vector<float> heard;
    for (double time = 0; time < seconds;) {
      // The long frame replaces the one that would have reached `at`. With `at` at 0 the condition
      // is never true, and all frames are normal.
      const float frame = time < at && time + kFrame >= at ? longFrame : kFrame;
      // Each moment has a left and a right sample, hence the factor of 2.
      const size_t samples = 2 * RoundToInt(frame * AudioDevice::kLoopbackRate);
      device.Update();
      heard.resize(heard.size() + samples);
      // The span is made after the resize, which may have moved the samples. The device renders
      // just this frame's share, and the engine then advances by the same length, so that sound
      // and game stay in step.
      device.Render(std::span(heard).last(samples));
      engine->Frame(frame);
      time += frame;
    }
    return heard;
  };
  // What is heard here is thrown away, so the end of one recording does not leak into the next.
  const auto settle = [&] { listen(0.2); };

  const double seam = track->Length();
  // Long frames of three lengths fall once in the middle of the track and once on its seam. The
  // first case is the plain one, and the last runs the game's clock four times as fast.
  const struct {
    float longFrame;
    double at;  // seconds into the track
    float timeScale;
  } cases[] = {{kFrame, 0, 1},  {0.3f, 3.5, 1},   {0.62f, 3.5, 1}, {2.5f, 3.5, 1},
               {0.3f, seam, 1}, {0.62f, seam, 1}, {2.5f, seam, 1}, {kFrame, 0, 4}};
  for (const auto [longFrame, at, timeScale] : cases) {
    SCOPED_TRACE(fmt::format("a frame of {} s at {} s, at a time scale of {}", longFrame, at, timeScale));
    Time::SetScale(timeScale);
    settings.SetMusicState(false);
    settle();
    settings.SetMusicState(true);
    // The extra 2.5 s carry the recording past the seam.
    const std::vector<float> music = listen(track->Length() + 2.5, longFrame, at);
    settings.SetMusicState(false);
    settle();
    // The reference is the same clip, looped by its source alone while the music is off. It is
    // heard through the same sequence of frames, so the two recordings line up sample by sample.
    auto& loop = SceneObject::Create("Loop").AddComponent<AudioSource>();
    loop.clip = track;
    loop.loop = true;
    loop.Play();
    const std::vector<float> looped = listen(track->Length() + 2.5, longFrame, at);
    loop.Object().Destroy();
    settle();

    // The comparisons below index both recordings together and need equal lengths.
    ASSERT_EQ(music.size(), looped.size());
    float peak = 0;
    for (float sample : looped) peak = std::max(peak, std::abs(sample));
    // Two silent recordings would match as well, so the reference has to be audible.
    ASSERT_GT(peak, 0.05f);
    // Samples count as equal within 1% of the reference's peak.
    const auto apart =
        std::ranges::mismatch(music, looped, [&](float a, float b) { return std::abs(a - b) < 0.01f * peak; });
    float greatest = 0;
    for (size_t i = 0; i < music.size(); ++i) greatest = std::max(greatest, std::abs(music[i] - looped[i]));
    // The position is halved for the two channels before it is divided by the rate: at 48000 a
    // second, sample 96000 would be 1 s on.
    EXPECT_TRUE(apart.in1 == music.end())
        << "apart from " << (apart.in1 - music.begin()) / 2.0 / AudioDevice::kLoopbackRate << " s on, by up to "
        << greatest / peak << " of the peak";
  }
  // The last case leaves the scale at 4.
  Time::SetScale(1);
}

TEST(InputServiceTest, ATouchBecomesADirection) {
  // Without snapping, a touch longer than 1 is shortened to length 1: (3, 4) has length 5 and
  // gives (0.6, 0.8), while (0.3, 0.4) stays as it is. With snapping, an axis becomes -1, 0 or 1,
  // and the much weaker one drops out.
  const struct {
    AxisOptions axes;
    bool snap;
    Vec2 touch, direction;
  } cases[] = {
      {AxisOptions::Both, false, {0.05f, 0}, {0, 0}},        {AxisOptions::Both, false, {0.3f, 0.4f}, {0.3f, 0.4f}},
      {AxisOptions::Both, false, {3, 4}, {0.6f, 0.8f}},      {AxisOptions::Both, true, {0.5f, -0.5f}, {1, -1}},
      {AxisOptions::Both, true, {0.2f, 0.9f}, {0, 1}},       {AxisOptions::Both, true, {-0.9f, -0.2f}, {-1, 0}},
      {AxisOptions::Horizontal, true, {0.2f, 0.9f}, {1, 0}}, {AxisOptions::Vertical, false, {0.9f, 0.05f}, {0, 0}},
  };
  for (const auto& [axes, snap, touch, direction] : cases) {
    InputService input;
    // The sign must not matter: the touch of 0.05 is expected to give no direction, as with a dead
    // zone of 0.1.
    input.SetDeadZone(-0.1f);
    input.SetAxisOptions(axes);
    input.SetSnapX(snap);
    input.SetSnapY(snap);
    input.SetInput(touch);
    input.FormatInput();
    // The input is read back after FormatInput, so the length and the direction come from the
    // formatted value and not from the raw touch.
    input.HandleInput(glm::length(input.Input()), Normalized(input.Input()));
    EXPECT_THAT(input.Direction(), IsNear(direction));
    input.SetActive(false);
    EXPECT_EQ(input.Direction(), Vec2(0));
  }
}

}  // namespace
}  // namespace sandbar
