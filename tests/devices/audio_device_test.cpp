#include "platform/devices/audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/audio/audio_listener.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

constexpr size_t kMillisecond = AudioDevice::kLoopbackRate / 1000;  // in stereo frames
constexpr size_t kFramesInGameFrame = AudioDevice::kLoopbackRate / 60;

// What came out of the two speakers: left and right take turns.
struct Heard {
  // A clip as it would sound on its own, at full volume.
  static Heard Of(const std::vector<int16_t>& clip) {
    Heard heard;
    for (int16_t sample : clip) heard.samples.push_back(sample / 32768.0f);
    return heard;
  }

  size_t Frames() const { return samples.size() / 2; }

  float Peak(size_t side = 0) const {
    float peak = 0;
    for (size_t i = side; i < samples.size(); i += 2) peak = std::max(peak, std::abs(samples[i]));
    return peak;
  }

  // A click is a step from one sample to the next that is much greater than the sound's own.
  float GreatestStep() const {
    float step = 0;
    for (size_t frame = 1; frame < Frames(); ++frame) step = std::max(step, StepInto(frame));
    return step;
  }

  // The greater step of the two sides from the frame before to this one.
  float StepInto(size_t frame) const {
    return std::max(std::abs(samples[2 * frame] - samples[2 * frame - 2]),
                    std::abs(samples[2 * frame + 1] - samples[2 * frame - 1]));
  }

  int Cycles() const {
    int cycles = 0;
    for (size_t i = 2; i < samples.size(); i += 2) cycles += samples[i - 2] < 0 && samples[i] >= 0;
    return cycles;
  }

  // The first frame that is not silent, or the end.
  size_t Onset() const {
    size_t frame = 0;
    while (frame < Frames() && samples[2 * frame] == 0 && samples[2 * frame + 1] == 0) ++frame;
    return frame;
  }

  Heard Part(size_t frame, size_t frames) const {
    if (frame + frames > Frames()) throw std::out_of_range("that was not heard");
    return {{samples.begin() + 2 * frame, samples.begin() + 2 * (frame + frames)}};
  }

  Heard operator+(const Heard& after) const {
    Heard both = *this;
    both.samples.insert(both.samples.end(), after.samples.begin(), after.samples.end());
    return both;
  }

  // The greatest gap between a sample and the same one of another as long.
  float GreatestDifference(const Heard& other) const {
    float difference = 0;
    for (size_t i = 0; i < samples.size(); ++i)
      difference = std::max(difference, std::abs(samples[i] - other.samples[i]));
    return difference;
  }

  float Rms() const {
    double sum = 0;
    for (float sample : samples) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / samples.size()));
  }

  std::vector<float> samples;
};

class AudioDeviceTest : public EngineTest {
 protected:
  AudioDeviceTest() {
    // Half a second of 100 Hz that loops without a seam.
    Synthesize("hum", 0.5);
  }

  // A loop of 100 Hz that lasts so long.
  void Synthesize(const std::string& name, double seconds) const {
    content.Write(name + ".json", fmt::format(R"({{"seconds": {0}, "loop": true, "peak": 0.5,
      "voices": [{{"seconds": {0}, "envelope": 1, "frequency": 100, "partials": [[1, 1, 0]]}}]}})",
                                              seconds));
    const std::string path = content.Path() + "/" + name;
    EXPECT_EQ(std::system(("'" + BuildDirectory() + "/synth' '" + path + ".json' '" + path + ".wav'").c_str()), 0);
  }

  static AudioSource& Play(const std::string& clip, bool loop) {
    auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = Asset<AudioClip>::Load(clip);
    source.loop = loop;
    source.Play();
    return source;
  }

  Heard Listen(int frames) {
    constexpr size_t kSamplesInFrame = 2 * kFramesInGameFrame;
    Heard heard{std::vector<float>(frames * kSamplesInFrame)};
    for (int frame = 0; frame < frames; ++frame) {
      device.Update();
      device.Render(std::span(heard.samples).subspan(frame * kSamplesInFrame, kSamplesInFrame));
      if (!engine->IsPaused()) RunFrames();
    }
    whole.samples.insert(whole.samples.end(), heard.samples.begin(), heard.samples.end());
    return heard;
  }

  // Leaves out the frames in which a change is still gliding in.
  Heard ListenOnceSettled(int frames = 6) {
    Listen(5);
    return Listen(frames);
  }

  void SetPaused(bool paused) {
    engine->SetPaused(paused);
    device.SetPaused(paused);
  }

  AudioDevice device{AudioDevice::Output::Loopback};
  Heard whole;
};

