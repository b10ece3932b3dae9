/*
 * Runs the automatic player against the engine frame by frame and records how each task went. Step
 * lets the player touch the screen, times the frame that follows, then has FollowTasks compare the
 * task last seen with the one the service is on. Cash reaches the open record through OnEarned,
 * which is subscribed when the tasks are first followed. The figures are worked out from these
 * records when asked for.
 */
#include "tests/playthrough/playthrough.h"

#include <algorithm>
#include <bit>
#include <chrono>

#include "game/services/item_service.h"
#include "platform/core/random.h"

namespace sandbar {

void Playthrough::Step() {
  _player.Act();
  const auto start = std::chrono::steady_clock::now();
  _engine.Frame(_frameSeconds);
  _frameMilliseconds.push_back(
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
  // Services are resolved from the container, so there is nothing to follow until it exists.
  if (KNContextRoot::Container()) FollowTasks();
}

void Playthrough::Play(const std::function<bool()>& until) {
  while (!IsOver() && !until()) Step();
}

void Playthrough::FollowTasks() {
  const TaskService& tasks = resort::The<TaskService>();
  // Starting from the current task keeps those finished in an earlier save out of the record. The
  // branch is taken once, so the handler is added once.
  if (!_position) {
    _position = tasks.GetCurrentTaskIndex();
    resort::The<ItemService>().OnItemAdd.Add(this, &Playthrough::OnEarned);
  }
  // Several may complete in one frame.
  while (*_position != tasks.GetCurrentTaskIndex() && *_position != TaskService::kFinished) {
    // The walk goes one task at a time: after {0, 4} comes {0, 5} if there is such a task, else
    // {1, 0}, else kFinished.
    const auto [level, index] = *_position;
    _current.title = tasks.GetTask(level, index)->GetTitle();
    _done.push_back(std::exchange(_current, {}));
    _position = tasks.GetTask(level, index + 1) ? TaskPosition{level, index + 1}
                : tasks.GetTask(level + 1, 0)   ? TaskPosition{level + 1, 0}
                                                : TaskService::kFinished;
  }
  if (!tasks.HasTask()) return;
  _current.seconds += _frameSeconds;
  // A completed task does not reset this, so a wait that spans two tasks counts in full for the
  // second.
  _waited = _player.IsWaiting() ? _waited + _frameSeconds : 0;
  _current.longestWait = std::max(_current.longestWait, _waited);
}

double Playthrough::LongestTaskSeconds() const {
  double longest = _current.seconds;
  for (const TaskRecord& task : _done) longest = std::max(longest, task.seconds);
  return longest;
}

double Playthrough::FrameMilliseconds(double share) const {
  if (_frameMilliseconds.empty()) return 0;
  std::vector<float> times = _frameMilliseconds;
  // The place is rounded down: half of 100 frames gives 49.5, hence index 49.
  const auto place = times.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(times.size() - 1));
  std::ranges::nth_element(times, place);
  return *place;
}

uint64_t Playthrough::StateHash() {
  // Drawing from a copy leaves the game's own random stream where it was.
  uint64_t hash = RandomStream(Random::Stream()).Next();
  const auto mix = [&](uint64_t value) { hash = RandomStream(hash ^ value).Next(); };
  mix(Time::FrameCount());
  if (!KNContextRoot::Container()) return hash;
  mix(resort::Wallet());
  for (auto [entity] : Filter<With<TransformRef>>(resort::TheWorld())) {
    const Vec3 position = PositionOf(entity);
    for (const float coordinate : {position.x, position.y, position.z}) mix(std::bit_cast<uint32_t>(coordinate));
  }
  return hash;
}

}  // namespace sandbar
