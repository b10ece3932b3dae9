#pragma once

#include <optional>
#include <string>

#include "platform/devices/renderer.h"
#include "tests/playthrough/automatic_player.h"

namespace sandbar {

// Writes a numbered picture of each new task and each pop-up, once it has had a moment to appear.
class Photographer {
 public:
  // It needs a window and an engine. The directory is made if it is missing.
  explicit Photographer(std::string directory);

  // Call it after each frame.
  void Watch();
  void Shoot(std::string_view subject);

 private:
  struct Subject {
    std::string name;
    std::optional<double> dueAt;  // game time
  };

  void Follow(Subject& subject, std::string name, double delay);

  const std::string _directory;
  Renderer _renderer;
  Subject _task, _popUp;
  int _count = 0;
};

}  // namespace sandbar