TEST_F(AudioDeviceTest, ASoundIsHeardOnceAtItsPitchAndVolume) {
  AudioSource& source = Play("hum", false);
  const Heard plain = Listen(60);
  EXPECT_NEAR(plain.Cycles(), 50, 2);
  EXPECT_GT(plain.Peak(), 0.2f);

  source.pitch = 2;
  source.volume = 0.5f;
  source.Play();
  const Heard high = Listen(12);
  EXPECT_NEAR(high.Cycles(), 40, 2);
  EXPECT_NEAR(high.Peak() / plain.Peak(), 0.5f, 0.02f);
  EXPECT_EQ(ListenOnceSettled().Peak(), 0);
}

TEST_F(AudioDeviceTest, APlacedSoundComesFromItsSideAndFadesUpToItsMaximumDistance) {
  SceneObject& ears = SceneObject::Create("Ears");
  ears.AddComponent<AudioListener>();
  ears.SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
  AudioSource& source = Play("hum", true);
  source.spatialBlend = 1;
  source.maxDistance = 8;
  const auto heardFrom = [&](Vec3 offset) {
    source.Object().SetPosition(ears.TransformPoint(offset));
    return ListenOnceSettled();
  };

  const Heard right = heardFrom(kRight);
  EXPECT_GT(right.Peak(1), 2 * right.Peak(0));
  const float full = heardFrom(Vec3(0)).Peak();
  EXPECT_NEAR(heardFrom(4.0f * kForward).Peak() / full, 1 / 4.0, 0.01);
  EXPECT_NEAR(heardFrom(50.0f * kForward).Peak() / full, 1 / 8.0, 0.01);
}

// Each change falls part-way through a cycle, where a plain cut would be a step of most of the peak. The restart is a
// third of the loop away from where it had got to, too far to run on: it is heard from the beginning, as at first.
TEST_F(AudioDeviceTest, RestartingPausingStoppingAndDestroyingDoNotClick) {
  Synthesize("drone", 1);
  AudioSource& source = Play("drone", true);
  const Heard first = Listen(40);
  const float peak = first.Peak();
  source.Play();
  const Heard again = ListenOnceSettled(8);
  EXPECT_LT(again.GreatestDifference(first.Part(5 * kFramesInGameFrame, again.Frames())), 0.01f * peak);
  SetPaused(true);
  EXPECT_EQ(ListenOnceSettled().Peak(), 0);
  SetPaused(false);
  EXPECT_NEAR(ListenOnceSettled(7).Peak(), peak, 0.01f);
  source.Stop();
  EXPECT_EQ(ListenOnceSettled().Peak(), 0);
  source.Play();
  Listen(6);
  source.Object().Destroy();
  EXPECT_EQ(ListenOnceSettled().Peak(), 0);
  EXPECT_LT(whole.GreatestStep(), 0.05f * peak);
}

TEST_F(AudioDeviceTest, MoreSoundsThanVoicesNeitherClipNorUseTheVoicesUp) {
  for (int i = 0; i < 100; ++i) Play("hum", false);
  EXPECT_LE(Listen(40).Peak(), 1.001f);
  EXPECT_EQ(Listen(1).Peak(), 0);
  Play("hum", false);
  EXPECT_GT(Listen(20).Peak(), 0.1f);
}

