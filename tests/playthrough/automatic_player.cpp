/*
 * Plays the game one frame at a time by steering a thumb and tapping buttons. Each `Act` first
 * notes progress, then drops an errand that is over or has run out of patience and picks another
 * after a short pause, and finally either walks to the errand's zone or deals with the open
 * pop-up. `_arrivedAt` links these steps: walking and pop-ups set it, and both the patience and
 * the wait before buying are measured from it.
 */
#include "tests/playthrough/automatic_player.h"

#include "game/features/send_event_zone/components.h"
#include "game/presentation/views/upgrade_views.h"

namespace sandbar {
namespace {

using resort::The;

constexpr double kSecondsToReact = 0.4;  // by then what it has just picked up has landed
constexpr double kSecondsToChooseUpgrade = 1.5;

struct PopUp {
  KNScreen screen;
  KNButton close;
};

// From the front.
std::array<PopUp, 3> PopUps() {
  return {{{KNScreens::PopUps__Settings, KNButtons::PopUps__Settings__Close},
           {KNScreens::PopUps__Upgrade_Workers, KNButtons::PopUps__Upgrade_Workers__Close},
           {KNScreens::PopUps__Upgrade_Player, KNButtons::PopUps__Upgrade_Player__Close}}};
}

// The pop-up must be one of those in `PopUps()`, because the search result is dereferenced
// unchecked. The array is kept in a local so that the iterator stays valid.
const RectTransform& CloseButtonOf(KNScreen popUp) {
  const auto popUps = PopUps();
  return *The<IKNUIService>().GetButton(std::ranges::find(popUps, popUp, &PopUp::screen)->close);
}

KNScreen PopUpOf(const resort::Upgrade& upgrade) {
  return upgrade.IsForStaff() ? KNScreens::PopUps__Upgrade_Workers : KNScreens::PopUps__Upgrade_Player;
}

const RectTransform& BuyButtonOf(const resort::Upgrade& upgrade) {
  const RectTransform* button = nullptr;
  The<IKNUIService>().GetScreenRootObject(PopUpOf(upgrade))->ForEachInHierarchy(true, [&](SceneObject& object) {
    const auto* row = object.GetComponent<ParameterView>();
    if (row && row->parameterTag == upgrade.parameter)
      button = row->upgradeButtonView->Object().GetComponent<RectTransform>();
  });
  return NotNull(button);
}

}  // namespace

void AutomaticPlayer::Act() {
  const Entity avatar = resort::Avatar();
  // An errand's end condition may hold the avatar it was chosen for, so a new avatar cannot carry
  // it on.
  if (std::exchange(_avatar, avatar) != avatar) EndErrand();
  if (!avatar) return _thumb.Lift();
  ListenForSales();
  NoteProgress();
  ReviewErrand(avatar);
  const KNScreen popUp = OpenPopUp();
  if (_errand && popUp.IsMissing() && !resort::IsCameraAway()) return RunErrand(avatar);
  // Time spent away from walking must not count as being stuck, or `WalkAround` would start with a
  // detour.
  _movedAt = Time::Now();
  _errand && !popUp.IsMissing() ? UsePopUp(popUp) : _thumb.Lift();
}

KNScreen AutomaticPlayer::OpenPopUp() {
  if (!KNContextRoot::Container()) return {};
  for (const PopUp& popUp : PopUps()) {
    const KNScreenState state = The<IKNUIService>().GetScreenState(popUp.screen);
    if (state == KNScreenState::Showing || state == KNScreenState::Shown) return popUp.screen;
  }
  return {};
}

void AutomaticPlayer::ListenForSales() {
  if (std::exchange(_listening, true)) return;
  The<IKNEventsService>().AddListener(KNEvents::Game__Item_Issued, this, &AutomaticPlayer::OnIssued);
  The<IKNEventsService>().AddListener(KNEvents::Game__Rent_Completed, this, &AutomaticPlayer::OnSale);
}

void AutomaticPlayer::OnSale(KNEvent, KNTag) {
  if (!_firstSale) _firstSale = Time::Now();
  _finished |= resort::IsFreePlay();
}

void AutomaticPlayer::NoteProgress() {
  const TaskService& tasks = The<TaskService>();
  const Standing now{tasks.GetCurrentTaskIndex(), tasks.HasTask() ? tasks.GetCurrentValue() : 0,
                     resort::PurchaseCount()};
  const Standing before = std::exchange(_standing, now);
  if (now != before) _progressedAt = Time::Now();
  // A task value rising from 3 to 4 counts as progress but leaves the errand alone. A new task
  // ends it, and so does a purchase while there is no task.
  if (now.task == before.task && (tasks.HasTask() || now.purchases == before.purchases)) return;
  EndErrand();
  _mayTreat = true;
}

void AutomaticPlayer::ReviewErrand(Entity avatar) {
  if (_errand && (_errand->isOver() || (_arrivedAt && Time::Now() - *_arrivedAt > _errand->patience))) EndErrand();
  if (_errand || Time::Now() < _readyAt) return;
  _errand = ChooseErrand(avatar, _mayTreat);
  if (_errand->isTreat) _mayTreat = false;
}

void AutomaticPlayer::EndErrand() {
  // `IsWaiting` looks at the errand, so it has to be asked before the reset. After a wait the next
  // errand may be chosen at once.
  _readyAt = Time::Now() + (IsWaiting() ? 0 : kSecondsToReact);
  _errand.reset();
  _arrivedAt.reset();
}

void AutomaticPlayer::UsePopUp(KNScreen popUp) {
  // A pop-up that the errand did not ask for is closed, since nothing else can go on beneath it.
  if (!_errand->upgrade || PopUpOf(*_errand->upgrade) != popUp) return _thumb.Tap(CloseButtonOf(popUp));
  if (!_arrivedAt) _arrivedAt = Time::Now();
  Time::Now() - *_arrivedAt < kSecondsToChooseUpgrade ? _thumb.Lift() : _thumb.Tap(BuyButtonOf(*_errand->upgrade));
}

void AutomaticPlayer::RunErrand(Entity avatar) {
  const Entity zone = _errand->zone;
  // A hut that has opened its pop-up once does so again only after a step.
  if (_errand->upgrade && zone.Get<SendEventZone>().eventSent && !_arrivedAt) return _thumb.Steer(-kForward);
  if (const std::optional<Vec3> heading = _wayfinder.Heading(PositionOf(avatar), zone)) {
    // Being pushed out of the zone starts the patience afresh on the next arrival; the walk itself
    // has no time limit here.
    _arrivedAt.reset();
    return WalkAround(avatar, *heading);
  }
  if (!_arrivedAt) _arrivedAt = Time::Now();
  _movedAt = Time::Now();
  _thumb.Lift();
}

// Whatever is in the way that the mesh does not know of, it tries to one side and then to the other.
void AutomaticPlayer::WalkAround(Entity avatar, Vec3 heading) {
  constexpr float kClear = 1;
  constexpr double kSecondsPerTry = 1;
  if (glm::distance(PositionOf(avatar), _lastPlace) > kClear) {
    _lastPlace = PositionOf(avatar);
    _movedAt = Time::Now();
  }
  constexpr std::array kTurns{0.0f, 80.0f, -80.0f, 180.0f};
  // Counts whole seconds without getting clear: 2.5 s give try 2 and a turn of -80 degrees. After
  // the fourth try the turns start over.
  const size_t tries = static_cast<size_t>((Time::Now() - _movedAt) / kSecondsPerTry);
  _thumb.Steer(FromEuler({0, kTurns[tries % kTurns.size()], 0}) * heading);
}

}  // namespace sandbar
