/*
 * Chooses what the camera follows and moves the rig there. Priorities are rebuilt each frame:
 * CameraTargetPriorityResetSystem has to run first, then InteractiveCameraTargetSystem, then
 * CameraFocusOnTargetSystem, and CameraSystem after them reads the result. An enabled first buyer
 * bypasses the priorities altogether, focus requests included.
 */
#include "game/presentation/camera/systems.h"

#include <algorithm>

#include "game/features/changing_room/components.h"
#include "game/features/common/components.h"
#include "game/features/interaction_zone/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/pay_zone/components.h"
#include "game/features/queue/components.h"
#include "game/features/wave/components.h"

namespace sandbar {
namespace {

// The first component found decides alone: a candidate with a PayZone is matched by that zone's
// tag, and its own tags are not consulted.
bool AnswersTo(Entity candidate, KNTag focusTag) {
  if (const PayZone* zone = candidate.Find<PayZone>()) return HasTag(zone->knTag, focusTag);
  if (const Building* building = candidate.Find<Building>()) return HasTag(building->knTag, focusTag);
  return IsTagged(candidate, focusTag);
}

bool CheckBuyerGoToQueue(Entity buyer, KNTag queueTag) {
  const GoToQueue* going = buyer.Find<GoToQueue>();
  // FindLinked, unlike Linked, is checked for an empty result here, so a queue that no longer
  // exists simply means no.
  const Entity queue = going ? FindLinked(buyer, going->queuePackedEntity) : Entity();
  return queue && IsTagged(queue, queueTag);
}

template <class Facility>
bool HasSelected(Entity buyer) {
  const Selected* selected = buyer.Find<Selected>();
  const Entity facility = selected ? FindLinked(buyer, selected->selectedPacketEntity) : Entity();
  return facility && facility.Has<Facility>();
}

bool CheckChangingRoomSelected(Entity buyer) { return HasSelected<ChangingRoom>(buyer); }
bool CheckJetSkiSelected(Entity buyer) { return HasSelected<JetSki>(buyer); }
bool CheckBuyerInteractingWithWave(Entity buyer) { return buyer.Has<InteractWithWave>(); }

}  // namespace

void CameraFocusTargetEventSystem::Setup(SystemGroup& systems, IKNContainer&) {
  _world = systems.GetWorld();
  _events->AddListener(KNEvents::Game__Focus_Camera_Target, this, &CameraFocusTargetEventSystem::AddCameraFocus);
}

void CameraFocusTargetEventSystem::AddCameraFocus(KNEvent, KNTag target, float seconds) {
  // Each event gets an entity of its own, so requests can overlap, each with its own time left.
  _world->NewEntity().Add<FocusOnCameraTargetTag>(target, seconds);
}

void CameraFocusOnTargetSystem::Tick(SystemGroup&) {
  constexpr int kFocusPriority = 9999;
  for (auto [request, focus] : _requests) {
    if (const Entity target = FindCameraTargetEntity(focus.focusTag))
      target.Get<CameraTarget>().currentPriority = kFocusPriority;
  }
}

Entity CameraFocusOnTargetSystem::FindCameraTargetEntity(KNTag focusTag) const {
  for (auto [candidate, target] : _candidates) {
    if (AnswersTo(candidate, focusTag) && ObjectOf(candidate).IsActive()) return candidate;
  }
  return {};
}

void CameraSystem::Tick(SystemGroup&) {
  for (auto [rig, settings] : _rigs) {
    const Entity chosen = GetCameraTarget();
    if (!chosen) return;
    const ObjectRef target = TransformOf(chosen);
    // The new target is stored and compared with the old one in one go; a change restarts the
    // approach.
    if (std::exchange(settings.target, target) != target) settings.currentFocusTimer = 0;
    settings.currentFocusTimer = std::min(settings.currentFocusTimer + Time::Delta(), settings.focusOnTargetSpeed);

    const float closed = Progress(settings.currentFocusTimer, settings.focusOnTargetSpeed);
    // The blend starts from where the rig is now, not from where the approach began. With a
    // focusOnTargetSpeed of 2, half a second in, a frame closes a quarter of the remaining gap;
    // from 2 seconds on it closes all of it, and the rig moves rigidly with the target.
    TransformOf(rig).SetPosition(Lerp(PositionOf(rig), target->Position() + settings.offset, closed));
  }
}

Entity CameraSystem::GetCameraTarget() const {
  for (auto [buyer, first] : _firstBuyers) {
    if (first.enabled) return buyer;
  }
  Entity best;
  int bestPriority = -99999999;
  for (auto [candidate, target] : _candidates) {
    // On equal priorities the earlier candidate stays, which also settles two focus requests at
    // once. Inactive objects can't win, however high their priority.
    if (target.currentPriority <= bestPriority || !ObjectOf(candidate).IsActive()) continue;
    best = candidate;
    bestPriority = target.currentPriority;
  }
  return best;
}

void CameraTargetPriorityResetSystem::Tick(SystemGroup&) {
  for (auto [candidate, target] : _candidates) target.currentPriority = target.priority;
}

void CheckFirstBuyerCameraTargetSystem::Tick(SystemGroup&) {
  for (auto [buyer, first] : _firstBuyers) {
    first.enabled = CheckBuyerGoToQueue(buyer, KNTags::Queue__Main) ||
                    CheckBuyerGoToQueue(buyer, KNTags::Queue__Changing_Rooms) || CheckChangingRoomSelected(buyer) ||
                    CheckBuyerInteractingWithWave(buyer) || CheckBuyerGoToQueue(buyer, KNTags::Queue__Jet_Ski) ||
                    CheckBuyerGoToQueue(buyer, KNTags::Queue__Ride_Jet_Ski) || CheckJetSkiSelected(buyer);
  }
}

void InteractiveCameraTargetSystem::Tick(SystemGroup&) {
  for (auto [zone, interactive] : _zones) {
    const Entity candidate = FindLinked(zone, interactive.interactiveCameraTargetObejct);
    if (CameraTarget* target = candidate ? candidate.Find<CameraTarget>() : nullptr) {
      // The 0 is written as well, over whatever the target had. Run after the focus requests, an
      // empty zone would therefore cancel a focus on its target.
      target->currentPriority = zone.Has<CanInteract>() ? interactive.priority : 0;
    }
  }
}

}  // namespace sandbar