// A clip that does not open on a zero crossing (a loop, such as the sea as it ships) would start with a step out of
// silence, which clicks. Such a voice fades in; one that opens on a zero crossing is heard in full from its first
// sample.
TEST_F(AudioDeviceTest, AVoiceThatStartsMidWaveFadesInAndOneAtAZeroCrossingDoesNot) {
  std::filesystem::copy(BuiltContent() + "/sounds/beach_waves_1.wav", content.Path());
  AudioSource& sea = Play("beach_waves_1", true);
  const Heard waves = Listen(20);
  const size_t onset = waves.Onset();
  ASSERT_LT(onset, 3 * kFramesInGameFrame);
  const float level = waves.Part(onset + 100 * kMillisecond, 50 * kMillisecond).Rms();
  EXPECT_GT(level, 0.01f);
  EXPECT_LT(waves.Part(onset, 1).Peak(), 0.05f * level);
  EXPECT_LT(waves.Part(onset, 2 * kMillisecond).Rms(), 0.25f * level);

  sea.Object().Destroy();
  ListenOnceSettled();
  Play("hum", true);
  const Heard hum = Listen(20);
  const float full = hum.Part(hum.Onset() + 50 * kMillisecond, 50 * kMillisecond).Peak();
  EXPECT_GT(full, 0.2f);
  EXPECT_NEAR(hum.Part(hum.Onset(), 5 * kMillisecond).Peak() / full, 1, 0.02f);
}

// The game restarts the music by a timer, a frame or so off the end of the track, which is where the track leads back
// into its start. There a restart goes on as the loop would have.
TEST_F(AudioDeviceTest, TheMusicRunsOnAcrossItsSeamAndARestartThereIsNotHeard) {
  std::filesystem::copy(BuiltContent() + "/sounds/music_1.wav", content.Path());
  const auto clip = Asset<AudioClip>::Load("music_1");
  const Heard track = Heard::Of(clip->ReadSamples());
  const auto inClip = [&clip](size_t milliseconds) { return milliseconds * clip->SampleRate() / 1000; };
  const Heard before = track.Part(track.Frames() - inClip(100), inClip(100)), after = track.Part(0, inClip(100));
  EXPECT_GT(before.Rms(), track.Rms() / 4);
  EXPECT_GT(after.Rms(), track.Rms() / 4);
  const Heard seam = before + after;
  const size_t start = before.Frames();
  EXPECT_LE(seam.StepInto(start), std::max(seam.Part(start - inClip(10), inClip(10)).GreatestStep(),
                                           seam.Part(start, inClip(10)).GreatestStep()));

  // The music over two plays and a little more, as the loop runs on by itself and as the game restarts it.
  const int length = RoundToInt(clip->Length() / kFrame);
  const int early = length - 1, late = early + length + 2;
  const auto listenRestartingAt = [&](std::vector<int> restarts) {
    AudioSource& music = Play("music_1", true);
    Heard heard;
    int frame = 0;
    for (int restart : restarts) {
      heard = heard + Listen(restart - frame);
      music.Play();
      frame = restart;
    }
    heard = heard + Listen(late + 12 - frame);
    music.Object().Destroy();
    ListenOnceSettled();
    return heard;
  };
  const Heard looped = listenRestartingAt({});
  const Heard restarted = listenRestartingAt({early, late});
  for (int restart : {early, late}) {
    const Heard expected = looped.Part(restart * kFramesInGameFrame, 12 * kFramesInGameFrame);
    const Heard heard = restarted.Part(restart * kFramesInGameFrame, 12 * kFramesInGameFrame);
    EXPECT_LT(heard.GreatestDifference(expected), 0.01f * expected.Peak()) << "restarted at frame " << restart;
  }
}

// A timer that restarts a loop at its end each time runs a little late, and the lateness adds up from one restart to
// the next, however small each one is. Each restart is still where the loop had got to.
TEST_F(AudioDeviceTest, ALoopRestartedALittleLateEachTimeRunsOnForGood) {
  Synthesize("drone", 1);
  AudioSource& source = Play("drone", true);
  const float level = ListenOnceSettled(20).Rms();
  ASSERT_GT(level, 0.1f);
  for (int restart = 0; restart < 30; ++restart) {
    const Heard lap = Listen(61);
    for (size_t frame = 0; frame + 10 * kMillisecond <= lap.Frames(); frame += 10 * kMillisecond) {
      ASSERT_NEAR(lap.Part(frame, 10 * kMillisecond).Rms(), level, 0.1f * level) << "after " << restart << " restarts";
    }
    source.Play();
  }
}

}  // namespace
}  // namespace platform
