#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/root/start_game.h"
#include "platform/engine.h"
#include "tests/playthrough/automatic_player.h"

namespace sandbar {

// The automatic player on an engine that is running the game, and the record of how it did.
class Playthrough final : public Tracked {
 public:
  struct TaskRecord {
    std::string title;
    double seconds = 0;
    int64_t earned = 0;      // cash
    double longestWait = 0;  // seconds at a stretch with nothing useful to do
  };

  Playthrough(Engine& engine, float frameRate) : _engine(engine), _frameSeconds(1 / frameRate) {}

  // The player acts, and one frame runs.
  void Step();
  bool IsOver() const { return _player.HasFinished() || _player.HasGivenUp(); }
  // Steps until it is over or the condition holds.
  void Play(const std::function<bool()>& until = [] { return false; });

  const AutomaticPlayer& Player() const { return _player; }
  // Those that it has seen completed, in order.
  const std::vector<TaskRecord>& TasksDone() const { return _done; }
  // The task in hand counts too.
  double LongestTaskSeconds() const;
  // The time within which this share of the frames ran, the player's own thinking left out.
  double FrameMilliseconds(double share) const;
  // Sums up the clock, the wallet, the random stream and the place of everything in the world.
  static uint64_t StateHash();

 private:
  void FollowTasks();
  void OnEarned(KNTag, int cash) { _current.earned += cash; }

  Engine& _engine;
  const float _frameSeconds;
  AutomaticPlayer _player;
  std::optional<TaskPosition> _position;
  TaskRecord _current;
  double _waited = 0;  // seconds
  std::vector<TaskRecord> _done;
  std::vector<float> _frameMilliseconds;
};

}  // namespace sandbar
