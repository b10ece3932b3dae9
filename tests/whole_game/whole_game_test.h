#pragma once

#include "tests/playthrough/playthrough.h"
#include "tests/support/engine_test.h"

namespace sandbar {

// The game that ships, on a real store, with nothing but touches to play it by.
class WholeGameTest : public EngineTest {
 protected:
  WholeGameTest() { application.contentDirectory = BuiltContent(); }

  // Quits, and starts the game again on the same store. Runs until the avatar can be steered.
  Playthrough& Start(float frameRate = 60) {
    _game.reset();
    RestartEngine();
    StartGame();
    _game.emplace(*engine, frameRate);
    _game->Play([] { return static_cast<bool>(resort::Avatar()); });
    return *_game;
  }

  // Fails the test when the player gives up, or finishes, first.
  void PlayUntil(const std::function<bool()>& condition) {
    _game->Play(condition);
    if (!condition()) throw std::runtime_error("The player did not get that far. Its task: " + TaskTitle());
  }

  static std::string TaskTitle() {
    const TaskService& tasks = resort::The<TaskService>();
    return tasks.HasTask() ? tasks.GetTitle() : "none";
  }

 private:
  std::optional<Playthrough> _game;
};

}  // namespace sandbar
