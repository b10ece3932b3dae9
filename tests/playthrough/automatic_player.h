#pragma once

#include <optional>

#include "framework/ui/kn_ui_service.h"
#include "game/services/task_service.h"
#include "tests/playthrough/errands.h"
#include "tests/playthrough/thumb.h"
#include "tests/playthrough/wayfinder.h"

namespace sandbar {

// Plays whatever game the current engine is running, from wherever that stands, by touches alone. It must not outlive
// the engine.
class AutomaticPlayer final : public Tracked {
 public:
  static constexpr double kSecondsBeforeGivingUp = 300;

  // Call it before each frame. It also plays on once it has finished.
  void Act();

  // It has seen a sale on a beach that the boat brought it to.
  bool HasFinished() const { return _finished; }
  // No task has moved and nothing has been bought for too long.
  bool HasGivenUp() const { return Time::Now() - _progressedAt > kSecondsBeforeGivingUp; }
  // The game time of the first sale that it saw.
  std::optional<double> FirstSale() const { return _firstSale; }
  // It can think of nothing useful to do.
  bool IsWaiting() const { return _errand && _errand->kind == Errand::Kind::Wait; }
  // The topmost of the pop-ups that cover the game; missing when there is none.
  static KNScreen OpenPopUp();

 private:
  struct Standing {
    TaskPosition task;
    float taskValue = 0;
    int purchases = 0;

    bool operator==(const Standing&) const = default;
  };

  void ListenForSales();
  void OnIssued(KNEvent event, KNTag counter, KNTag) { OnSale(event, counter); }
  void OnSale(KNEvent, KNTag);
  void NoteProgress();
  void ReviewErrand(Entity avatar);
  void EndErrand();
  void UsePopUp(KNScreen popUp);
  void RunErrand(Entity avatar);
  void WalkAround(Entity avatar, Vec3 heading);

  Thumb _thumb;
  Wayfinder _wayfinder;
  Entity _avatar;
  std::optional<Errand> _errand;
  Standing _standing;
  bool _mayTreat = true;  // it allows itself one for each task, or without tasks for each purchase
  bool _listening = false;
  bool _finished = false;
  std::optional<double> _firstSale;

  // Game times.
  double _progressedAt = Time::Now();
  double _readyAt = 0;  // for its next errand
  std::optional<double> _arrivedAt;
  double _movedAt = 0;  // when it was last clear of `_lastPlace`
  Vec3 _lastPlace{0};
};

}  // namespace sandbar
