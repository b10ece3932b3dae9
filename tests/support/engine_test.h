#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/scenes.h"
#include "tests/support/temporary_directory.h"

namespace platform {

// Where the programs and the built content are.
std::string BuildDirectory();
inline std::string BuiltContent() { return BuildDirectory() + "/content"; }

// A real engine without a window, on a content directory that the test fills. A logged error that the test has not
// taken fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest();
  ~EngineTest() override;

  // Ends the engine and starts another on the same directories, or as `application` now says.
  void RestartEngine();

  // Loads a scene of the given objects (JSON records, separated by commas) and runs its first frame.
  Scene& LoadObjects(const std::string& objects);
  // The first object of any scene with this name, or whose path ends so. Throws when there is none.
  static SceneObject& Object(const std::string& name);
  template <class T>
  static T& ComponentOn(const std::string& name) {
    return NotNull(Object(name).GetComponent<T>());
  }

  void RunFrames(int count = 1);
  void RunFor(float seconds);
  // False when the condition does not come true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  TemporaryDirectory content;
  TemporaryDirectory saves;
  Application application;
  std::optional<Engine> engine;
  std::vector<std::string> logged;  // every entry that is not an error

 private:
  std::vector<std::string> _errors;
  int _scenesWritten = 0;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }
inline auto IsNear(auto expected) { return IsNear(expected, 1e-3f); }

}  // namespace platform

namespace glm {

template <length_t Length>
void PrintTo(const vec<Length, float>& vector, std::ostream* out) {
  for (length_t axis = 0; axis < Length; ++axis) *out << (axis ? ", " : "(") << vector[axis];
  *out << ")";
}

}  // namespace glm
