/*
 * Brings buyers onto the beach and walks bots to their targets. A ready spawn point gets a marker
 * entity and a Delay; the spawn step consumes the marker, checks the point's own limit and equips
 * a buyer with an activity and a link back to the point. Those links are what the next count
 * reads. Walking is separate: it works on whatever has a MoveTarget and removes it on arrival.
 */
#include "game/features/buyer/systems.h"

#include <cctype>

#include "framework/core/kn_extensions.h"
#include "game/features/activities/buyer_action.h"
#include "game/features/activities/components.h"
#include "game/features/stack/components.h"
#include "game/features/worker/components.h"
#include "platform/core/random.h"

namespace sandbar {
namespace {

// "Buyer(Clone)" becomes "Buyer_3FA85", and stays so in its later lives.
void GiveOwnName(SceneObject& object) {
  constexpr std::string_view kClone = "(Clone)";
  std::string name = object.Name();
  const size_t place = name.find(kClone);
  if (place == std::string::npos) return;
  std::string suffix = "_" + Random::Guid().substr(0, 5);
  for (char& letter : suffix) letter = static_cast<char>(std::toupper(letter));
  object.SetName(name.replace(place, kClone.size(), suffix));
}

// Answers whether the bot now faces that way.
bool TurnToward(Entity bot, Quat rotation) {
  SceneObject& transform = TransformOf(bot);
  const Movable& movable = bot.Get<Movable>();
  // Each frame covers a share of the angle that is left, so the turn slows toward its end and may
  // never match exactly. That is why stopAngle decides when it is done, on yaw alone.
  transform.SetRotation(Slerp(transform.Rotation(), rotation, movable.initialAngularSpeed * Time::Delta()));
  return std::abs(DeltaAngle(ToEuler(transform.Rotation()).y, ToEuler(rotation).y)) <= movable.stopAngle;
}

}  // namespace

void BuyerSpawnMarkingSystem::Tick(SystemGroup& systems) {
  if (_buyers.Count() >= _settings->BuyerSettings().maxBuyerCount) return;
  for (auto [point] : _ready) {
    const Entity marker = systems.GetWorld().NewEntity();
    marker.Add<SpawnMarker>();
    marker.Add<EntityLink>(point);
    // Takes the point out of _ready, so its next marker waits until this random time has run out.
    point.Add<Delay>(_settings->GetRandomSpawnTime());
  }
}

void BuyerSpawnSystem::Tick(SystemGroup&) {
  for (auto [marker] : _markers) {
    const Entity point = Linked(marker, marker.Get<EntityLink>().linkedEntity);
    // The link has to be read before this, as it goes with the marker. The marker is spent even
    // when no buyer comes of it.
    marker.Delete();
    if (CountBuyersOf(point) < GetMaxSpawnedBuyers(point.Get<SpawnPoint>())) SpawnBuyer(point);
  }
}

int BuyerSpawnSystem::CountBuyersOf(Entity point) const {
  int count = 0;
  for (auto [buyer, link] : _linked) count += link.spawnPointPackedEntity == point.Pack();
  return count;
}

// The last bought entry before the first unbought one sets the limit. With counts 2, 4 and 6 and
// only the first two bought, the answer is 4. Keys that Find does not know are skipped without
// ending the search, and with nothing bought the limit is 0.
int BuyerSpawnSystem::GetMaxSpawnedBuyers(const SpawnPoint& point) const {
  if (_tasks->IsEarlyLocked(point.spawnOnlyOneBuyerBeforeTask)) return 1;
  int limit = 0;
  for (const auto& [key, count] : point.maxSpawnedCharactersData) {
    if (!_purchases.Find(key)) continue;
    if (!_purchases.IsBought(key)) break;
    limit = count;
  }
  return limit;
}

void BuyerSpawnSystem::SpawnBuyer(Entity point) {
  const SpawnPoint& offer = point.Get<SpawnPoint>();
  _available.clear();
  for (const KNTag activity : offer.availableActivities) {
    if (IsAvailable(_activities->GetActivityData(activity), *_buildings, *_tasks)) _available.push_back(activity);
  }
  // Without an open activity the attempt is dropped, and the point tries again with its next
  // marker.
  if (_available.empty()) return;

  const SceneObject& place = TransformOf(point);
  const Entity buyer =
      _spawner.TrySpawn(offer.prototype, {place.Position(), place.Rotation(), &_settings->ObjectsContainer()});
  if (!buyer) return;
  GiveOwnName(ObjectOf(buyer));
  NavMeshAgent& agent = *buyer.Get<NavMeshAgentRef>().agent;
  agent.speed = buyer.Get<Movable>().initialMovementSpeed;
  agent.angularSpeed = buyer.Get<Movable>().initialAngularSpeed;
  agent.SetEnabled(true);
  buyer.Add<Activity>(_available[Random::Index(_available.size())]);
  buyer.Add<MainActivitySelected>();
  buyer.Add<LinkedSpawnPoint>(point);
  MarkIfFirst(buyer, point);
}

void BuyerSpawnSystem::MarkIfFirst(Entity buyer, Entity point) const {
  // The tutorial service holds the flags, so each kind of point marks one buyer until its flag is
  // cleared.
  if (IsTagged(point, KNTags::Spawn_Point__Main) && !_tutorial->FirstMainBuyerSpawned()) {
    _tutorial->SetFirstMainBuyerSpawned(true);
    buyer.SafeAdd<FirstBuyerCameraTarget>();
  } else if (IsTagged(point, KNTags::Spawn_Point__Jet_Ski) && !_tutorial->FirstJetSkiBuyerSpawned()) {
    _tutorial->SetFirstJetSkiBuyerSpawned(true);
    buyer.SafeAdd<FirstBuyerCameraTarget>();
  }
}

void BotMoveSystem::Tick(SystemGroup&) {
  constexpr float kArrivalSlack = 0.5f;  // units beyond the stopping distance
  for (auto [bot, target, navigation] : _walkers) {
    NavMeshAgent& agent = *navigation.agent;
    if (agent.IsEnabled()) agent.SetDestination(target.position);
    if (bot.Has<Worker>()) agent.speed = SpeedOf(bot);
    // Height is ignored. With a stopping distance of 1, a bot counts as arrived from 1.5 units
    // away.
    const bool arrived =
        KNExtensions::DistanceXZ(PositionOf(bot), target.position) - kArrivalSlack <= agent.stoppingDistance;
    if (arrived && (!target.rotation || TurnToward(bot, *target.rotation))) bot.Remove<MoveTarget>();
  }
}

float BotMoveSystem::SpeedOf(Entity worker) const {
  constexpr float kStroll = 1.5f;
  return worker.Has<Relax>() ? kStroll
                             : _workerParameters->GetCurrentUpgradeValue(KNTags::Upgrade_Parameters__Move_Speed);
}

}  // namespace sandbar
