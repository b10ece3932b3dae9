/*
 * Puts hired workers into the world at their worker points. InitWorkersSystem does so for new
 * points, and UnlockWorkersSystem when a worker is paid for; both go through Staff. WorkerHired
 * marks a finished point, so the two can reach the same one without staffing it twice.
 */
#include "game/features/worker/hiring_systems.h"

#include "game/features/buyer/components.h"
#include "game/features/issue_zone/components.h"
#include "game/features/pay_zone/purchases.h"

namespace sandbar {
namespace {

void SetManned(Entity counter, bool manned) {
  if (IssueZone* zone = counter.Find<IssueZone>()) zone->canInteractWithCashier = manned;
  if (PartialIssueZone* zone = counter.Find<PartialIssueZone>()) zone->canInteractWithCashier = manned;
}

}  // namespace

void EnableWalking(Entity worker) {
  if (const NavMeshAgentRef* navigation = worker.Find<NavMeshAgentRef>()) navigation->agent->SetEnabled(true);
}

void WorkerPointSystem::Staff(Entity point) const {
  if (point.Has<WorkerHired>()) return;
  const WorkerPoint& post = point.Get<WorkerPoint>();
  const bool hired = _workers->IsUnlock(post.knTag);
  if (post.justEnable) {
    // Before the hire this branch hides the worker and marks its counter unmanned; the point stays
    // unmarked, so a later call can still staff it.
    post.enableObject->SetActive(hired);
    if (const ObjectLink* link = point.Find<ObjectLink>()) SetManned(Linked(point, link->linkedObject), hired);
    const Entity worker = Linked(point, post.enableObject);
    if (hired) worker.SafeAdd<Spawned>();
  } else if (hired) {
    EnableWalking(_spawner.SpawnAt(post.knPrototype, TransformOf(point)));
  }
  if (hired) point.Add<WorkerHired>();
}

void InitWorkersSystem::Tick(SystemGroup&) {
  if (!_spawner.IsReady()) return;
  for (auto [point] : _new) {
    Staff(point);
    point.Remove<sandbar::Init>();
  }
}

void UnlockWorkersSystem::Setup(SystemGroup&, IKNContainer&) {
  _workers->OnWorkerPay.Add(this, &UnlockWorkersSystem::UnlockWorker);
}

void UnlockWorkersSystem::UnlockWorker(KNTag key) {
  // A payment need not complete the hire, so the key is checked before any point is staffed.
  if (!_workers->IsUnlock(key)) return;
  for (auto [point, post] : _points) {
    if (!post.knTag.Equals(key)) continue;
    Staff(point);
    HidePayZonesOf(key, _zones);
  }
}

}  // namespace sandbar
