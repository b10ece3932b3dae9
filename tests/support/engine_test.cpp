/*
 * Runs an engine without a window on two temporary directories and steps it frame by frame. The
 * constructor routes the log into two lists, writes the layers and only then starts the engine.
 * Tests load scenes and advance time through RunFrames, on which the other ways of waiting are
 * built. The destructor checks the errors that nobody took.
 */
#include "tests/support/engine_test.h"

#include "platform/core/log.h"

namespace platform {

std::string BuildDirectory() { return BUILD_DIRECTORY; }

EngineTest::EngineTest() : application{.contentDirectory = content.Path(), .saveDirectory = saves.Path(), .seed = 1} {
  Log::SetSink([this](LogLevel level, std::string_view text) {
    (level == LogLevel::Error ? _errors : logged).emplace_back(text);
  });
  content.Write("layers.json", R"({"names": ["Default", "Water", "Apart"], "meeting": [["Default", "Default"]]})");
  RestartEngine();
}

EngineTest::~EngineTest() {
  // The engine ends while the sink is still set, so errors from its shutdown count too. The sink
  // captures `this` and must be gone before the lists are.
  engine.reset();
  Log::SetSink(nullptr);
  EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged that the test did not expect";
}

void EngineTest::RestartEngine() { engine.emplace(application); }

Scene& EngineTest::LoadObjects(const std::string& objects) {
  // The counter gives each call a path of its own: scenes/test_1, then scenes/test_2.
  const std::string path = "scenes/test_" + std::to_string(++_scenesWritten);
  content.Write(path + ".json", R"({"name": "Test", "objects": [)" + objects + "]}");
  Scenes::LoadAsync(path);
  RunFrames();
  return *Scenes::FindByPath(path);
}

SceneObject& EngineTest::Object(const std::string& name) {
  SceneObject* found = nullptr;
  Scenes::ForEachObject([&](SceneObject& object) {
    // The added slashes make whole names match: "Button" finds "Menu/Button" but not
    // "Menu/BigButton".
    if (!found && name.ends_with(object.Name()) && ("/" + object.PathFrom()).ends_with("/" + name)) found = &object;
  });
  if (!found) throw std::invalid_argument("There is no object called " + name);
  return *found;
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine->Frame(kFrame);
}

void EngineTest::RunFor(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each frame, so one that already holds costs no frame.
  for (int left = RoundToInt(seconds / kFrame); left > 0 && !condition(); --left) RunFrames();
  return condition();
}

}  // namespace platform
