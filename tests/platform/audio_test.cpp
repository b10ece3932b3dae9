/*
 * Plays a short sound from one AudioSource and counts frames to check pitch, looping and
 * deactivation, then feeds damaged copies of the same file to the loader. The fixture copies the
 * sound into the test's content before it loads the object that refers to it.
 */
#include <filesystem>

#include "platform/audio/audio_source.h"
#include "platform/content/content_file.h"
#include "platform/core/time.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    std::filesystem::copy(BuiltContent() + "/sounds/bubble_money.wav", content.Path() + "/half_second.wav");
    LoadObjects(R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "half_second"}]})");
  }

  static AudioSource& Source() { return ComponentOn<AudioSource>("Speaker"); }
};

TEST_F(AudioTest, ASoundLastsItsLengthOverItsPitchWhateverTheTimeScale) {
  Time::SetScale(0);
  Source().pitch = 2;
  Source().Play();
  // At double pitch half a second lasts 0.25 seconds, or 15 frames of 1/60 second, so the end
  // falls between frames 14 and 16. The time scale of 0 must not hold it back.
  RunFrames(14);
  EXPECT_TRUE(Source().IsPlaying());
  RunFrames(2);
  EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(AudioTest, ALoopPlaysUntilItsObjectIsDeactivated) {
  Source().loop = true;
  Source().Play();
  // 135 frames are 2.25 seconds: four full laps of 0.5 and then 0.25.
  RunFrames(135);
  EXPECT_NEAR(Source().Position(), 0.25, 0.001);

  AudioSource& source = Source();
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  // Play on an inactive object is dropped, not saved up for its return.
  source.Play();
  source.Object().SetActive(true);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ABrokenClipIsAContentErrorThatNamesIt) {
  const std::string whole = ReadContentFile("half_second.wav");
  // Overwrites bytes in a copy and keeps the file's size, so a case fails for the changed field
  // and not for a shifted layout. Zero bytes are passed as character lists, because a string
  // literal would end at the first of them.
  const auto changed = [&whole](size_t offset, std::string bytes) {
    return std::string(whole).replace(offset, bytes.size(), bytes);
  };
  const std::string cases[] = {
      "",
      whole.substr(0, 30),
      whole.substr(0, whole.size() - 1),
      changed(0, "OggS"),
      changed(16, "\xff\xff\xff\xff"),  // the length of the format
      changed(22, {'\0'}),              // channels
      changed(24, {'\0', '\0'}),        // sample rate
      changed(34, "\x08"),              // bits in a sample
  };
  for (const std::string& bytes : cases) {
    content.Write("broken.wav", bytes);
    EXPECT_THAT([] { Asset<AudioClip>::Load("broken"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("broken.wav")));
  }
}

}  // namespace
}  // namespace platform
