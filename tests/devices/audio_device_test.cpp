#include "platform/devices/audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/audio_listener.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

// What came out of the two speakers.
struct Heard {
  float Peak(size_t side = 0) const {
    float peak = 0;
    for (size_t i = side; i < samples.size(); i += 2) peak = std::max(peak, std::abs(samples[i]));
    return peak;
  }

  // A click is a step from one sample to the next that is much greater than the sound's own.
  float GreatestStep() const {
    float step = 0;
    for (size_t i = 2; i < samples.size(); i += 2) step = std::max(step, std::abs(samples[i] - samples[i - 2]));
    return step;
  }

  int Cycles() const {
    int cycles = 0;
    for (size_t i = 2; i < samples.size(); i += 2) cycles += samples[i - 2] < 0 && samples[i] >= 0;
    return cycles;
  }

  std::vector<float> samples;
};

class AudioDeviceTest : public EngineTest {
 protected:
  AudioDeviceTest() {
    // Half a second of 100 Hz that loops without a seam.
    content.Write("hum.json", R"({"seconds": 0.5, "loop": true, "peak": 0.5,
      "voices": [{"seconds": 0.5, "envelope": 1, "frequency": 100, "partials": [[1, 1, 0]]}]})");
    const std::string hum = content.Path() + "/hum";
    EXPECT_EQ(std::system(("'" + BuildDirectory() + "/synth' '" + hum + ".json' '" + hum + ".wav'").c_str()), 0);
  }

  static AudioSource& Play(const std::string& clip, bool loop) {
    auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = Asset<AudioClip>::Load(clip);
    source.loop = loop;
    source.Play();
    return source;
  }

  Heard Listen(int frames) {
    constexpr size_t kSamplesInFrame = 2 * AudioDevice::kLoopbackRate / 60;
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

// Each change falls part-way through a cycle, where a plain cut would be a step of most of the peak.
TEST_F(AudioDeviceTest, RestartingPausingStoppingAndDestroyingDoNotClick) {
  AudioSource& source = Play("hum", true);
  const float peak = Listen(40).Peak();
  source.Play();
  EXPECT_NEAR(ListenOnceSettled(8).Peak(), peak, 0.01f);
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

TEST_F(AudioDeviceTest, TheMusicIsSilentAroundItsSeamSoThatARestartMayComeEarlyOrLate) {
  std::filesystem::copy(BuiltContent() + "/sounds/music_1.wav", content.Path());
  const float length = Play("music_1", true).clip->Length();
  EXPECT_GE(length, 30);
  EXPECT_GT(Listen(RoundToInt(length / kFrame) - 5).Peak(), 0.5f);
  EXPECT_LT(Listen(10).Peak(), 0.001f);
  EXPECT_GT(Listen(30).Peak(), 0.1f);
}

}  // namespace
}  // namespace platform
